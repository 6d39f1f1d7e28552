#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What a stored or echoed text may hold. Pure functions of their input, with no state and
// no I/O, so that they can be called from anywhere, a fuzz harness included.
class TextRules
{
public:
    enum class Problem { None, NotUtf8, ControlCharacter, TooLong };

    // Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing
    // above U+10FFFF, no sequence cut short.
    static bool isStrictUtf8(std::string_view text);
    // C0 controls (line breaks and tabs too) and DEL.
    static bool hasControlCharacter(std::string_view text);
    // Strict UTF-8 without control characters.
    static bool isCleanUtf8(std::string_view text);
    // Characters (code points) of a text that is strict UTF-8.
    static size_t characterCount(std::string_view text);
    // Why a field's text may not be stored, or Problem::None.
    static Problem problemOf(std::string_view text, size_t maxCharacters);

    static bool isDigits(std::string_view text);
    static bool isPhoneNumber(std::string_view text);
    static bool isEmail(std::string_view text);
    // Empty or blanks only.
    static bool isBlank(std::string_view text);
    // An account number as people type it, with the blanks and dashes between groups dropped.
    static std::string withoutGroupSeparators(std::string_view typed);
};
