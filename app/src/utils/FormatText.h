#pragma once

#include <QString>

namespace utils {

class FormatText
{
public:
    // An amount as shown after "IDR ": the shortest decimal text that reads
    // back as the same double, never in exponent form, the whole part grouped
    // in thousands with ",", a one-digit fraction padded to two ("1,234.50").
    // Not a number gives "NaN"; infinities give "Infinity" and "-Infinity".
    static QString money(double value);
};

} // namespace utils
