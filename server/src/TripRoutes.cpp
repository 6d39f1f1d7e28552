/*
 * Serves the choice of a trip step by step, then the checks made on a chosen departure. The picker
 * keeps no state between requests: each one repeats the choices made so far, which are checked
 * again in order, and the first one missing after the date decides which list is returned. The
 * promo and payment checks both start from a departure that can still be booked. Rejected input is
 * thrown as Refusal, and each handler holds a pooled database connection while it queries.
 */
#include "TripRoutes.h"

#include "Api.h"
#include "BookingLedger.h"
#include "CivilTime.h"
#include "Database.h"
#include "JsonText.h"
#include "Manifest.h"
#include "PayMethods.h"
#include "Promo.h"
#include "Refusal.h"

using nlohmann::json;

namespace {

// Treats an empty field like a missing one, so a client may send every picker field and leave
// those not chosen yet blank.
bool has(const Call& call, const char* name)
{
    const auto value = call.field(name);
    return value && !value->empty();
}

std::int64_t dayField(const Call& call)
{
    const auto day = CivilTime::parseDate(call.text("date", 10));
    if (!day)
        throw Refusal("Please choose a travel date.");
    // Today itself passes, even late in the day; schedule() marks the departures that have already
    // left.
    if (*day < CivilTime::localDay(call.now()))
        throw Refusal("Please choose today or a later date.");
    return *day;
}

std::int64_t cityField(Database& db, const Call& call)
{
    const std::int64_t city = call.id("shelterCityId");
    auto st = db.prepare("SELECT 1 FROM city WHERE id = ?");
    if (!st.bindAll(city).step())
        throw Refusal("Please choose a departure city.");
    return city;
}

std::string shelterField(Database& db, const Call& call, std::int64_t city)
{
    const std::string shelter = call.text("shelterDepartureId", 8);
    auto st = db.prepare("SELECT 1 FROM shelter_city WHERE shelter_id = ? AND city_id = ?");
    // The pair must exist: a known shelter that does not serve the chosen city is refused as well.
    if (!st.bindAll(shelter, city).step())
        throw Refusal("Please choose a departure location.");
    return shelter;
}

std::int64_t routeField(Database& db, const Call& call, const std::string& shelter)
{
    const std::int64_t route = call.id("routeId");
    auto st = db.prepare("SELECT vehicle_class FROM route WHERE id = ? AND from_shelter = ?");
    if (!st.bindAll(route, shelter).step())
        throw Refusal("Please choose a route.");
    // The client has to send back the class that routes() listed with this route; a missing field
    // compares as empty text and is refused.
    if (call.field("vehicleClassId").value_or("") != std::to_string(st.integer(0)))
        throw Refusal("The vehicle class does not belong to this route.");
    return route;
}

json cities(Database& db)
{
    // The joins keep only cities with a shelter that some route leaves from, so a listed city does
    // not lead to an empty list later. DISTINCT folds the repeats that several shelters or routes
    // would give.
    auto st = db.prepare("SELECT DISTINCT c.id, c.name FROM city c "
                         "JOIN shelter_city sc ON sc.city_id = c.id "
                         "JOIN route r ON r.from_shelter = sc.shelter_id ORDER BY c.name");
    json list = json::array();
    while (st.step())
        list.push_back({{"id", st.integer(0)}, {"cityName", st.text(1)}});
    return {{"shelterCities", list}};
}

json locations(Database& db, std::int64_t city)
{
    auto st = db.prepare("SELECT DISTINCT s.id, s.name FROM shelter s "
                         "JOIN shelter_city sc ON sc.shelter_id = s.id "
                         "JOIN route r ON r.from_shelter = s.id WHERE sc.city_id = ? "
                         "ORDER BY s.name");
    st.bindAll(city);
    json list = json::array();
    while (st.step())
        list.push_back({{"id", st.text(0)}, {"shelterDepartureName", st.text(1)}});
    return {{"shelterDepartures", list}};
}

json routes(Database& db, const std::string& shelter)
{
    auto st = db.prepare(
        "SELECT id, description, vehicle_class FROM route WHERE from_shelter = ? ORDER BY id");
    st.bindAll(shelter);
    json list = json::array();
    while (st.step())
        list.push_back({{"id", st.integer(0)},
                        {"routeDescription", st.text(1)},
                        {"routeClass", std::to_string(st.integer(2))}});
    return {{"routes", list}};
}

// The hottest reply of the picker, written as text: the keys in the order dump() sorts them.
std::string schedule(Database& db, std::int64_t route, std::int64_t day, std::int64_t now)
{
    // Overdue holds would make departures look fuller than they are.
    BookingLedger::expireOverdue(db, now);
    // The subquery counts the holds of each departure, so one without holds still gives a row,
    // with 0.
    auto st = db.prepare(
        "SELECT m.id, m.minute, m.price, m.open, m.depart_at, r.description, v.seats, "
        "(SELECT COUNT(*) FROM seat_hold h WHERE h.manifest_id = m.id) FROM manifest m "
        "JOIN route r ON r.id = m.route_id JOIN vehicle_class v ON v.id = r.vehicle_class "
        "WHERE m.route_id = ? AND m.day = ? ORDER BY m.minute");
    st.bindAll(route, day);
    std::string text;
    text.reserve(1024);
    JsonText out(text);
    out.raw("{").key("manifests").raw("[");
    bool first = true;
    while (st.step()) {
        const int minute = static_cast<int>(st.integer(1));
        // Seats of the vehicle class less the seats held: 10 seats with 3 holds leave 7.
        const std::int64_t free = st.integer(6) - st.integer(7);
        // A departure that is closed, full or leaving at this very second or earlier stays in the
        // list, with status false.
        const bool bookable = st.integer(3) != 0 && st.integer(4) > now && free > 0;
        const std::string time = CivilTime::clockText(minute);
        out.raw(first ? "{" : ",{");
        first = false;
        out.key("availableSeats").number(free);
        out.raw(",").key("departureTime").string(time);
        out.raw(",").key("id").number(st.integer(0));
        out.raw(",").key("name").string(time.substr(0, 5) + " " + st.text(5));
        out.raw(",").key("price").number(st.integer(2));
        out.raw(",").key("seatsLeft").number(free);
        out.raw(",").key("status").boolean(bookable);
        out.raw("}");
    }
    out.raw("]}");
    return text;
}

// Lists the seats that are taken, not the free ones. Overdue holds are expired first, or their
// seats would still show as taken.
json seats(Database& db, std::int64_t manifest, std::int64_t now)
{
    BookingLedger::expireOverdue(db, now);
    auto st = db.prepare("SELECT seat FROM seat_hold WHERE manifest_id = ? ORDER BY seat");
    st.bindAll(manifest);
    json list = json::array();
    while (st.step())
        list.push_back({{"seatNumber", st.integer(0)}});
    return {{"bookingSeats", list}};
}

json picker(Call& call)
{
    auto db = call.context().pool.acquire();
    // Worked out before the try because the catch needs it: a request that names a route but no
    // departure is one for the schedule, even if an earlier field is refused.
    const bool wantsSchedule = has(call, "routeId") && !has(call, "manifestId");
    try {
        const std::int64_t day = dayField(call);
        if (!has(call, "shelterCityId"))
            return cities(*db);
        const std::int64_t city = cityField(*db, call);
        if (!has(call, "shelterDepartureId"))
            return locations(*db, city);
        const std::string shelter = shelterField(*db, call, city);
        if (!has(call, "routeId"))
            return routes(*db, shelter);
        const std::int64_t route = routeField(*db, call, shelter);
        if (!has(call, "manifestId")) {
            // The schedule is finished text already, so it is handed to the call directly and the
            // json returned is null.
            call.setWrittenReply(schedule(*db, route, day, call.now()));
            return nullptr;
        }
        const auto manifest = Manifest::byId(*db, call.id("manifestId"));
        // A departure of another route is refused just like an unknown one, so seats are not
        // listed for a route other than the one chosen.
        if (!manifest || manifest->routeId != route)
            throw Refusal("Please choose a departure time.");
        return seats(*db, manifest->id, call.now());
    } catch (const Refusal& refused) {
        // Only a schedule request gets its refusals in the Errors shape, and only those with
        // status 200; the others are thrown on to the caller.
        if (wantsSchedule && refused.status() == 200)
            return Api::refusal(Api::Shape::Errors, refused.what());
        throw;
    }
}

// Loads the departure for both checks and throws unless it can be booked now, so they can use its
// price and payment flags without testing again.
Manifest bookableManifest(Database& db, const Call& call)
{
    const auto manifest = Manifest::byId(db, call.id("manifestId"));
    if (!manifest)
        throw Refusal("Please choose a departure time.");
    if (!manifest->bookable(call.now()))
        throw Refusal("This departure can no longer be booked.");
    return *manifest;
}

json checkPromo(Call& call)
{
    auto db = call.context().pool.acquire();
    const Manifest manifest = bookableManifest(*db, call);
    const std::int64_t seats = call.id("totalSeat");
    if (seats > 2)
        throw Refusal("One booking holds at most two seats.");
    // The price is per seat: two seats at 100000 make 200000, and a discount of 20000 would leave
    // 180000 as totalPayment.
    const std::int64_t total = manifest.price * seats;
    const Promo promo = Promo::apply(*db, call.text("promoCode", 32), total, call.now());
    if (promo.state == Promo::State::Expired)
        throw Refusal("This promo code has expired.");
    // A code that is neither valid nor expired is not refused: the reply still says Success, with
    // promoValid "0".
    const bool valid = promo.state == Promo::State::Valid;
    return {{"errorMessage", "Success"},
            {"promoValid", valid ? "1" : "0"},
            {"totalDiscount", promo.discount},
            {"totalPayment", total - promo.discount}};
}

json checkPayment(Call& call)
{
    // Comes before the connection is acquired, so a call that fails here takes none from the pool.
    call.requireOwnPhone(call.text("phone", 20));
    auto db = call.context().pool.acquire();
    call.customer(*db);
    const Manifest manifest = bookableManifest(*db, call);
    return {{"showPayNow", manifest.payNow ? 1 : 0}, {"payLater", manifest.payLater ? 1 : 0}};
}

} // namespace

void TripRoutes::install(Api& api)
{
    using A = Api::Access;
    using S = Api::Shape;
    api.post("/mobile/manifest/picker", A::Bearer, S::ErrorMessage, picker);
    api.post("/mobile/manifest/voucher/check", A::Bearer, S::ErrorMessage, checkPromo);
    api.post("/mobile/manifest/check", A::Bearer, S::ErrorMessage, checkPayment);
    api.post("/mobile/payment/method", A::Bearer, S::ErrorMessage, [](Call& call) {
        auto db = call.context().pool.acquire();
        return PayMethods::list(*db, call.origin());
    });
}
