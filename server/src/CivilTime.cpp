/*
 * Converts between epoch seconds, day numbers and printed dates and times with the std::chrono
 * calendar. Local times are held as if they were UTC: the zone offset is added when epoch seconds
 * come in and subtracted again in epochOf(). Day numbers are therefore local days, and must go
 * through epochOf() before they are compared with epoch seconds.
 */
#include "CivilTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace chrono = std::chrono;

namespace {

chrono::sys_days dayPoint(std::int64_t days)
{
    return chrono::sys_days(chrono::days(days));
}

std::int64_t dayNumber(chrono::sys_days day)
{
    return day.time_since_epoch().count();
}

} // namespace

std::string CivilTime::dateOfDay(std::int64_t days)
{
    const chrono::year_month_day date(dayPoint(days));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return buffer;
}

std::optional<std::int64_t> CivilTime::parseDate(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find('-', pos) : text.size();
        // The last part runs to the end of the text, so a third dash ends up inside it. The length
        // limits of 4, 2 and 2 keep each part well within an int.
        if (end == std::string_view::npos || end == pos || end - pos > (i == 0 ? 4 : 2))
            return std::nullopt;
        const auto* first = text.data() + pos;
        const auto* last = text.data() + end;
        const auto [ptr, ec] = std::from_chars(first, last, parts[i]);
        if (ec != std::errc() || ptr != last)
            return std::nullopt;
        pos = end + 1;
    }
    const int year = parts[0];
    // from_chars takes a minus sign, so "2027-03--5" arrives here with day -5 and must be refused
    // before the casts to unsigned.
    if (year < 2000 || year > 2999 || parts[1] < 1 || parts[2] < 1)
        return std::nullopt;
    // ok() rejects 31 April and 29 February outside leap years.
    const chrono::year_month_day date(chrono::year(year),
                                      chrono::month(static_cast<unsigned>(parts[1])),
                                      chrono::day(static_cast<unsigned>(parts[2])));
    if (!date.ok())
        return std::nullopt;
    return dayNumber(date);
}

std::int64_t CivilTime::localDay(std::int64_t epochSeconds)
{
    const chrono::sys_seconds local(chrono::seconds(epochSeconds + kZoneOffset));
    // Rounds down, also before 1970. For example 61200, which is 17:00 UTC on day 0, becomes 86400
    // with the offset and so gives day 1.
    return dayNumber(chrono::floor<chrono::days>(local));
}

std::int64_t CivilTime::epochOf(std::int64_t day, int minuteOfDay)
{
    // Day 1 at minute 0 is 86400 - 25200 = 61200. A minute of 1440 or more runs on into the next
    // day.
    const chrono::sys_seconds local = dayPoint(day) + chrono::minutes(minuteOfDay);
    return local.time_since_epoch().count() - kZoneOffset;
}

std::string CivilTime::localDateTime(std::int64_t epochSeconds)
{
    const chrono::sys_seconds local(chrono::seconds(epochSeconds + kZoneOffset));
    const chrono::sys_days day = chrono::floor<chrono::days>(local);
    const chrono::hh_mm_ss clock(local - day);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return dateOfDay(dayNumber(day)) + buffer;
}

std::string CivilTime::clockText(int minuteOfDay)
{
    // Minute 485 gives "08:05:00". Hours do not wrap at midnight: minute 1500 gives "25:00:00".
    const chrono::hh_mm_ss clock{chrono::minutes(minuteOfDay)};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:00", static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()));
    return buffer;
}
