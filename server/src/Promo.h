#pragma once

#include <cstdint>
#include <string>

class Database;

// A promo code applied to a fare.
struct Promo
{
    enum class State { Unknown, Expired, Valid };
    State state = State::Unknown;
    std::string code; // as stored (upper case)
    std::int64_t discount = 0;

    // The code as stored: upper case.
    static std::string normalized(const std::string& typed);
    static Promo apply(Database& db, const std::string& typed, std::int64_t total,
                       std::int64_t now);
};
