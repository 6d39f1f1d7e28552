/*
 * Formats whole rupiah amounts for display, with commas between thousands.
 */
#pragma once

#include <cstdint>
#include <string>

class Money
{
public:
    // "IDR 148,500"
    static std::string text(std::int64_t rupiah);
};
