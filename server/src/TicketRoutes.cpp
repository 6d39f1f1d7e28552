/*
 * Serves the boarding scan and the public key that ticket codes verify against. A scan checks the
 * signature first, then compares the ticket with the booking as it is now, and finally records its
 * use. Each refusal made here has the same JSON shape as a success, with status "0" and a reason.
 */
#include "TicketRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "CivilTime.h"
#include "Crypto.h"
#include "Database.h"
#include "Refusal.h"
#include "Ticket.h"
#include "TicketKey.h"
#include "Transaction.h"

using nlohmann::json;

namespace {

// Longer than any code the server issues; a QR code holds no more anyway.
constexpr size_t kMaxTicket = 1024;

json refused(const std::string& why)
{
    return {{"status", "0"}, {"errorMessage", why}};
}

json board(Call& call)
{
    // A scanner reads one shape of answer, whatever was wrong with the code.
    std::string code;
    try {
        code = call.text("ticket", kMaxTicket);
    } catch (const Refusal& unreadable) {
        return refused(unreadable.what());
    }
    const TicketKey& key = call.context().ticketKey;
    // A code that fails here is refused before a database connection is taken.
    const auto ticket = Ticket::fromCode(key, code);
    if (!ticket)
        return refused("This ticket is not genuine: its signature does not hold.");
    auto db = call.context().pool.acquire();
    Transaction tx(*db);
    // Runs before the status is read, so that the decision rests on up-to-date bookings.
    BookingLedger::expireOverdueInTransaction(*db, call.now());
    const auto current = Ticket::ofBooking(*db, ticket->bookingId);
    if (!current)
        return refused("This ticket names no booking.");
    auto st = db->prepare("SELECT status FROM booking WHERE id = ?");
    // The row is there: ofBooking() found the same booking in this transaction.
    st.bindAll(ticket->bookingId).step();
    switch (st.integer(0)) {
    case BookingLedger::Paid:
        break;
    case BookingLedger::Pending:
        return refused("This booking is not paid yet.");
    case BookingLedger::Rescheduled:
        return refused("This booking was moved to another trip. Please show the ticket of the "
                       "new booking.");
    case BookingLedger::Refunded:
        return refused("This booking was refunded.");
    default:
        return refused("This booking was cancelled.");
    }
    // The signature proves only that the ticket was issued. If it says seats "5,6" and the booking
    // now holds "5,7", it is refused.
    if (!(*current == *ticket))
        return refused("This ticket does not match its booking.");
    // Scans are kept per booking, so one scan uses up the ticket for all its seats.
    auto scanned = db->prepare("SELECT scanned_at FROM ticket_scan WHERE booking_id = ?");
    if (scanned.bindAll(ticket->bookingId).step())
        return refused("This ticket was already used, on " +
                       CivilTime::localDateTime(scanned.integer(0)).substr(0, 16) + ".");
    // Shares the transaction with the look-up above, and success is reported only after the
    // commit.
    db->prepare("INSERT INTO ticket_scan (booking_id, scanned_at) VALUES (?, ?)")
        .bindAll(ticket->bookingId, call.now())
        .run();
    tx.commit();
    return {{"status", "1"},
            {"errorMessage", "Success"},
            {"bookingId", ticket->bookingId},
            {"bookingNumber", ticket->bookingNumber},
            {"manifestId", ticket->manifestId},
            {"departureTime", ticket->departure},
            {"seat", ticket->seats},
            {"passengerName", ticket->passengerName}};
}

} // namespace

void TicketRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/mobile/manifest/board", A::Bearer, S::ErrorMessage, board);
    // Needs no login, since only the public half of the key is given out.
    api.post("/mobile/manifest/ticket/key", A::Public, S::ErrorMessage, [](Call& call) {
        return json{{"ticketPublicKey", Crypto::base64(call.context().ticketKey.publicKey())},
                    {"algorithm", "Ed25519"}};
    });
}
