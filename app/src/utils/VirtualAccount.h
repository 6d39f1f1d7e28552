#pragma once

#include <QString>

namespace utils {

// A virtual-account number as the customer reads it out and as it is pasted
// into a bank app.
class VirtualAccount
{
public:
    // The digits in groups of four from the left, a blank between groups:
    // "1008 1000 0000 0000 42". Anything but digits is left out.
    static QString grouped(const QString& number);
    // The digits alone, for the clipboard: a bank app takes no blanks.
    static QString digits(const QString& number);
};

} // namespace utils
