/*
 * Decides whether a booking can be refunded at this moment and splits what was paid for it. The
 * checks run first and throw a Refusal with the reason, so a quote comes back only for a booking
 * that passes them all.
 */
#include "RefundQuote.h"

#include "BookingLedger.h"
#include "OwnBooking.h"
#include "Refusal.h"

RefundQuote RefundQuote::of(Database& db, const OwnBooking& booking, std::int64_t now)
{
    // A closed booking gets its own reason before the time limit is looked at, so one already
    // refunded is still reported as refunded after its departure.
    switch (booking.status) {
    case BookingLedger::Refunded:
        throw Refusal("A refund was already requested for this booking.");
    case BookingLedger::Pending:
        throw Refusal("Only a paid booking can be refunded. An unpaid booking can be cancelled.");
    case BookingLedger::Cancelled:
        throw Refusal("This booking is cancelled and cannot be refunded.");
    case BookingLedger::Rescheduled:
        throw Refusal("This booking was moved to another trip. Please ask for the refund of the "
                      "new booking.");
    default:
        break;
    }
    const std::int64_t base = booking.amountPaid - booking.fees;
    if (base <= 0)
        throw Refusal("A booking made free by a promo code cannot be refunded.");
    if (!BookingLedger::canChange(booking.status, booking.departAt, now))
        throw Refusal("A booking can only be refunded until 2 hours before its departure.");
    // Refunding it now would leave its move paid for by money that went back.
    if (BookingLedger::pendingMoveOf(db, booking.id))
        throw Refusal("This booking is being moved to another trip, and the move waits for its "
                      "payment. Cancel the unpaid move in My bookings first.");
    RefundQuote quote;
    quote.amountPaid = booking.amountPaid;
    quote.feesKept = booking.fees;
    // The division drops the fraction and the fee takes the remainder, so no rupiah is lost: were
    // the charge 25 percent, a base of 99,999 would give 74,999 back and a fee of 25,000.
    quote.refundAmount = base * (100 - BookingLedger::kRefundChargePercent) / 100;
    quote.refundFee = base - quote.refundAmount;
    return quote;
}
