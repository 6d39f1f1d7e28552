#pragma once

#include <cstdint>
#include <string>

// A moment as the app can read it without knowing the trip zone: "2026-12-26T19:30:00+07:00".
class Iso8601
{
public:
    static std::string local(std::int64_t epochSeconds);
};
