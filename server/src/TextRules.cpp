/*
 * Checks and counts text byte by byte, without locale or allocation except for the one function
 * that returns a string. problemOf() combines the checks for a field, and the phone and e-mail
 * rules test the form only.
 */
#include "TextRules.h"

#include <algorithm>

bool TextRules::isStrictUtf8(std::string_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        unsigned min = 0;
        // The lead byte gives the length and the top bits; each continuation byte adds six. E2 82
        // AC goes 0x2, 0x82, 0x20AC.
        unsigned code = c;
        if (c >= 0xf0 && c <= 0xf4) {
            length = 4;
            code = c & 0x07;
            min = 0x10000;
        } else if (c >= 0xe0 && c <= 0xef) {
            length = 3;
            code = c & 0x0f;
            min = 0x800;
        } else if (c >= 0xc2 && c <= 0xdf) {
            length = 2;
            code = c & 0x1f;
            min = 0x80;
        } else if (c >= 0x80) {
            // Continuation bytes, the overlong leads C0 and C1, and F5 to FF.
            return false;
        }
        // Keeps the reads of text[i + k] below inside the text.
        if (i + length > text.size())
            return false;
        for (size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (cc & 0x3f);
        }
        // `min` catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800. F4 90 80 80 gives
        // 0x110000 and is too high.
        if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

bool TextRules::hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for controls without
        // this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

bool TextRules::isCleanUtf8(std::string_view text)
{
    return isStrictUtf8(text) && !hasControlCharacter(text);
}

TextRules::Problem TextRules::problemOf(std::string_view text, size_t maxCharacters)
{
    // Must come first, since characterCount() relies on well-formed text.
    if (!isStrictUtf8(text))
        return Problem::NotUtf8;
    if (hasControlCharacter(text))
        return Problem::ControlCharacter;
    if (characterCount(text) > maxCharacters)
        return Problem::TooLong;
    return Problem::None;
}

size_t TextRules::characterCount(std::string_view text)
{
    // Counts the bytes that are not continuations, so C3 A9 is one character.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

bool TextRules::isDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool TextRules::isPhoneNumber(std::string_view text)
{
    // One plus sign is optional and not counted among the 8 to 15 digits.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return text.size() >= 8 && text.size() <= 15 && isDigits(text);
}

bool TextRules::isEmail(std::string_view text)
{
    const size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at != text.rfind('@') || text.size() > 254)
        return false;
    const std::string_view domain = text.substr(at + 1);
    const size_t dot = domain.find('.');
    const bool blanks = text.find(' ') != std::string_view::npos;
    return !blanks && dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size();
}

bool TextRules::isBlank(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string TextRules::withoutGroupSeparators(std::string_view typed)
{
    std::string digits;
    // Other characters stay, so the result still needs a digit check.
    for (const char c : typed)
        if (c != ' ' && c != '-')
            digits.push_back(c);
    return digits;
}
