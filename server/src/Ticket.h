#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;
class TicketKey;

// What a ticket vouches for. The code is base64url(payload) "." base64url(Ed25519
// signature of the payload bytes); the payload is
// "1|<bookingId>|<bookingNumber>|<manifestId>|<departure>|<seats>|<passenger name>".
struct Ticket
{
    std::int64_t bookingId = 0;
    std::string bookingNumber;
    std::int64_t manifestId = 0;
    std::string departure; // ISO 8601 with the trip zone's offset
    std::string seats;     // "5,6"
    std::string passengerName;

    std::string payload() const;
    std::string code(const TicketKey& key) const;

    // The ticket a booking has now, whatever its status; nullopt when there is no such booking.
    static std::optional<Ticket> ofBooking(Database& db, std::int64_t bookingId);
    // The ticket a code names, when its signature holds and its payload reads.
    static std::optional<Ticket> fromCode(const TicketKey& key, const std::string& code);
    bool operator==(const Ticket&) const = default;
};
