/*
 * Appends JSON pieces to a string the caller owns, each call returning the writer so that calls
 * chain. No method tracks nesting, so commas and brackets have to come from the caller through
 * raw().
 */
#include "JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

JsonText& JsonText::raw(std::string_view text)
{
    out_.append(text);
    return *this;
}

JsonText& JsonText::key(std::string_view name)
{
    out_ += '"';
    out_.append(name);
    out_.append("\":");
    return *this;
}

JsonText& JsonText::string(std::string_view value)
{
    // Printable ASCII without a quote or backslash is copied as it is; anything else takes the
    // slower way through a json value.
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\';
    });
    if (plain) {
        out_ += '"';
        out_.append(value);
        out_ += '"';
        return *this;
    }
    // Escapes and broken UTF-8 exactly as the document writer treats them.
    out_.append(nlohmann::json(std::string(value))
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return *this;
}

JsonText& JsonText::number(std::int64_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
}

JsonText& JsonText::boolean(bool value)
{
    out_.append(value ? "true" : "false");
    return *this;
}
