/*
 * Reuses CivilTime's local text, swapping the character after the ten-character date for 'T'.
 */
#include "Iso8601.h"

#include "CivilTime.h"

std::string Iso8601::local(std::int64_t epochSeconds)
{
    static_assert(CivilTime::kZoneOffset == 7 * 3600, "the offset below names the trip zone");
    std::string text = CivilTime::localDateTime(epochSeconds);
    text[10] = 'T';
    return text + "+07:00";
}
