/*
 * Fills a database with a demo operator and keeps its departures stocked. An empty city table
 * marks a new database, which first gets the reference rows. Every start then adds late reference
 * rows and the coming days of departures. Bookings come last and only in a new database, since
 * they look up customers by phone and pick open departures that must already exist. They go
 * through the BookingLedger calls for seats, payments and cancellation, and each stage commits its
 * own transaction.
 */
#include "DemoData.h"

#include "BookingLedger.h"
#include "CivilTime.h"
#include "Database.h"
#include "Transaction.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// from and to are shelter ids and vehicleClass is a vehicle_class id, so each must match a row
// that loadReferenceData inserts. Only route 7 turns payNow off.
struct RouteRow
{
    int id;
    std::string_view from;
    std::string_view to;
    std::string_view description;
    int vehicleClass;
    bool payLater;
    bool payNow = true;
};

// The booking tables below refer to these ids, and the id also shifts which departures are closed,
// so renumbering a route changes both.
constexpr std::array kRoutes = {
    RouteRow{1, "SH", "DU", "Bandara Soetta - Dipati Ukur", 3, false},
    RouteRow{2, "DU", "SH", "Dipati Ukur - Bandara Soetta", 3, true},
    RouteRow{3, "BL", "PS", "Blok M - Pasteur", 2, true},
    RouteRow{4, "PS", "BL", "Pasteur - Blok M", 2, true},
    RouteRow{5, "KG", "DU", "Kelapa Gading - Dipati Ukur", 1, true},
    RouteRow{6, "DU", "KG", "Dipati Ukur - Kelapa Gading", 1, true},
    RouteRow{7, "SH", "PS", "Bandara Soetta - Pasteur", 2, true, false},
};

// Minutes after local midnight, in ascending order. The position of a time decides on which days
// it is closed, so adding or reordering times moves the closed ones too.
constexpr std::array kDepartureMinutes = {5 * 60,  7 * 60 + 30, 10 * 60,
                                          13 * 60, 16 * 60,     19 * 60 + 30};

// The price of one seat. Adding 7 before the second remainder keeps the weekday in 0 to 6 even for
// days before day 0. Example: class 2 on day 2, a Saturday, costs 120000 + 15000 = 135000.
std::int64_t fareOf(int vehicleClass, std::int64_t day)
{
    // Weekends (Saturday and Sunday) cost a little more. Day 0 was a Thursday.
    const bool weekend = ((day % 7) + 7) % 7 == 2 || ((day % 7) + 7) % 7 == 3;
    // Any class other than 1 and 2 gets the last price.
    const std::int64_t base = vehicleClass == 1 ? 150000 : vehicleClass == 2 ? 120000 : 165000;
    return base + (weekend ? 15000 : 0);
}

enum class Outcome { Paid, Pending, Cancelled };

// The demo customer's history, so that My bookings has something in every status. Pay
// method 0 is pay later.
struct BookingRow
{
    int route;
    // Counted from the local day of loading. It must stay below kDaysAhead, or there is no
    // departure to book.
    int daysAhead;
    int notBeforeMinute; // the first open departure from then, else the day's first
    // The seats are consecutive: firstSeat 3 with seatCount 2 takes seats 3 and 4, which must
    // exist in the route's vehicle class.
    int firstSeat;
    int seatCount;
    int payMethod;
    Outcome outcome;
    // Instead of the day and the minute: the first open departure this many seconds or more
    // from now.
    std::int64_t leavesAfter = 0;
};

// Far enough past the change cutoff for a tour or a demonstration to reach the reschedule,
// and near enough that the next open departure (13 hours away at most: 16:00 to 05:00 when
// the evening one is closed) still leaves within the day that carries the fee.
constexpr std::int64_t kLeavingSoon = BookingLedger::kChangeCutoff + 2 * 3600;
// The 13 hours depend on the times and on the closing pattern in ensureDepartures. When 19:30 is
// closed, the next morning's 05:00 is open, 13 hours after 16:00. When 05:00 is closed, the 19:30
// before it is open and 07:30 follows 12 hours later. Work the figure out again if either changes.
static_assert(kLeavingSoon + 13 * 3600 < BookingLedger::kFreeChangeBefore);

constexpr std::array kDemoBookings = {
    BookingRow{5, 3, 7 * 60, 3, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{2, 5, 13 * 60, 10, 1, 3, Outcome::Paid},
    BookingRow{4, 6, 16 * 60, 5, 1, 1, Outcome::Paid},
    BookingRow{3, 4, 10 * 60, 1, 1, 0, Outcome::Cancelled},
    BookingRow{6, 2, 19 * 60, 2, 1, 0, Outcome::Pending},
    // A minibus within the day, so moving it costs the fee, and any coach costs more.
    BookingRow{4, 0, 0, 3, 1, BookingLedger::kAtmMethod, Outcome::Paid, kLeavingSoon},
};

// Other travellers leave one seat on tomorrow's first airport minibus to Pasteur, so that a
// party of two meets a full departure.
constexpr std::array kOthersBookings = {
    BookingRow{7, 1, 0, 1, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{7, 1, 0, 3, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{7, 1, 0, 5, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{7, 1, 0, 7, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{7, 1, 0, 9, 2, BookingLedger::kAtmMethod, Outcome::Paid},
    BookingRow{7, 1, 0, 11, 1, BookingLedger::kAtmMethod, Outcome::Paid},
};

// Books each row for the customer with this phone, and does nothing if there is none. It opens no
// transaction itself but calls the ledger's InTransaction methods, so the caller must hold one and
// commit it.
template <size_t N>
void seedBookings(Database& db, std::string_view phone, const std::array<BookingRow, N>& rows,
                  std::int64_t now, std::int64_t paymentTtl)
{
    auto customer = db.prepare("SELECT id FROM customer WHERE phone = ?");
    customer.bindAll(phone);
    if (!customer.step())
        return;
    const std::int64_t customerId = customer.integer(0);
    const std::int64_t today = CivilTime::localDay(now);
    // The comparison in ORDER BY yields 0 or 1, so departures at or after the wanted minute sort
    // first and earlier ones follow. For 13:00 (780) the order is 780, 960, 1170, then 300, 450,
    // 600, leaving out the closed ones.
    auto onTheDay = db.prepare(
        "SELECT m.id, m.depart_at, m.price, r.from_shelter FROM manifest m "
        "JOIN route r ON r.id = m.route_id WHERE m.route_id = ? AND m.day = ? AND m.open = 1 "
        "ORDER BY m.minute < ?, m.minute LIMIT 1");
    // Compares full timestamps instead of a day and a minute, so the search can run past midnight
    // into the next day.
    auto fromThen =
        db.prepare("SELECT m.id, m.depart_at, m.price, r.from_shelter FROM manifest m "
                   "JOIN route r ON r.id = m.route_id WHERE m.route_id = ? AND m.depart_at >= ? "
                   "AND m.open = 1 ORDER BY m.depart_at LIMIT 1");
    auto insert = db.prepare(
        "INSERT INTO booking (customer_id, manifest_id, shelter_id, quantity, status, fare, "
        "amount_due, pay_method, deadline, created_at) VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?)");
    // Starts at the number of rows and drops by one for each row that is not pending, so booking
    // times stay in the past and in table order. The first of six rows was booked 6 hours ago, the
    // next 5.
    std::int64_t hoursAgo = static_cast<std::int64_t>(rows.size());
    for (const auto& b : rows) {
        // Whichever query is chosen, its row stays current until the next reset, because
        // departure.text(3) is still read from it when the insert is bound.
        Statement& departure =
            b.leavesAfter
                ? fromThen.reset().bindAll(b.route, now + b.leavesAfter)
                : onTheDay.reset().bindAll(b.route, today + b.daysAhead, b.notBeforeMinute);
        if (!departure.step())
            throw std::logic_error("no open demo departure for a demo booking");
        const std::int64_t manifestId = departure.integer(0);
        const std::int64_t departAt = departure.integer(1);
        const std::int64_t fare = departure.integer(2) * b.seatCount;
        // The pending one waits for its payment from now on; the others are a few hours old.
        const bool pending = b.outcome == Outcome::Pending;
        const std::int64_t bookedAt = pending ? now : now - 3600 * hoursAgo--;
        // Payment time never runs past the departure itself.
        const std::int64_t deadline = std::min(bookedAt + paymentTtl, departAt);
        // Ten minutes after booking, or halfway to the deadline if that is sooner, so the payment
        // falls inside the window. With 900 seconds to pay it is 450 seconds after booking; with
        // 3600 it is 600.
        const std::int64_t paidAt =
            bookedAt + std::min<std::int64_t>(600, (deadline - bookedAt) / 2);
        // Fare and amount due start out equal, as no discount applies. Pay method 0 is passed as
        // an empty optional, because no pay_method row has that id.
        insert.reset()
            .bindAll(customerId, manifestId, departure.text(3), b.seatCount, fare, fare,
                     b.payMethod ? std::optional<std::int64_t>(b.payMethod) : std::nullopt,
                     deadline, bookedAt)
            .run();
        // Read straight after the insert: a row inserted by a later ledger call would change the
        // connection's last id.
        const std::int64_t bookingId = db.lastInsertId();
        std::vector<int> seats;
        for (int i = 0; i < b.seatCount; ++i)
            seats.push_back(b.firstSeat + i);
        BookingLedger::takeSeatsInTransaction(db, manifestId, seats, bookingId);
        // Pay later rows get no payment token. A row marked Paid therefore needs a method other
        // than 0, or it would stay unpaid.
        if (b.payMethod != 0) {
            const auto token =
                BookingLedger::openPaymentInTransaction(db, bookingId, b.payMethod, fare, bookedAt);
            if (b.outcome == Outcome::Paid &&
                !BookingLedger::payInTransaction(db, token.token, paidAt))
                throw std::logic_error("a demo booking could not be paid");
        }
        if (b.outcome == Outcome::Cancelled)
            BookingLedger::cancelPendingInTransaction(db, bookingId);
    }
}

// Both numbers must match customers from loadReferenceData; for an unknown one seedBookings
// returns without an error.
void seedDemoBookings(Database& db, std::int64_t now, std::int64_t paymentTtl)
{
    seedBookings(db, "081200000001", kDemoBookings, now, paymentTtl);
    seedBookings(db, "081200000002", kOthersBookings, now, paymentTtl);
}

} // namespace

void DemoData::loadIfEmpty(Database& db, std::int64_t now, std::int64_t paymentTtl)
{
    auto count = db.prepare("SELECT COUNT(*) FROM city");
    count.step();
    // Decided once, before any city is inserted. Counting again after the reference data would
    // find three cities and skip the bookings.
    const bool fresh = count.integer(0) == 0;
    if (fresh) {
        Transaction tx(db);
        loadReferenceData(db, now);
        tx.commit();
    }
    topUpReferenceData(db);
    // Must come before the bookings, which throw when no open departure is found.
    ensureDepartures(db, now);
    if (fresh) {
        Transaction tx(db);
        seedDemoBookings(db, now, paymentTtl);
        tx.commit();
    }
}

// Safe to repeat on every start, since OR IGNORE passes over rows that clash with an existing key.
// For the same reason, a bank name changed here does not reach a database that already has that
// bank. The EXISTS tests skip the airport's extra link when the shelter or the city is absent; OR
// IGNORE does not cover foreign key failures.
void DemoData::topUpReferenceData(Database& db)
{
    Transaction tx(db);
    // Every location is offered in its own city; the airport is reached from Jakarta too,
    // where it is booked like any other location.
    db.exec(R"sql(
INSERT OR IGNORE INTO shelter_city (city_id, shelter_id) SELECT city_id, id FROM shelter;
INSERT OR IGNORE INTO shelter_city (city_id, shelter_id)
    SELECT 1, 'SH' WHERE EXISTS (SELECT 1 FROM shelter WHERE id = 'SH')
    AND EXISTS (SELECT 1 FROM city WHERE id = 1);
INSERT OR IGNORE INTO bank (id, code, name) VALUES
    (1, '014', 'Bank Central Asia (BCA)'), (2, '008', 'Bank Mandiri'),
    (3, '009', 'Bank Negara Indonesia (BNI)'), (4, '002', 'Bank Rakyat Indonesia (BRI)'),
    (5, '200', 'Bank Tabungan Negara (BTN)'), (6, '022', 'Bank CIMB Niaga'),
    (7, '011', 'Bank Danamon'), (8, '013', 'Bank Permata'),
    (9, '016', 'Maybank Indonesia'), (10, '028', 'Bank OCBC NISP'),
    (11, '019', 'Panin Bank'), (12, '426', 'Bank Mega'),
    (13, '451', 'Bank Syariah Indonesia (BSI)'), (14, '441', 'KB Bukopin'),
    (15, '213', 'Bank BTPN'), (16, '147', 'Bank Muamalat'),
    (17, '153', 'Bank Sinarmas'), (18, '485', 'Bank MNC Internasional'),
    (19, '023', 'Bank UOB Indonesia'), (20, '046', 'Bank DBS Indonesia'),
    (21, '087', 'HSBC Indonesia'), (22, '031', 'Citibank'),
    (23, '050', 'Standard Chartered'), (24, '110', 'Bank BJB'),
    (25, '111', 'Bank DKI'), (26, '112', 'Bank BPD DIY'),
    (27, '113', 'Bank Jateng'), (28, '114', 'Bank Jatim'),
    (29, '115', 'Bank Jambi'), (30, '116', 'Bank Aceh Syariah'),
    (31, '117', 'Bank Sumut'), (32, '118', 'Bank Nagari'),
    (33, '119', 'Bank Riau Kepri Syariah'), (34, '120', 'Bank Sumsel Babel'),
    (35, '121', 'Bank Lampung'), (36, '122', 'Bank Kalsel'),
    (37, '123', 'Bank Kalbar'), (38, '124', 'Bank Kaltimtara'),
    (39, '125', 'Bank Kalteng'), (40, '126', 'Bank Sulselbar'),
    (41, '129', 'Bank BPD Bali'), (42, '542', 'Bank Jago');
)sql");
    tx.commit();
}

// Uses plain INSERT, so it is meant for empty tables, and leaves the commit to loadIfEmpty. Cities
// come before shelters, and shelters and vehicle classes before routes, because later rows refer
// to earlier ids.
void DemoData::loadReferenceData(Database& db, std::int64_t now)
{
    db.exec(R"sql(
INSERT INTO city (id, name) VALUES (1, 'Jakarta'), (2, 'Bandung'), (3, 'Tangerang');
INSERT INTO shelter (id, city_id, name) VALUES
    ('BL', 1, 'Blok M'), ('KG', 1, 'Kelapa Gading'),
    ('DU', 2, 'Dipati Ukur'), ('PS', 2, 'Pasteur'),
    ('SH', 3, 'Bandara Soekarno-Hatta');
INSERT INTO vehicle_class (id, name, seats) VALUES
    (1, 'Toyota Hiace', 8), (2, 'Mercedes Sprinter', 12), (3, 'Mercedes Sprinter Bus', 40);
INSERT INTO pay_method (id, name, description, image) VALUES
    (1, 'Credit Card', 'Visa, Mastercard or JCB, paid on a secure page.', 'card.png'),
    (2, 'ATM Transfer', 'Transfer to a virtual account from any ATM or mobile banking.', 'atm.png'),
    (3, 'GoPay', 'Pay with your GoPay wallet.', 'gopay.png');
INSERT INTO refund_method (id, name, description) VALUES
    (1, 'Bank Transfer', 'The refund is sent to your bank account within 14 working days.'),
    (2, 'GoPay', 'The refund is sent to your GoPay wallet within 14 working days.');
INSERT INTO refund_reason (id, name, description) VALUES
    (1, 'Change of plans', 'I no longer need to travel.'),
    (2, 'Schedule conflict', 'The departure time no longer suits me.'),
    (3, 'Illness', 'I or a fellow passenger am unwell.'),
    (4, 'Other', 'Another reason.');
INSERT INTO banner (id, file) VALUES (1, 'banner1.jpg'), (2, 'banner2.jpg');
)sql");
    auto route = db.prepare("INSERT INTO route (id, from_shelter, to_shelter, description, "
                            "vehicle_class, pay_later, pay_now) VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (const auto& r : kRoutes) {
        route.bindAll(r.id, r.from, r.to, r.description, r.vehicleClass, r.payLater ? 1 : 0,
                      r.payNow ? 1 : 0);
        route.run();
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        route.reset();
    }
    // Validity is counted from the moment of loading and is not extended on later starts. Two
    // codes last a year and the third ended 30 days earlier, which gives an expired code to try.
    const std::int64_t year = 365 * CivilTime::kDay;
    auto promo = db.prepare(
        "INSERT INTO promo (code, percent, valid_until, description) VALUES (?, ?, ?, ?)");
    promo.bindAll("GRATIS", 100, now + year, "A free trip").run();
    promo.reset();
    promo.bindAll("HEMAT20", 20, now + year, "20% off").run();
    promo.reset();
    promo.bindAll("LEBARAN", 15, now - 30 * CivilTime::kDay, "Holiday offer, ended").run();
    auto customer = db.prepare(
        "INSERT INTO customer (phone, name, email, address, created_at) VALUES (?, ?, ?, '', ?)");
    customer.bindAll("081200000001", "Dewi Lestari", "dewi@vantora.example", now).run();
    customer.reset();
    customer.bindAll("081200000002", "Budi Santoso", "budi@vantora.example", now).run();
}

// Covers today and the 13 days after it: 7 routes with 6 times make 42 departures a day, 588 in
// all. OR IGNORE lets each start run over the same days again and add just what is lacking.
void DemoData::ensureDepartures(Database& db, std::int64_t now)
{
    Transaction tx(db);
    const std::int64_t today = CivilTime::localDay(now);
    auto st = db.prepare("INSERT OR IGNORE INTO manifest "
                         "(route_id, day, minute, depart_at, price, open) "
                         "VALUES (?, ?, ?, ?, ?, ?)");
    for (std::int64_t day = today; day < today + kDaysAhead; ++day) {
        for (const auto& r : kRoutes) {
            // The slot number is part of the closing pattern. On most days a route has one closed
            // departure; when day + id is a multiple of 5, slots 0 and 5 (05:00 and 19:30) are
            // both closed, and the day after it is slot 4 (16:00).
            for (size_t slot = 0; slot < kDepartureMinutes.size(); ++slot) {
                const int minute = kDepartureMinutes[slot];
                // A few departures a day are closed, in a pattern that shifts day by day.
                const bool open = (day + r.id + static_cast<std::int64_t>(slot)) % 5 != 0;
                // The fare is fixed when the row is inserted, so a change in fareOf affects only
                // departures added afterwards.
                st.reset().bindAll(r.id, day, minute, CivilTime::epochOf(day, minute),
                                   fareOf(r.vehicleClass, day), open ? 1 : 0);
                st.run();
            }
        }
    }
    tx.commit();
}
