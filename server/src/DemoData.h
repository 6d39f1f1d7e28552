#pragma once

#include <cstdint>

class Database;

// The demo operator: cities, locations, routes, a rolling fortnight of departures, the
// reference lists and the demo customer's bookings. Loaded once into an empty database; departures
// are topped up on every start so a kept database never runs out of trips.
class DemoData
{
public:
    static constexpr int kDaysAhead = 14;
    // A new database also gets the demo customer's bookings, a pending one with this
    // payment time.
    static void loadIfEmpty(Database& db, std::int64_t now, std::int64_t paymentTtl);
    static void ensureDepartures(Database& db, std::int64_t now);

private:
    static void loadReferenceData(Database& db, std::int64_t now);
    // Rows added after the first demo data; a kept database gets them at its next start.
    static void topUpReferenceData(Database& db);
};
