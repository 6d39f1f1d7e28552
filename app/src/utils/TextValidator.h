#pragma once

#include <QString>

namespace utils {

class TextValidator
{
public:
    // True when an address of lower-case name characters, "@", a lower-case
    // host, "." and two to four lower-case letters appears anywhere in `text`.
    // Deliberately unanchored and lower-case only: registration has always
    // accepted exactly this.
    static bool email(const QString& text);
};

} // namespace utils
