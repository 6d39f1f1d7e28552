#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes JSON text straight into a buffer for replies too hot to build as a document first.
// What it writes is byte for byte what the document's dump() would give.
class JsonText
{
public:
    explicit JsonText(std::string& out) : out_(out) {}

    JsonText& raw(std::string_view text);
    JsonText& key(std::string_view name); // a name known to need no escapes, with its colon
    JsonText& string(std::string_view value);
    JsonText& number(std::int64_t value);
    JsonText& boolean(bool value);

private:
    std::string& out_;
};
