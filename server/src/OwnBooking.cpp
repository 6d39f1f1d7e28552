/*
 * Loads a booking only together with its customer id, so that the ownership check is part of the
 * query itself. latestMoveOf() looks up an id first and then goes through find(), so both give the
 * same fully filled record.
 */
#include "OwnBooking.h"

#include "Database.h"
#include "Refusal.h"

OwnBooking OwnBooking::find(Database& db, std::int64_t bookingId, std::int64_t customerId)
{
    // The inner SELECT sorts the held seats before group_concat joins them, which gives "5,6"
    // rather than the order of storage.
    auto st = db.prepare(
        "SELECT b.id, b.manifest_id, b.status, b.quantity, b.amount_due, b.amount_paid, b.fees, "
        "m.depart_at, b.rescheduled_from, "
        "(SELECT group_concat(seat, ',') FROM (SELECT seat FROM seat_hold h "
        " WHERE h.booking_id = b.id ORDER BY seat)) "
        "FROM booking b JOIN manifest m ON m.id = b.manifest_id "
        "WHERE b.id = ? AND b.customer_id = ?");
    st.bindAll(bookingId, customerId);
    if (!st.step())
        throw Refusal("This booking was not found.");
    OwnBooking b;
    b.id = st.integer(0);
    b.manifestId = st.integer(1);
    b.status = static_cast<int>(st.integer(2));
    b.quantity = static_cast<int>(st.integer(3));
    b.amountDue = st.integer(4);
    b.amountPaid = st.integer(5);
    b.fees = st.integer(6);
    b.departAt = st.integer(7);
    // NULL stays an empty optional, so a booking that did not come from a move is told apart from
    // one that did.
    if (!st.isNull(8))
        b.rescheduledFrom = st.integer(8);
    b.seats = st.text(9);
    return b;
}

std::optional<OwnBooking> OwnBooking::latestMoveOf(Database& db, const OwnBooking& moved,
                                                   std::int64_t customerId)
{
    // The highest id counts as the latest. Only one step is followed: a later move of the booking
    // found here is not looked for.
    auto st = db.prepare("SELECT id FROM booking WHERE rescheduled_from = ? AND customer_id = ? "
                         "ORDER BY id DESC LIMIT 1");
    st.bindAll(moved.id, customerId);
    if (!st.step())
        return std::nullopt;
    return find(db, st.integer(0), customerId);
}
