#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Trip times are wall-clock times in Western Indonesia (UTC+7, no daylight saving).
class CivilTime
{
public:
    static constexpr std::int64_t kZoneOffset = 7 * 3600;
    static constexpr std::int64_t kDay = 24 * 3600;

    // The calendar date of a day counted from 1970-01-01.
    static std::string dateOfDay(std::int64_t days); // "YYYY-MM-DD"

    // Accepts "2027-3-5" as well as "2027-03-05"; nullopt for anything else or no such day.
    static std::optional<std::int64_t> parseDate(std::string_view text);

    static std::int64_t localDay(std::int64_t epochSeconds);
    static std::int64_t epochOf(std::int64_t day, int minuteOfDay);
    static std::string localDateTime(std::int64_t epochSeconds); // "YYYY-MM-DD HH:MM:SS"
    static std::string clockText(int minuteOfDay);               // "HH:MM:SS"
};
