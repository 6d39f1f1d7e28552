// money(n) against its rule: the shortest decimal text that reads back as n,
// never in exponent form, the whole part grouped by three with ",", a
// one-digit fraction padded to two, "-" in front of negative amounts.
#include "utils/FormatText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The fewest significant digits that read back as `value` (> 0), by trying
// every precision of printf in turn.
std::string shortestDigits(double value)
{
    char buffer[64];
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    std::string digits;
    for (const char* c = buffer; *c && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            digits += *c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::string significant(const std::string& plain)
{
    std::string digits;
    for (char c : plain)
        if (c != '.')
            digits += c;
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits.empty() ? "0" : digits;
}

// The grouped whole part without its commas; aborts when the grouping is wrong.
std::string ungroup(const std::string& whole)
{
    std::string digits;
    size_t group = 0;
    bool first = true;
    for (size_t i = 0; i <= whole.size(); ++i) {
        if (i == whole.size() || whole[i] == ',') {
            if (group == 0 || group > 3 || (!first && group != 3))
                std::abort();
            first = false;
            group = 0;
            continue;
        }
        if (whole[i] < '0' || whole[i] > '9')
            std::abort();
        digits += whole[i];
        ++group;
    }
    if (digits.size() > 1 && digits[0] == '0')
        std::abort();
    if (digits.size() <= 3 && whole.find(',') != std::string::npos)
        std::abort();
    return digits;
}

void check(double value)
{
    const std::string text = utils::FormatText::money(value).toStdString();
    if (std::isnan(value)) {
        if (text != "NaN")
            std::abort();
        return;
    }
    if (std::isinf(value)) {
        if (text != (value < 0 ? "-Infinity" : "Infinity"))
            std::abort();
        return;
    }
    const bool negative = value < 0;
    if ((text[0] == '-') != negative)
        std::abort();
    const std::string body = text.substr(negative ? 1 : 0);
    const size_t point = body.find('.');
    const std::string whole = ungroup(body.substr(0, point));
    std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
    if (point != std::string::npos && fraction.size() < 2)
        std::abort(); // a one-digit fraction is padded
    const std::string plain = fraction.empty() ? whole : whole + "." + fraction;
    if (std::strtod(plain.c_str(), nullptr) != std::fabs(value))
        std::abort();
    // Never more digits than the shortest correctly rounded text needs (a
    // power of two may read back from a shorter text that is not the nearest).
    if (value != 0 && significant(plain).size() > shortestDigits(std::fabs(value)).size())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 9)
        return 0;
    if (data[0] & 1) {
        // A whole amount: exactly its decimal digits, grouped.
        int64_t whole;
        std::memcpy(&whole, data + 1, sizeof whole);
        whole %= int64_t(1) << 53; // every such integer is a double exactly
        std::string expected = std::to_string(whole < 0 ? -whole : whole);
        for (int i = int(expected.size()) - 3; i > 0; i -= 3)
            expected.insert(size_t(i), ",");
        if (whole < 0)
            expected.insert(0, "-");
        if (utils::FormatText::money(double(whole)).toStdString() != expected)
            std::abort();
        return 0;
    }
    double value;
    std::memcpy(&value, data + 1, sizeof value);
    check(value);
    return 0;
}
