#include "CivilTime.h"

#include <charconv>
#include <cstdio>

std::int64_t CivilTime::daysFromCivil(int year, unsigned month, unsigned day)
{
    // Howard Hinnant's days_from_civil.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

std::string CivilTime::dateOfDay(std::int64_t days)
{
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02u", static_cast<long long>(year), month,
                  day);
    return buffer;
}

std::optional<std::int64_t> CivilTime::parseDate(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t end = i < 2 ? text.find('-', pos) : text.size();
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
    const int month = parts[1];
    const int day = parts[2];
    if (year < 2000 || year > 2999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::int64_t days =
        daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Reject 31 April and friends: the day must come back as the same date.
    char expected[48];
    std::snprintf(expected, sizeof expected, "%04d-%02d-%02d", year, month, day);
    if (dateOfDay(days) != expected)
        return std::nullopt;
    return days;
}

std::int64_t CivilTime::localDay(std::int64_t epochSeconds)
{
    const std::int64_t local = epochSeconds + kZoneOffset;
    return (local >= 0 ? local : local - kDay + 1) / kDay;
}

std::int64_t CivilTime::epochOf(std::int64_t day, int minuteOfDay)
{
    return day * kDay + minuteOfDay * 60 - kZoneOffset;
}

std::string CivilTime::localDateTime(std::int64_t epochSeconds)
{
    const std::int64_t day = localDay(epochSeconds);
    const std::int64_t secondOfDay = epochSeconds + kZoneOffset - day * kDay;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, " %02d:%02d:%02d", static_cast<int>(secondOfDay / 3600),
                  static_cast<int>(secondOfDay / 60 % 60), static_cast<int>(secondOfDay % 60));
    return dateOfDay(day) + buffer;
}

std::string CivilTime::clockText(int minuteOfDay)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:00", minuteOfDay / 60, minuteOfDay % 60);
    return buffer;
}
