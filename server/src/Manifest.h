#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Database;

// One departure with what the booking rules need to know about it.
struct Manifest
{
    std::int64_t id = 0;
    std::int64_t routeId = 0;
    std::int64_t departAt = 0;
    std::int64_t price = 0;
    bool open = false;
    int vehicleClass = 0;
    int seats = 0;
    bool payLater = true;
    bool payNow = true;
    std::string fromShelter;
    std::string description;

    bool bookable(std::int64_t now) const { return open && departAt > now; }

    static std::optional<Manifest> byId(Database& db, std::int64_t id);
    // "5,6" -> {5, 6}: one or two different seats that exist on this vehicle.
    std::vector<int> parseSeats(const std::string& text) const;
    // {6, 5} -> "5,6": seats in the form a booking lists them.
    static std::string seatText(std::vector<int> seats);
};
