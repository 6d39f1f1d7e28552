#include "RescheduleRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "CivilTime.h"
#include "Database.h"
#include "Manifest.h"
#include "OwnBooking.h"
#include "PayMethods.h"
#include "Refusal.h"
#include "RescheduleQuote.h"
#include "TextRules.h"
#include "Transaction.h"

#include <algorithm>

using nlohmann::json;

namespace {

json success(std::int64_t bookingId, std::int64_t due, std::int64_t fee)
{
    json reply = {{"errorCode", "0"},
                  {"errorMessage", "Success"},
                  {"booking", {{"bookingId", bookingId}}},
                  {"payment", nullptr}};
    if (due > 0) {
        reply["payment"] = {{"insufficientPayment", due}};
        if (fee > 0)
            reply["payment"]["rescheduleFee"] = fee;
    }
    return reply;
}

// The move a reschedule request may repeat or replace: one still waiting for its payment,
// or one done at once with nothing to pay. The app names it by the new booking's id, or,
// when the reply to the first request was lost, by the id of the booking it moves.
std::optional<OwnBooking> currentMove(Database& db, const OwnBooking& booking,
                                      std::int64_t customer)
{
    if (booking.status == BookingLedger::Pending && booking.rescheduledFrom)
        return booking;
    // A booking stays paid while its move waits for payment, and is marked moved after.
    if (booking.status != BookingLedger::Paid && booking.status != BookingLedger::Rescheduled)
        return std::nullopt;
    auto move = OwnBooking::latestMoveOf(db, booking, customer);
    const bool doneAtOnce = booking.status == BookingLedger::Rescheduled && move &&
                            move->status == BookingLedger::Paid && move->amountDue == 0;
    if (move && (move->status == BookingLedger::Pending || doneAtOnce))
        return move;
    return std::nullopt;
}

json reschedule(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t now = call.now();
    const std::int64_t bookingId = call.id("bookingId");
    const auto target = Manifest::byId(*db, call.id("manifestId"));
    if (!target)
        throw Refusal("Please choose a departure time.");
    if (call.text("shelterDepartureId", 8) != target->fromShelter)
        throw Refusal("This departure does not leave from the chosen location.");
    const std::vector<int> seats = target->parseSeats(call.text("seat", 16));

    Transaction tx(*db);
    BookingLedger::expireOverdueInTransaction(*db, now);
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    const auto move = currentMove(*db, booking, customer.id);
    std::optional<OwnBooking> moved;
    if (move)
        moved = OwnBooking::find(*db, *move->rescheduledFrom, customer.id);
    // Asked again for the same trip: the same answer again, without a second booking.
    if (move && move->manifestId == target->id && move->seats == Manifest::seatText(seats)) {
        const bool open = move->status == BookingLedger::Pending;
        tx.commit();
        return success(move->id, open ? move->amountDue : 0, open ? move->fees - moved->fees : 0);
    }
    // Asked for another trip: a move still waiting for its payment gives way, and the
    // booking it came from is moved instead.
    if (move && move->status == BookingLedger::Pending)
        BookingLedger::cancelPendingInTransaction(*db, move->id);
    const OwnBooking from = move && move->status == BookingLedger::Pending
                                ? OwnBooking::find(*db, moved->id, customer.id)
                                : booking;
    const RescheduleQuote quote = RescheduleQuote::of(from, *target, now, seats.size());
    const std::int64_t fare = quote.newFare;
    const std::int64_t fee = quote.rescheduleFee;
    const std::int64_t due = quote.amountDue;
    const std::int64_t deadline =
        std::min(now + call.context().options.paymentTtl, target->departAt);
    db->prepare("INSERT INTO booking (customer_id, manifest_id, shelter_id, quantity, status, "
                "fare, amount_due, amount_paid, fees, deadline, rescheduled_from, created_at) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bindAll(customer.id, target->id, target->fromShelter, from.quantity, due > 0 ? 1 : 2, fare,
                 due, from.amountPaid, from.fees + fee,
                 due > 0 ? std::optional<std::int64_t>(deadline) : std::nullopt, from.id, now)
        .run();
    const std::int64_t newId = db->lastInsertId();
    // With nothing to pay the move is done now; otherwise the old booking stands, seats and
    // all, until the payment completes it.
    if (due == 0) {
        db->prepare("UPDATE booking SET status = 4 WHERE id = ?").bindAll(from.id).run();
        db->prepare("DELETE FROM seat_hold WHERE booking_id = ?").bindAll(from.id).run();
    }
    BookingLedger::takeSeatsInTransaction(*db, target->id, seats, newId);
    tx.commit();
    return success(newId, due, fee);
}

// The price of a move before it is asked for, by the same rules as the move itself.
json quote(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t now = call.now();
    const std::int64_t bookingId = call.id("bookingId");
    const auto target = Manifest::byId(*db, call.id("manifestId"));
    if (!target)
        throw Refusal("Please choose a departure time.");
    BookingLedger::expireOverdue(*db, now);
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    // Named by a move still waiting for its payment: a new request would replace that move.
    const OwnBooking from = booking.status == BookingLedger::Pending && booking.rescheduledFrom
                                ? OwnBooking::find(*db, *booking.rescheduledFrom, customer.id)
                                : booking;
    const RescheduleQuote q = RescheduleQuote::of(from, *target, now);
    json reply = {
        {"errorCode", "0"},     {"errorMessage", "Success"},        {"amountPaid", q.amountPaid},
        {"newFare", q.newFare}, {"rescheduleFee", q.rescheduleFee}, {"amountDue", q.amountDue}};
    if (q.newFare < q.amountPaid) {
        reply["newFareLower"] = "1";
        reply["amountBack"] = 0; // the difference is not paid back
    }
    return reply;
}

json payReschedule(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const std::int64_t bookingId = call.id("bookingId");
    const std::string methodText = call.text("paymentMethod", 6);
    if (!TextRules::isDigits(methodText))
        throw Refusal("Please choose a payment method.");
    const std::int64_t method = std::stoll(methodText);
    // "0" is what the app sends when no pay-now method was offered: the receipt page
    // then takes the payment without a named method.
    if (method != 0 && !PayMethods::exists(*db, method))
        throw Refusal("Please choose a payment method.");
    Transaction tx(*db);
    BookingLedger::expireOverdueInTransaction(*db, call.now());
    const OwnBooking booking = OwnBooking::find(*db, bookingId, customer.id);
    if (booking.status != BookingLedger::Pending || !booking.rescheduledFrom)
        throw Refusal("Nothing is left to pay for this booking.");
    if (method != 0 && !Manifest::byId(*db, booking.manifestId)->payNow)
        throw Refusal("Paying now is not offered on this route.");
    const auto token = BookingLedger::openPaymentInTransaction(*db, booking.id, method,
                                                               booking.amountDue, call.now());
    tx.commit();
    return {{"errorCode", "0"},
            {"errorMessage", "Success"},
            {"payment",
             {{"token", token.token},
              {"companyCode", token.companyCode},
              {"amount", booking.amountDue}}}};
}

json methods(Call& call)
{
    auto db = call.context().pool.acquire();
    const Customer customer = call.customer(*db);
    const OwnBooking booking = OwnBooking::find(*db, call.id("bookingId"), customer.id);
    if (booking.status != BookingLedger::Paid && booking.status != BookingLedger::Rescheduled)
        throw Refusal("This booking has nothing to pay.");
    return PayMethods::list(*db, call.origin());
}

} // namespace

void RescheduleRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/mobile/manifest/reschedule", A::Bearer, S::ErrorCode, reschedule);
    api.post("/mobile/manifest/reschedule/payment", A::Bearer, S::ErrorCode, payReschedule);
    api.post("/mobile/reschedule/payment/method", A::Bearer, S::ErrorMessage, methods);
    api.post("/mobile/reschedule/quote", A::Bearer, S::ErrorCode, quote);
}
