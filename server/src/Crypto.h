#pragma once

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
};
