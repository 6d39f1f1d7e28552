/*
 * Adds the offset moved by advance() to the system clock's seconds.
 */
#include "Clock.h"

#include <chrono>

std::int64_t Clock::now() const
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + offset_;
}
