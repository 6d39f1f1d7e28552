#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

class Database;

// The pay-now methods, with logo addresses on the caller's own origin.
class PayMethods
{
public:
    static nlohmann::json list(Database& db, const std::string& origin);
    static bool exists(Database& db, std::int64_t id);
};
