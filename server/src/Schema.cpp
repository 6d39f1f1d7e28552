/*
 * Creates the database tables and brings an older database up to date by running SQL scripts in
 * order, each raising the schema by one version. The version reached is kept in the database
 * itself, so migrate() can tell which scripts are still due and runs just those, in one
 * transaction. A script that has run on a database is not run there again, so a later change to
 * the tables needs a new script. Some scripts also correct existing rows; those updates match on
 * the expected text, so a row that reads differently is left as it is.
 */
#include "Schema.h"

#include "Database.h"
#include "Transaction.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// Statuses of a booking: 1 pending, 2 paid, 3 cancelled, 4 rescheduled, 5 refunded.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE city (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE
);
CREATE TABLE shelter (
    id TEXT PRIMARY KEY,
    city_id INTEGER NOT NULL REFERENCES city(id),
    name TEXT NOT NULL
);
CREATE TABLE route (
    id INTEGER PRIMARY KEY,
    from_shelter TEXT NOT NULL REFERENCES shelter(id),
    to_shelter TEXT NOT NULL REFERENCES shelter(id),
    description TEXT NOT NULL,
    vehicle_class INTEGER NOT NULL CHECK (vehicle_class IN (1, 2, 3)),
    pay_later INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE vehicle_class (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    seats INTEGER NOT NULL
);
CREATE TABLE manifest (
    id INTEGER PRIMARY KEY,
    route_id INTEGER NOT NULL REFERENCES route(id),
    day INTEGER NOT NULL,
    minute INTEGER NOT NULL,
    depart_at INTEGER NOT NULL,
    price INTEGER NOT NULL CHECK (price >= 0),
    open INTEGER NOT NULL DEFAULT 1,
    UNIQUE (route_id, day, minute)
);
CREATE TABLE customer (
    id INTEGER PRIMARY KEY,
    phone TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    email TEXT NOT NULL,
    address TEXT NOT NULL DEFAULT '',
    created_at INTEGER NOT NULL
);
CREATE TABLE sms_code (
    id INTEGER PRIMARY KEY,
    phone TEXT NOT NULL,
    salt TEXT NOT NULL,
    code_hash TEXT NOT NULL,
    created_at INTEGER NOT NULL,
    expires_at INTEGER NOT NULL,
    attempts INTEGER NOT NULL DEFAULT 0,
    used INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX sms_code_phone ON sms_code(phone, created_at);
CREATE TABLE verified_phone (
    phone TEXT PRIMARY KEY,
    verified_at INTEGER NOT NULL
);
CREATE TABLE access_token (
    token_hash TEXT PRIMARY KEY,
    phone TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);
CREATE TABLE promo (
    code TEXT PRIMARY KEY,
    percent INTEGER NOT NULL CHECK (percent BETWEEN 1 AND 100),
    valid_until INTEGER NOT NULL,
    description TEXT NOT NULL
);
CREATE TABLE pay_method (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    image TEXT NOT NULL
);
CREATE TABLE bank (
    id INTEGER PRIMARY KEY,
    code TEXT NOT NULL,
    name TEXT NOT NULL
);
CREATE TABLE refund_method (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL
);
CREATE TABLE refund_reason (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    description TEXT NOT NULL
);
CREATE TABLE banner (
    id INTEGER PRIMARY KEY,
    file TEXT NOT NULL
);
CREATE TABLE booking (
    id INTEGER PRIMARY KEY,
    customer_id INTEGER NOT NULL REFERENCES customer(id),
    manifest_id INTEGER NOT NULL REFERENCES manifest(id),
    shelter_id TEXT NOT NULL REFERENCES shelter(id),
    quantity INTEGER NOT NULL CHECK (quantity BETWEEN 1 AND 2),
    status INTEGER NOT NULL CHECK (status BETWEEN 1 AND 5),
    fare INTEGER NOT NULL,
    discount INTEGER NOT NULL DEFAULT 0,
    amount_due INTEGER NOT NULL,
    amount_paid INTEGER NOT NULL DEFAULT 0,
    fees INTEGER NOT NULL DEFAULT 0,
    promo_code TEXT,
    pay_method INTEGER,
    deadline INTEGER,
    rescheduled_from INTEGER REFERENCES booking(id),
    created_at INTEGER NOT NULL
);
CREATE INDEX booking_customer ON booking(customer_id);
CREATE INDEX booking_pending ON booking(deadline) WHERE status = 1;
-- A seat row exists only while a booking holds the seat; the key makes a double booking
-- impossible whatever the request threads do.
CREATE TABLE seat_hold (
    manifest_id INTEGER NOT NULL REFERENCES manifest(id),
    seat INTEGER NOT NULL,
    booking_id INTEGER NOT NULL REFERENCES booking(id),
    PRIMARY KEY (manifest_id, seat)
);
CREATE INDEX seat_hold_booking ON seat_hold(booking_id);
CREATE TABLE payment (
    id INTEGER PRIMARY KEY,
    booking_id INTEGER NOT NULL REFERENCES booking(id),
    token TEXT NOT NULL UNIQUE,
    company_code TEXT NOT NULL DEFAULT '',
    method_id INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    state TEXT NOT NULL CHECK (state IN ('open', 'paid', 'void')),
    created_at INTEGER NOT NULL,
    paid_at INTEGER
);
CREATE INDEX payment_booking ON payment(booking_id);
CREATE TABLE refund (
    id INTEGER PRIMARY KEY,
    booking_id INTEGER NOT NULL UNIQUE REFERENCES booking(id),
    method_id INTEGER NOT NULL,
    bank_id INTEGER,
    reason_id INTEGER NOT NULL,
    account_name TEXT NOT NULL,
    account_number TEXT NOT NULL,
    amount INTEGER NOT NULL,
    created_at INTEGER NOT NULL
);
)sql";

// A location may be offered in more than one city (the airport is reached from Jakarta
// and from Tangerang); a refund keeps its own state; a route may offer no paying now.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE shelter_city (
    city_id INTEGER NOT NULL REFERENCES city(id),
    shelter_id TEXT NOT NULL REFERENCES shelter(id),
    PRIMARY KEY (city_id, shelter_id)
);
INSERT INTO shelter_city (city_id, shelter_id) SELECT city_id, id FROM shelter;
ALTER TABLE refund ADD COLUMN state TEXT NOT NULL DEFAULT 'requested'
    CHECK (state IN ('requested', 'sent'));
ALTER TABLE route ADD COLUMN pay_now INTEGER NOT NULL DEFAULT 1;
-- The demo route that is paid later only, in a database made before the column.
UPDATE route SET pay_now = 0 WHERE id = 7 AND description = 'Bandara Soetta - Pasteur';
)sql";

// Tickets: the key that signs them, and each ticket let on board once. Refunds take one
// period whichever way they go.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE ticket_key (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    private_pem TEXT NOT NULL
);
CREATE TABLE ticket_scan (
    booking_id INTEGER PRIMARY KEY REFERENCES booking(id),
    scanned_at INTEGER NOT NULL
);
-- The booking list asks of every booking whether a move of it waits for payment.
CREATE INDEX booking_moved_from ON booking(rescheduled_from);
UPDATE refund_method SET description =
    'The refund is sent to your bank account within 14 working days.'
    WHERE id = 1 AND description = 'The refund is sent to your bank account within 7 working days.';
UPDATE refund_method SET description =
    'The refund is sent to your GoPay wallet within 14 working days.'
    WHERE id = 2 AND description = 'The refund is sent to your GoPay wallet within 3 working days.';
)sql";

// The script at index v takes a database from version v to v + 1, so the order is fixed and a new
// script goes at the end. The array has exactly kVersion entries: one script too many does not
// compile, but raising kVersion without adding a script leaves a null pointer in the last entry,
// which migrate() would hand to exec(). Change both together.
constexpr std::array<const char*, Schema::kVersion> kSteps = {kVersion1, kVersion2, kVersion3};

} // namespace

// user_version is an integer in the header of an SQLite database, left for the application to use.
// It is 0 until it is set, so a new, empty database counts as version 0 and gets every script.
int Schema::version(Database& db)
{
    auto st = db.prepare("PRAGMA user_version");
    st.step();
    return static_cast<int>(st.integer(0));
}

// A database at version 1 gets kVersion2 and then kVersion3, while one already at kVersion skips
// the loop and commits with nothing changed, so this can run at every start.
void Schema::migrate(Database& db)
{
    // One transaction covers all the scripts and the version numbers. The scripts create tables
    // without IF NOT EXISTS, so a script that had run without its number being stored would fail
    // on the next attempt.
    Transaction tx(db);
    const int current = version(db);
    // There are no scripts for going back, and this code cannot know what a later version changed,
    // so it stops before it has written anything.
    if (current > kVersion)
        throw std::runtime_error("the database was made by a newer server");
    for (int v = current; v < kVersion; ++v) {
        db.exec(kSteps[static_cast<size_t>(v)]);
        db.exec("PRAGMA user_version = " + std::to_string(v + 1));
    }
    // Until this point neither the new tables nor the new version number are permanent; they
    // become so together.
    tx.commit();
}
