#pragma once

#include <string_view>

// What a stored or echoed text may hold.
class TextRules
{
public:
    static bool isCleanUtf8(std::string_view text);
    static size_t characterCount(std::string_view text);
    static bool isDigits(std::string_view text);
    static bool isPhoneNumber(std::string_view text);
    static bool isEmail(std::string_view text);
};
