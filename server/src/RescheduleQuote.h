#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

struct Manifest;
struct OwnBooking;

// What moving a paid booking to another departure costs, in whole rupiah. The fare paid
// before (fees not counted) goes toward the new fare; a lower new fare gives nothing back.
// amountDue = max(0, newFare - amountPaid) + rescheduleFee.
struct RescheduleQuote
{
    std::int64_t amountPaid = 0;
    std::int64_t newFare = 0;
    std::int64_t rescheduleFee = 0;
    std::int64_t amountDue = 0;

    // Refuses, saying why, a move that cannot be made; with seatCount, also a move for
    // another number of seats.
    static RescheduleQuote of(const OwnBooking& from, const Manifest& target, std::int64_t now,
                              std::optional<std::size_t> seatCount = std::nullopt);
};
