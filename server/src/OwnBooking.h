#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;

// A booking as its owner may act on it; other customers' bookings are not found at all.
struct OwnBooking
{
    std::int64_t id = 0;
    std::int64_t manifestId = 0;
    int status = 0;
    int quantity = 0;
    std::int64_t amountDue = 0;
    std::int64_t amountPaid = 0;
    std::int64_t fees = 0;
    std::int64_t departAt = 0;
    std::optional<std::int64_t> rescheduledFrom;
    std::string seats; // "5,6"

    // Refuses with the same words whether the booking is missing or someone else's.
    static OwnBooking find(Database& db, std::int64_t bookingId, std::int64_t customerId);
    // The latest booking this one was moved to, if any.
    static std::optional<OwnBooking> latestMoveOf(Database& db, const OwnBooking& moved,
                                                  std::int64_t customerId);
};
