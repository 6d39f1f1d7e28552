// Client side of the stand-in server benchmark, talking to a vantora-server started with
// --dev on loopback.
//
//   bench_server_client prepare PORT SETTINGS OUTDIR
//       signs in two customers and writes what the wrk scripts send: tokens, the paths of a
//       trip-picker step and of a booking list, and one free-seat booking path per line.
//   bench_server_client contend PORT SETTINGS CLIENTS
//       registers CLIENTS customers, lets them book the same seat at the same moment, and
//       prints how many got it. Exits 1 unless exactly one did.
//   bench_server_client seed PORT SETTINGS COUNT
//       gives the demo customer COUNT bookings of every status, one of them refundable.
//   bench_server_client paid PORT SETTINGS DAYS
//       gives the demo customer a paid two-seat booking on the Blok M - Pasteur minibus, the
//       last open departure DAYS days ahead, and prints "ID BOOKINGTIME" as its list shows it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

using nlohmann::json;

namespace {

// What the sign-in form needs besides the customer's phone; read from the settings file by
// loadSettings().
struct Settings
{
    std::string clientId, clientSecret, servicePhone;
};

// Both globals are set in main() before a command runs and are only read afterwards, which is why
// the threads of contend() can use the port without a lock.
int port = 0;
Settings settings;

// Percent-encodes a value for a query or a form. Letters, digits and - _ . ~ pass unchanged, each
// other byte becomes three characters: "Bench Customer" turns into "Bench%20Customer".
std::string enc(const std::string& value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative char would be out of range for isalnum() and would
    // give a negative index into the hex digits.
    for (const unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High half first, then low half: '@' is 0x40, so it becomes "%40".
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Encodes the names and values but not the path. A pair with an empty value is still sent, as
// "address=" is in the registration.
std::string withQuery(const std::string& path,
                      const std::vector<std::pair<std::string, std::string>>& query)
{
    std::string url = path;
    for (size_t i = 0; i < query.size(); ++i)
        url += (i == 0 ? "?" : "&") + enc(query[i].first) + "=" + enc(query[i].second);
    return url;
}

// Returns the parsed body whatever the HTTP status, so callers judge success by the fields in the
// reply. No answer gives a null value and a body that is not JSON a discarded one; both fail
// is_object(). An empty token leaves the Authorization header out.
json post(httplib::Client& client, const std::string& url, const std::string& token = "",
          const std::string& body = "{}", const char* type = "application/json")
{
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    const auto res = client.Post(url.c_str(), headers, body, type);
    if (!res)
        return json();
    // The false turns parse exceptions off, so a bad body comes back as a discarded value.
    return json::parse(res->body, nullptr, false);
}

std::string date(int daysAhead)
{
    // Departures are in Western Indonesia time (UTC+7).
    const auto now = std::chrono::system_clock::now() + std::chrono::hours(7 + 24 * daysAhead);
    // The seven hours are already added, so reading the shifted time as UTC gives the local
    // calendar day: at 20:00 UTC on 4 January date(0) is already the 5th.
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    // tm counts years from 1900 and months from 0. Nothing is padded, so 5 January 2027 is sent as
    // "2027-1-5".
    return std::to_string(utc.tm_year + 1900) + "-" + std::to_string(utc.tm_mon + 1) + "-" +
           std::to_string(utc.tm_mday);
}

// Signs in with a password grant: "phone" is the customer, while "phone_number" is the service
// phone from the settings. Returns "" when there is no answer or no access_token in it.
std::string token(httplib::Client& client, const std::string& phone)
{
    // The accept value is written already encoded; passing it through enc() would encode its
    // percent sign a second time.
    const std::string form =
        "phone=" + enc(phone) + "&grant_type=password&phone_number=" + enc(settings.servicePhone) +
        "&accept=application%2Fx-www-form-urlencoded&client_id=" + enc(settings.clientId) +
        "&client_secret=" + enc(settings.clientSecret);
    const json reply = post(client, "/oauth/token", "", form, "application/x-www-form-urlencoded");
    return reply.is_object() ? reply.value("access_token", "") : "";
}

// This customer must already exist on the server: token() is called for it without the
// registration that newCustomer() goes through.
const std::string demoPhone = "081200000001";

// The demo customer's token; "" (and told) when it cannot sign in.
std::string demoToken(httplib::Client& client)
{
    const std::string t = token(client, demoPhone);
    if (t.empty())
        std::cerr << "bench: cannot sign in the demo customer\n";
    return t;
}

// SMS code from the development mailbox, check, registration, token.
std::string newCustomer(httplib::Client& client, const std::string& phone)
{
    // The request has to come first, as it is what puts a code for this phone into the mailbox
    // read next.
    post(client, withQuery("/mobile/apps/smsRequest", {{"mobile", phone}}));
    const auto code = client.Get(("/dev/sms/" + phone).c_str());
    if (!code || code->status != 200)
        return {};
    const json sms = json::parse(code->body, nullptr, false);
    // The reply to the check is not looked at; the id in the registration reply decides whether to
    // go on.
    post(client,
         withQuery("/mobile/apps/validate", {{"mobile", phone}, {"otp", sms.value("code", "")}}));
    const json reg =
        post(client, withQuery("/mobile/register/customer", {{"customerId", ""},
                                                             {"phoneList", phone},
                                                             {"name", "Bench Customer"},
                                                             {"email", "bench@example.com"},
                                                             {"address", ""}}));
    // An empty string stands for failure here as it does in token(), so callers have one thing to
    // test.
    if (!reg.is_object() || !reg.contains("id"))
        return {};
    return token(client, phone);
}

// All fields are text because they go straight into query strings. City and shelter are kept with
// the route because the picker wants the whole chain of choices again to show its schedule.
struct Route
{
    std::string city, shelter, id, vehicleClass, description;
};

// Every route, found through the trip picker as the app finds it; a location offered in
// two cities gives its routes once.
std::vector<Route> routes(httplib::Client& client, const std::string& t)
{
    // Walks the picker in three nested steps: cities, then the departure points of a city, then
    // the routes from a departure point. Each request repeats the choices made so far, and a list
    // absent from a reply counts as empty.
    std::vector<Route> out;
    std::set<std::string> seen;
    // All steps ask for tomorrow, with the date worked out once so that it cannot change at
    // midnight halfway through the walk.
    const std::string d = date(1);
    const json cities = post(client, withQuery("/mobile/manifest/picker", {{"date", d}}), t);
    for (const auto& c : cities.value("shelterCities", json::array())) {
        // City and route ids are numbers in the replies and are turned into text here, whereas
        // shelter ids already come as strings.
        const std::string city = std::to_string(c["id"].get<long long>());
        const json places =
            post(client,
                 withQuery("/mobile/manifest/picker", {{"shelterCityId", city}, {"date", d}}), t);
        for (const auto& s : places.value("shelterDepartures", json::array())) {
            const std::string shelter = s["id"].get<std::string>();
            const json found = post(
                client,
                withQuery("/mobile/manifest/picker",
                          {{"shelterCityId", city}, {"shelterDepartureId", shelter}, {"date", d}}),
                t);
            for (const auto& r : found.value("routes", json::array())) {
                const std::string id = std::to_string(r["id"].get<long long>());
                // insert() reports false for an id seen before, so a route keeps the city and
                // shelter under which it was first found.
                if (seen.insert(id).second)
                    out.push_back({city, shelter, id, r["routeClass"].get<std::string>(),
                                   r.value("routeDescription", "")});
            }
        }
    }
    return out;
}

// The picker step with every choice down to the vehicle class made; its reply lists the departures
// under "manifests". The path already has a query, so paid() can append "&manifestId=" to it.
std::string schedulePath(const Route& r, int daysAhead)
{
    return withQuery("/mobile/manifest/picker", {{"shelterCityId", r.city},
                                                 {"shelterDepartureId", r.shelter},
                                                 {"routeId", r.id},
                                                 {"vehicleClassId", r.vehicleClass},
                                                 {"date", date(daysAhead)}});
}

// Seats are numbered from 1 up to this figure: 8 for class "1", 12 for class "2" and 40 for any
// other class.
int seatsOf(const std::string& vehicleClass)
{
    return vehicleClass == "1" ? 8 : vehicleClass == "2" ? 12 : 40;
}

// Made free by a promo code unless a way of paying is given, so one customer can hold any
// number of them.
std::string bookPath(const std::string& phone, long long manifest, const std::string& shelter,
                     int seat, const std::string& payNow = "", const std::string& method = "")
{
    // The promo code depends on the method alone. With both defaults the booking is free; "1" and
    // "2" ask for an ATM transfer now; "0" and "0" mean paying later, and get no promo code
    // because "0" is not empty.
    return withQuery("/mobile/manifest/book", {{"phone", phone},
                                               {"manifestId", std::to_string(manifest)},
                                               {"shelterDepartureId", shelter},
                                               {"seat", std::to_string(seat)},
                                               {"payNow", payNow},
                                               {"paymentMethod", method},
                                               {"promoCode", method.empty() ? "GRATIS" : ""}});
}

// Replaces a file that is already there. A path that cannot be opened leaves the stream failed, so
// the result is false.
bool write(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    return static_cast<bool>(out);
}

int prepare(const std::string& outDir)
{
    // One customer lists bookings and another books, so the paths written for the booker do not
    // lengthen the list that is being read.
    httplib::Client client("127.0.0.1", port);
    const std::string lister = "081200000001"; // the demo customer
    const std::string listerToken = token(client, lister);
    const std::string booker = "081290000001";
    const std::string bookerToken = newCustomer(client, booker);
    if (listerToken.empty() || bookerToken.empty()) {
        std::cerr << "bench: cannot sign in the bench customers\n";
        return 1;
    }
    const auto all = routes(client, listerToken);
    if (all.size() < 3) {
        std::cerr << "bench: the trip picker found too few routes\n";
        return 1;
    }
    // The listed customer holds a handful of bookings, as a real one would: the six of the
    // demo data and one more.
    std::string picker = schedulePath(all.front(), 3);
    // One booking path per line. The paths are only written down here; the seats stay free until a
    // script sends them.
    std::string books;
    size_t count = 0;
    int listed = 0;
    // Covers days 1 to 13 of every route.
    for (int day = 1; day < 14; ++day) {
        for (const auto& r : all) {
            const json schedule = post(client, schedulePath(r, day), listerToken);
            for (const auto& m : schedule.value("manifests", json::array())) {
                // Only departures whose status is true are open for booking.
                if (!m.value("status", false))
                    continue;
                const long long id = m["id"].get<long long>();
                int first = 1;
                // The first open departure gives seat 1 to the lister, so its paths start at seat
                // 2. On an 8-seat vehicle that leaves 7 paths there and 8 for each later
                // departure.
                if (listed < 1) {
                    post(client, bookPath(lister, id, r.shelter, 1), listerToken);
                    ++listed;
                    first = 2;
                }
                // The count goes up together with the seat, so it equals the number of lines in
                // the file.
                for (int seat = first; seat <= seatsOf(r.vehicleClass); ++seat, ++count)
                    books += bookPath(booker, id, r.shelter, seat) + "\n";
            }
        }
    }
    // The writes stop at the first one that fails, and the command then exits with 1.
    const bool ok =
        write(outDir + "/lister.token", listerToken) &&
        write(outDir + "/booker.token", bookerToken) && write(outDir + "/picker.path", picker) &&
        write(outDir + "/list.path", withQuery("/mobile/customer/booking", {{"phone", lister}})) &&
        write(outDir + "/book.paths", books);
    std::cout << "prepared " << count << " free seats on " << all.size() << " routes\n";
    return ok ? 0 : 1;
}

// The demo customer's history for the app's booking list, up to COUNT bookings with those
// it holds: one-seat bookings, all but one on days 1 to 12: three waiting for an ATM
// transfer, two cancelled, the rest made free (listed as paid); and on day 13 one paid by
// ATM transfer, which can be refunded and comes first in the paid list.
int seed(int count)
{
    httplib::Client client("127.0.0.1", port);
    const std::string& phone = demoPhone;
    const std::string t = demoToken(client);
    if (t.empty())
        return 1;
    const json held = post(client, withQuery("/mobile/customer/booking", {{"phone", phone}}), t);
    // What is still to be made. With COUNT at 50 and 6 bookings held this is 44: 43 from the loop
    // below and one refundable booking on day 13.
    const int target = count - static_cast<int>(held.value("bookingId", json::array()).size());
    const auto all = routes(client, t);
    // Paid by ATM transfer where the route takes payment now, else paid later.
    const auto unpaid = [&](long long manifest, const Route& r) {
        // Asking for payment now may be refused on a route; a reply without a bookingId leads to a
        // second try that pays later. The caller must still check the reply, as that try can fail
        // too.
        json reply = post(client, bookPath(phone, manifest, r.shelter, 1, "1", "2"), t);
        if (!reply.is_object() || !reply.contains("bookingId"))
            reply = post(client, bookPath(phone, manifest, r.shelter, 1, "0", "0"), t);
        return reply;
    };
    int made = 0, pending = 0, cancelled = 0;
    // Stops one short of the target to leave room for the refundable booking.
    for (int day = 1; day <= 12 && made < target - 1; ++day) {
        for (const auto& r : all) {
            const json schedule = post(client, schedulePath(r, day), t);
            for (const auto& m : schedule.value("manifests", json::array())) {
                // The day's remaining departures are still walked once enough are made, but
                // nothing more is booked on them.
                if (!m.value("status", false) || made == target - 1)
                    continue;
                const long long id = m["id"].get<long long>();
                // The first five successes are unpaid bookings: 1 to 3 stay pending, 4 and 5 are
                // cancelled. From the sixth on they are made free.
                if (pending < 3 || cancelled < 2) {
                    const json reply = unpaid(id, r);
                    // A refused booking changes no counter, so the next departure takes its place.
                    if (!reply.is_object() || !reply.contains("bookingId"))
                        continue;
                    if (pending < 3) {
                        ++pending;
                    } else {
                        post(client,
                             withQuery("/mobile/manifest/cancel",
                                       {{"bookingId",
                                         std::to_string(reply["bookingId"].get<long long>())}}),
                             t);
                        ++cancelled;
                    }
                    ++made;
                } else if (post(client, bookPath(phone, id, r.shelter, 1), t)
                               .contains("bookingId")) {
                    ++made;
                }
            }
        }
    }
    // Day 13 lies outside the loop above, so this booking does not compete with the ones just
    // made. Departures are tried in turn until one has been booked and paid.
    bool refundable = false;
    for (const auto& r : all) {
        const json schedule = post(client, schedulePath(r, 13), t);
        for (const auto& m : schedule.value("manifests", json::array())) {
            if (refundable || !m.value("status", false))
                continue;
            const json reply =
                post(client, bookPath(phone, m["id"].get<long long>(), r.shelter, 1, "1", "2"), t);
            // The token names the receipt page, so without one there is nothing to pay at.
            if (!reply.is_object() || reply.value("token", "").empty())
                continue;
            const auto paid = client.Post(
                ("/receipt/payment/" + reply["token"].get<std::string>() + "/pay").c_str());
            // The receipt page answers a payment with a redirect, status 303; any other status
            // counts as not paid.
            refundable = paid && paid->status == 303;
        }
    }
    made += refundable ? 1 : 0;
    // count - target is the number held at the start, so the second figure is the customer's
    // total: 6 + 44 = 50.
    std::cout << "seeded " << made << " bookings, " << count - target + made << " in all\n";
    // Succeeds only when the exact number was made and one of them is refundable. A customer who
    // already holds COUNT or more bookings leads to exit code 1.
    return made == target && refundable ? 0 : 1;
}

// Paid by ATM transfer at the receipt page, as a customer would pay it.
int paid(int daysAhead)
{
    httplib::Client client("127.0.0.1", port);
    const std::string& phone = demoPhone;
    const std::string t = demoToken(client);
    if (t.empty())
        return 1;
    // Stays empty when no route has this description, which is reported below instead of booking
    // some other route.
    std::optional<Route> minibus;
    for (const auto& r : routes(client, t))
        if (r.description == "Blok M - Pasteur")
            minibus = r;
    if (!minibus) {
        std::cerr << "bench: no Blok M - Pasteur route\n";
        return 1;
    }
    // Each open departure overwrites the one before, so the last in the reply remains. Zero means
    // that none was open.
    long long manifest = 0;
    for (const auto& m :
         post(client, schedulePath(*minibus, daysAhead), t).value("manifests", json::array()))
        if (m.value("status", false))
            manifest = m["id"].get<long long>();
    // A set of the seat numbers already booked on this departure, as the picker reports them once
    // a manifestId is added.
    std::set<long long> taken;
    const json seats = post(
        client, schedulePath(*minibus, daysAhead) + "&manifestId=" + std::to_string(manifest), t);
    for (const auto& s : seats.value("bookingSeats", json::array()))
        taken.insert(s["seatNumber"].get<long long>());
    // Takes the two lowest free seats: with 1 and 3 taken these are 2 and 4.
    std::vector<long long> free;
    for (long long seat = 1; seat <= seatsOf(minibus->vehicleClass) && free.size() < 2; ++seat)
        if (!taken.contains(seat))
            free.push_back(seat);
    // One check covers both a day without open departures and a departure with fewer than two
    // seats left; free[0] and free[1] below rely on it.
    if (manifest == 0 || free.size() < 2) {
        std::cerr << "bench: no departure with two free seats\n";
        return 1;
    }
    // Both seats go into one booking as a comma-separated list, such as "2,4". The method is
    // named, so no promo code is sent and there is a real amount to pay.
    const json booked =
        post(client,
             withQuery("/mobile/manifest/book",
                       {{"phone", phone},
                        {"manifestId", std::to_string(manifest)},
                        {"shelterDepartureId", minibus->shelter},
                        {"seat", std::to_string(free[0]) + "," + std::to_string(free[1])},
                        {"payNow", "1"},
                        {"paymentMethod", "2"},
                        {"promoCode", ""}}),
             t);
    // The token is needed for the payment that follows; the server's reply is printed to show why
    // there is none.
    if (!booked.is_object() || booked.value("token", "").empty()) {
        std::cerr << "bench: the booking was refused: " << booked.dump() << "\n";
        return 1;
    }
    const auto pay =
        client.Post(("/receipt/payment/" + booked["token"].get<std::string>() + "/pay").c_str());
    if (!pay || pay->status != 303) {
        std::cerr << "bench: the booking could not be paid\n";
        return 1;
    }
    const long long id = booked["bookingId"].get<long long>();
    // The list is read back because the time has to be printed just as the list shows it. Its
    // fields are parallel: entry i of bookingTime belongs to entry i of bookingId.
    const json list = post(client, withQuery("/mobile/customer/booking", {{"phone", phone}}), t);
    const json ids = list.value("bookingId", json::array());
    const json times = list.value("bookingTime", json::array());
    // Bounded by the shorter of the two lists, so a missing time is never read.
    for (size_t i = 0; i < ids.size() && i < times.size(); ++i)
        if (ids[i] == id) {
            std::cout << id << " " << times[i].get<std::string>() << "\n";
            return 0;
        }
    std::cerr << "bench: the paid booking is not in the list\n";
    return 1;
}

int contend(int clients)
{
    httplib::Client setup("127.0.0.1", port);
    std::vector<std::string> phones, tokens;
    for (int i = 0; i < clients; ++i) {
        // The numbers run from 081295010000 upwards, so each client is a customer of its own with
        // its own token.
        const std::string phone = "0812950" + std::to_string(10000 + i);
        const std::string t = newCustomer(setup, phone);
        if (t.empty()) {
            std::cerr << "bench: cannot register customer " << phone << "\n";
            return 1;
        }
        phones.push_back(phone);
        tokens.push_back(t);
    }
    // One open departure that nobody has booked yet: day 12 of the first route.
    const auto all = routes(setup, tokens.front());
    const Route& route = all.front();
    const json schedule = post(setup, schedulePath(route, 12), tokens.front());
    // Keeps the first open departure, unlike paid(), which keeps the last; zero again means none.
    long long manifest = 0;
    for (const auto& m : schedule.value("manifests", json::array()))
        if (m.value("status", false) && manifest == 0)
            manifest = m["id"].get<long long>();
    if (manifest == 0) {
        std::cerr << "bench: no open departure to race for\n";
        return 1;
    }
    // Each client pays later, so the winner's booking is an ordinary pending one.
    std::vector<std::string> paths;
    // The paths are built before the threads start, so that after the latch each thread has only
    // its request to send. All ask for seat 1 of the same departure.
    for (const auto& phone : phones)
        paths.push_back(
            withQuery("/mobile/manifest/book", {{"phone", phone},
                                                {"manifestId", std::to_string(manifest)},
                                                {"shelterDepartureId", route.shelter},
                                                {"seat", "1"},
                                                {"payNow", "0"},
                                                {"paymentMethod", "0"},
                                                {"promoCode", ""}}));

    // Every thread raises exactly one of these three, so they add up to the number of clients. The
    // mutex guards only the text of the first failure.
    std::atomic<int> booked{0}, refused{0}, failed{0};
    std::mutex failureMutex;
    std::string firstFailure;
    // The count must equal the number of threads: with more the latch would never open, with fewer
    // some threads would not be held back with the rest.
    std::latch start(clients);
    std::vector<std::thread> threads;
    for (int i = 0; i < clients; ++i) {
        // The index is captured by value because the loop variable moves on while the threads run.
        // The rest is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            // A client of its own per thread gives each request its own connection, so that they
            // reach the server side by side.
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(60, 0);
            client.set_connection_timeout(30, 0);
            start.arrive_and_wait();
            const auto res =
                client.Post(paths[static_cast<size_t>(i)].c_str(),
                            {{"Authorization", "Bearer " + tokens[static_cast<size_t>(i)]}}, "{}",
                            "application/json");
            // No answer becomes a discarded value, which is not an object and so ends up among the
            // failures.
            const json reply =
                res ? json::parse(res->body, nullptr, false) : json(json::value_t::discarded);
            // A refusal is also a 200 reply, only with an errorMessage in place of a bookingId.
            // Anything else, such as an error status or a timeout, is a failure and not a lost
            // race.
            if (res && res->status == 200 && reply.is_object() && reply.contains("bookingId")) {
                ++booked;
            } else if (res && res->status == 200 && reply.is_object() &&
                       reply.contains("errorMessage")) {
                ++refused;
            } else {
                ++failed;
                std::lock_guard lock(failureMutex);
                if (firstFailure.empty())
                    firstFailure = res ? std::to_string(res->status) + " " + res->body
                                       : "no answer: " + httplib::to_string(res.error());
            }
        });
    }
    // All threads must have ended before the counters and the first failure are read and before
    // the locals they refer to go away.
    for (auto& t : threads)
        t.join();
    // What the seat map says afterwards.
    const json seats =
        post(setup,
             withQuery("/mobile/manifest/picker", {{"shelterCityId", route.city},
                                                   {"shelterDepartureId", route.shelter},
                                                   {"routeId", route.id},
                                                   {"vehicleClassId", route.vehicleClass},
                                                   {"date", date(12)},
                                                   {"manifestId", std::to_string(manifest)}}),
             tokens.front());
    // Each entry for seat 1 adds one, so a seat listed twice shows as 2.
    int held = 0;
    for (const auto& s : seats.value("bookingSeats", json::array()))
        held += s["seatNumber"] == 1;
    std::printf(
        "contention: %d clients, %d booked, %d refused, %d failed; seat 1 held %d time(s)\n",
        clients, booked.load(), refused.load(), failed.load(), held);
    if (!firstFailure.empty())
        std::printf("first failure: %s\n", firstFailure.c_str());
    // The replies and the seat map must agree: with 8 clients that is 1 booked, 7 refused and seat
    // 1 held once. A failed request leaves fewer refusals, so the run does not pass.
    return booked == 1 && refused == clients - 1 && held == 1 ? 0 : 1;
}

bool loadSettings(const std::string& path)
{
    std::ifstream in(path);
    // A file that is missing or is not JSON gives a discarded value here rather than an exception,
    // and is turned down by the next test.
    const json s = json::parse(in, nullptr, false);
    if (!s.is_object())
        return false;
    settings = {s.value("clientId", ""), s.value("clientSecret", ""),
                s.value("servicePhoneNumber", "")};
    // Only the client id is required; the other two settings may be left empty.
    return !settings.clientId.empty();
}

} // namespace

int main(int argc, char** argv)
{
    // Every command takes exactly three arguments, which with the program name makes five.
    if (argc != 5) {
        std::cerr << "usage: bench_server_client prepare PORT SETTINGS OUTDIR\n"
                     "       bench_server_client contend PORT SETTINGS CLIENTS\n"
                     "       bench_server_client seed PORT SETTINGS COUNT\n"
                     "       bench_server_client paid PORT SETTINGS DAYS\n";
        return 2;
    }
    const std::string command = argv[1];
    port = std::atoi(argv[2]);
    // A port that is not a number reads as 0 and is refused here. The settings are loaded before
    // any command runs, because token() needs them.
    if (port <= 0 || !loadSettings(argv[3])) {
        std::cerr << "bench: bad port or settings file\n";
        return 2;
    }
    if (command == "prepare")
        return prepare(argv[4]);
    if (command == "seed")
        return seed(std::atoi(argv[4]));
    if (command == "paid")
        return paid(std::atoi(argv[4]));
    // A race needs at least two customers, so 1, 0 or text that is not a number becomes 2.
    if (command == "contend")
        return contend(std::max(2, std::atoi(argv[4])));
    std::cerr << "bench: unknown command " << command << "\n";
    // 2 stands for a wrong call, as in the checks above, while a command that ran and failed exits
    // with 1.
    return 2;
}
