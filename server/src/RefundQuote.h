#pragma once

#include <cstdint>

class Database;
struct OwnBooking;

// What a refund of a booking pays back, in whole rupiah: the refund charge is taken from
// the fare paid, reschedule fees paid before are kept, and the rest comes back.
// amountPaid = feesKept + refundFee + refundAmount.
struct RefundQuote
{
    std::int64_t amountPaid = 0;
    std::int64_t feesKept = 0;
    std::int64_t refundFee = 0;
    std::int64_t refundAmount = 0;

    // Refuses, saying why, a booking that cannot be refunded now.
    static RefundQuote of(Database& db, const OwnBooking& booking, std::int64_t now);
};
