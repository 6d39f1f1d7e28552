#pragma once

#include "platform/Language.h"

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
    // An amount of rupiah in the language's own form: "IDR 270,000" in
    // English (the prefix then money()), "Rp270.000" in Indonesian (grouped
    // with ".", the fraction after ","). Only for showing: amounts sent to the
    // server keep their own form.
    static QString amount(double value, platform::Language::Code language);
};

} // namespace utils
