/*
 * Groups the digits of the absolute amount in threes: 148500 gets its comma at index 3, where
 * three digits remain.
 */
#include "Money.h"

std::string Money::text(std::int64_t rupiah)
{
    const std::string digits = std::to_string(rupiah < 0 ? -rupiah : rupiah);
    std::string out = rupiah < 0 ? "IDR -" : "IDR ";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}
