#pragma once

#include <optional>
#include <string>
#include <string_view>

// Randomness comes from OpenSSL's CSPRNG; secrets are kept only as SHA-256 digests.
class Crypto
{
public:
    static std::string randomHex(size_t bytes);
    static std::string randomDigits(size_t count);
    static std::string sha256Hex(std::string_view data);
    static bool equalsConstantTime(std::string_view a, std::string_view b);
    // URL-safe base64 without padding, as fits a QR code; decoding accepts only the form
    // that encoding gives, so one code has one spelling.
    static std::string base64Url(std::string_view bytes);
    static std::optional<std::string> fromBase64Url(std::string_view text);
    static std::string base64(std::string_view bytes);
};
