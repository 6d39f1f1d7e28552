/*
 * Keeps the booking, seat_hold and payment tables in step as a booking changes state. A new
 * booking takes its seats, then may get an open payment; paying it makes it paid, while cancelling
 * or passing the deadline frees the seats and voids the payment. A move is a second booking that
 * points to the old one through rescheduled_from, and the old one gives way only when the move is
 * paid. Most steps write several rows, so they count on the caller's transaction to keep or drop
 * them together.
 */
#include "BookingLedger.h"

#include "Crypto.h"
#include "Database.h"
#include "DatabaseError.h"
#include "Refusal.h"
#include "Transaction.h"

// A deadline equal to now has already passed here, while payInTransaction asks for a later one, so
// no booking can be both payable and overdue. The overdue rows are selected again under the write
// lock, as they may have changed since the first look.
void BookingLedger::expireOverdue(Database& db, std::int64_t now)
{
    // Look first without the write lock: nearly always there is nothing to do.
    auto any = db.prepare("SELECT 1 FROM booking WHERE status = 1 AND deadline <= ? LIMIT 1");
    any.bindAll(now);
    if (!any.step())
        return;
    Transaction tx(db);
    expireOverdueInTransaction(db, now);
    tx.commit();
}

void BookingLedger::expireOverdueInTransaction(Database& db, std::int64_t now)
{
    auto st = db.prepare("SELECT id FROM booking WHERE status = 1 AND deadline <= ?");
    st.bindAll(now);
    // The ids are gathered first because cancelling changes the very rows this query selects.
    std::vector<std::int64_t> overdue;
    while (st.step())
        overdue.push_back(st.integer(0));
    for (const auto id : overdue)
        cancelPendingInTransaction(db, id);
}

// Only the first update tests for a pending status. The seats are deleted whatever the status, so
// the caller must pass a booking it knows to be pending.
void BookingLedger::cancelPendingInTransaction(Database& db, std::int64_t bookingId)
{
    db.prepare("UPDATE booking SET status = 3, deadline = NULL WHERE id = ? AND status = 1")
        .bindAll(bookingId)
        .run();
    db.prepare("DELETE FROM seat_hold WHERE booking_id = ?").bindAll(bookingId).run();
    db.prepare("UPDATE payment SET state = 'void' WHERE booking_id = ? AND state = 'open'")
        .bindAll(bookingId)
        .run();
    // The old booking stays paid while its move waits; a database from before that rule
    // has it marked as moved, and it is given back here.
    db.prepare("UPDATE booking SET status = 2 WHERE status = 4 AND id = "
               "(SELECT rescheduled_from FROM booking WHERE id = ?)")
        .bindAll(bookingId)
        .run();
}

// When a later seat is refused, the earlier ones are already inserted, so the caller must let the
// refusal end its transaction uncommitted.
void BookingLedger::takeSeatsInTransaction(Database& db, std::int64_t manifestId,
                                           const std::vector<int>& seats, std::int64_t bookingId)
{
    auto taken = db.prepare("SELECT 1 FROM seat_hold WHERE manifest_id = ? AND seat = ?");
    auto hold =
        db.prepare("INSERT INTO seat_hold (manifest_id, seat, booking_id) VALUES (?, ?, ?)");
    for (const int seat : seats) {
        const std::string refusal =
            "Seat " + std::to_string(seat) + " has just been taken. Please choose another seat.";
        if (taken.reset().bindAll(manifestId, seat).step())
            throw Refusal(refusal);
        try {
            hold.reset().bindAll(manifestId, seat, bookingId).run();
        } catch (const DatabaseError& error) {
            // A constraint failure means the seat went after all and reads the same to the
            // customer; other database errors pass on unchanged.
            if (error.isConstraint())
                throw Refusal(refusal);
            throw;
        }
    }
}

BookingLedger::PaymentToken
BookingLedger::openPaymentInTransaction(Database& db, std::int64_t bookingId, std::int64_t methodId,
                                        std::int64_t amount, std::int64_t now)
{
    // Voiding first leaves a booking with one open payment at most, so an older token can no
    // longer be paid.
    db.prepare("UPDATE payment SET state = 'void' WHERE booking_id = ? AND state = 'open'")
        .bindAll(bookingId)
        .run();
    const bool atm = methodId == kAtmMethod;
    PaymentToken result{"", atm ? kCompanyCode : ""};
    // The token is compared with payments in every state, since payInTransaction finds a payment
    // by its token alone.
    auto exists = db.prepare("SELECT 1 FROM payment WHERE token = ?");
    do {
        // A virtual account number is digits only; other tokens are long random hex.
        result.token = atm ? Crypto::randomDigits(12) : Crypto::randomHex(24);
    } while (exists.reset().bindAll(result.token).step());
    db.prepare("INSERT INTO payment (booking_id, token, company_code, method_id, amount, state, "
               "created_at) VALUES (?, ?, ?, ?, ?, 'open', ?)")
        .bindAll(bookingId, result.token, result.companyCode, methodId, amount, now)
        .run();
    return result;
}

bool BookingLedger::payInTransaction(Database& db, const std::string& token, std::int64_t now)
{
    // An unknown, void or already paid token and a lapsed booking all fail this one query, so
    // false means nothing was changed.
    auto st = db.prepare("SELECT p.id, p.booking_id, p.amount, b.rescheduled_from FROM payment p "
                         "JOIN booking b ON b.id = p.booking_id WHERE p.token = ? AND "
                         "p.state = 'open' AND b.status = 1 AND b.deadline > ?");
    st.bindAll(token, now);
    if (!st.step())
        return false;
    const std::int64_t paymentId = st.integer(0);
    const std::int64_t bookingId = st.integer(1);
    db.prepare("UPDATE payment SET state = 'paid', paid_at = ? WHERE id = ?")
        .bindAll(now, paymentId)
        .run();
    // The amount is added, not set, because a move may already carry money: 100000 carried plus
    // 25000 paid now gives 125000.
    db.prepare("UPDATE booking SET status = 2, deadline = NULL, "
               "amount_paid = amount_paid + ? WHERE id = ?")
        .bindAll(st.integer(2), bookingId)
        .run();
    // A paid move completes: the old booking is replaced and its seats go.
    if (!st.isNull(3)) {
        db.prepare("UPDATE booking SET status = 4 WHERE id = ? AND status = 2")
            .bindAll(st.integer(3))
            .run();
        db.prepare("DELETE FROM seat_hold WHERE booking_id = ?").bindAll(st.integer(3)).run();
    }
    return true;
}

// The deadline is not tested, so a lapsed move still counts until the overdue bookings have been
// expired.
std::optional<std::int64_t> BookingLedger::pendingMoveOf(Database& db, std::int64_t bookingId)
{
    auto st = db.prepare("SELECT id FROM booking WHERE rescheduled_from = ? AND status = 1 "
                         "ORDER BY id DESC LIMIT 1");
    st.bindAll(bookingId);
    if (!st.step())
        return std::nullopt;
    return st.integer(0);
}

std::string BookingLedger::withNumberColumn(std::string_view before, std::string_view after)
{
    // Void payments count too, so the number stays the same when a new payment is opened. Booking
    // 57 without a virtual account gets "57".
    constexpr std::string_view number =
        "COALESCE((SELECT n.token FROM payment n WHERE n.booking_id = b.id AND "
        "n.company_code <> '' ORDER BY n.id LIMIT 1), CAST(b.id AS TEXT))";
    std::string sql;
    sql.reserve(before.size() + number.size() + after.size());
    sql.append(before).append(number).append(after);
    return sql;
}
