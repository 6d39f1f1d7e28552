/*
 * Prices the move of a booking to another departure, or throws a Refusal when the move is not
 * possible. It works only on the booking and departure handed in and stores nothing, so a caller
 * can use it for a preview as well as for the move.
 */
#include "RescheduleQuote.h"

#include "BookingLedger.h"
#include "Manifest.h"
#include "OwnBooking.h"
#include "Refusal.h"

#include <algorithm>
#include <string>

RescheduleQuote RescheduleQuote::of(const OwnBooking& from, const Manifest& target,
                                    std::int64_t now, std::optional<std::size_t> seatCount)
{
    if (!BookingLedger::canChange(from.status, from.departAt, now))
        throw Refusal("This booking can no longer be rescheduled.");
    if (seatCount && static_cast<int>(*seatCount) != from.quantity)
        throw Refusal("Please choose " + std::to_string(from.quantity) + " seat(s).");
    if (target.id == from.manifestId)
        throw Refusal("Please choose another departure.");
    if (!target.bookable(now))
        throw Refusal("This departure can no longer be booked.");
    RescheduleQuote quote;
    quote.amountPaid = from.amountPaid - from.fees;
    quote.newFare = target.price * from.quantity;
    // A departure exactly kFreeChangeBefore away is still free; the fee starts below that.
    quote.rescheduleFee = from.departAt - now < BookingLedger::kFreeChangeBefore
                              ? BookingLedger::kRescheduleFeePerSeat * from.quantity
                              : 0;
    // The fee is added after the floor at zero, so a cheaper trip cannot absorb it: 150,000 paid,
    // a new fare of 100,000 and a fee of 10,000 leave 10,000 due.
    quote.amountDue =
        std::max<std::int64_t>(0, quote.newFare - quote.amountPaid) + quote.rescheduleFee;
    return quote;
}
