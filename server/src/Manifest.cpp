/*
 * Loads one departure joined with its route and vehicle class, and converts seat lists between
 * text and numbers. parseSeats() checks against the seat count that byId() filled in, so it needs
 * a loaded Manifest.
 */
#include "Manifest.h"

#include "Database.h"
#include "Refusal.h"
#include "TextRules.h"

#include <algorithm>

std::optional<Manifest> Manifest::byId(Database& db, std::int64_t id)
{
    auto st = db.prepare(
        "SELECT m.id, m.route_id, m.depart_at, m.price, m.open, r.vehicle_class, v.seats, "
        "r.pay_later, r.from_shelter, r.description, r.pay_now FROM manifest m "
        "JOIN route r ON r.id = m.route_id JOIN vehicle_class v ON v.id = r.vehicle_class "
        "WHERE m.id = ?");
    st.bindAll(id);
    if (!st.step())
        return std::nullopt;
    Manifest m;
    m.id = st.integer(0);
    m.routeId = st.integer(1);
    m.departAt = st.integer(2);
    m.price = st.integer(3);
    m.open = st.integer(4) != 0;
    m.vehicleClass = static_cast<int>(st.integer(5));
    m.seats = static_cast<int>(st.integer(6));
    m.payLater = st.integer(7) != 0;
    m.fromShelter = st.text(8);
    m.description = st.text(9);
    m.payNow = st.integer(10) != 0;
    return m;
}

std::vector<int> Manifest::parseSeats(const std::string& text) const
{
    // Keeps the order in which the seats were typed; seatText() is what sorts them.
    std::vector<int> result;
    size_t pos = 0;
    while (pos <= text.size()) {
        // The last part has no comma, so the end of the text stands in for one. "5,6" moves pos
        // from 0 to 2 to 4, which is past size 3 and ends the loop.
        const size_t comma = std::min(text.find(',', pos), text.size());
        const std::string part = text.substr(pos, comma - pos);
        // The cap of three characters comes before std::stoi, so a long run of digits is refused
        // instead of overflowing.
        if (!TextRules::isDigits(part) || part.size() > 3)
            throw Refusal("Please choose your seats again.");
        const int seat = std::stoi(part);
        if (seat < 1 || seat > seats)
            throw Refusal("Seat " + part + " does not exist on this vehicle.");
        for (int taken : result)
            if (taken == seat)
                throw Refusal("Each passenger needs a seat of their own.");
        result.push_back(seat);
        if (result.size() > 2)
            throw Refusal("One booking holds at most two seats.");
        pos = comma + 1;
    }
    return result;
}

std::string Manifest::seatText(std::vector<int> seats)
{
    std::sort(seats.begin(), seats.end());
    std::string text;
    for (const int seat : seats)
        text += (text.empty() ? "" : ",") + std::to_string(seat);
    return text;
}
