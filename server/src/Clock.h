#pragma once

#include <atomic>
#include <cstdint>

// Server time in seconds since the epoch. In development it can be moved forward, so
// expiry of tokens, codes and payment deadlines is tested without waiting.
class Clock
{
public:
    std::int64_t now() const;
    void advance(std::int64_t seconds) { offset_ += seconds; }
    std::int64_t offset() const { return offset_; }

private:
    std::atomic<std::int64_t> offset_{0};
};
