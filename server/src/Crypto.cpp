/*
 * Wraps OpenSSL for random values, SHA-256 and comparison, and does its own hex and base64 coding.
 * Random bytes come through fillRandom(), which throws on failure, so callers do not go on with an
 * unfilled buffer. Both base64 forms share encode() and differ in alphabet and padding;
 * fromBase64Url() reverses the URL form alone.
 */
#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

std::string toHex(const unsigned char* data, size_t size)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0f]);
    }
    return out;
}

void fillRandom(unsigned char* data, size_t size)
{
    if (RAND_bytes(data, static_cast<int>(size)) != 1)
        throw std::runtime_error("no randomness available");
}

} // namespace

std::string Crypto::randomHex(size_t bytes)
{
    // The size counts random bytes, and the text is twice as long: 16 bytes give 32 characters.
    std::vector<unsigned char> buffer(bytes);
    fillRandom(buffer.data(), buffer.size());
    return toHex(buffer.data(), buffer.size());
}

std::string Crypto::randomDigits(size_t count)
{
    std::string out;
    // Bytes from 250 to 255 are thrown away and drawn again, so this can take more rounds than
    // there are digits.
    while (out.size() < count) {
        unsigned char byte = 0;
        fillRandom(&byte, 1);
        if (byte < 250) // 250 is a multiple of 10, so every digit is equally likely
            out.push_back(static_cast<char>('0' + byte % 10));
    }
    return out;
}

std::string Crypto::sha256Hex(std::string_view data)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("digest failed");
    return toHex(digest.data(), size);
}

bool Crypto::equalsConstantTime(std::string_view a, std::string_view b)
{
    // Compare digests so the time taken says nothing about the length or the prefix.
    const std::string da = sha256Hex(a);
    const std::string db = sha256Hex(b);
    // Both digests are 64 hex characters whatever the inputs, so one length fits both.
    return CRYPTO_memcmp(da.data(), db.data(), da.size()) == 0;
}

namespace {

constexpr char kUrlAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encode(std::string_view bytes, const char* alphabet, bool pad)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        std::uint32_t chunk = 0;
        for (size_t k = 0; k < 3; ++k)
            chunk = chunk << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 characters, with missing bytes taken as zero. The single
        // byte "M" (0x4D) gives the indexes 19 and 16, so "TQ", and "==" when padded.
        for (size_t k = 0; k < n + 1; ++k)
            out.push_back(alphabet[chunk >> (18 - 6 * k) & 63]);
        if (pad)
            out.append(3 - n, '=');
    }
    return out;
}

} // namespace

std::string Crypto::base64Url(std::string_view bytes)
{
    return encode(bytes, kUrlAlphabet, false);
}

std::string Crypto::base64(std::string_view bytes)
{
    return encode(bytes, kAlphabet, true);
}

std::optional<std::string> Crypto::fromBase64Url(std::string_view text)
{
    // One character beyond a full group carries 6 bits, too few for a byte, so encoding cannot end
    // that way.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string out;
    std::uint32_t chunk = 0;
    int bits = 0;
    for (const char c : text) {
        // strchr also matches the alphabet's closing zero byte, so a zero character has to be
        // ruled out first.
        const char* at = c == 0 ? nullptr : std::strchr(kUrlAlphabet, c);
        if (!at)
            return std::nullopt;
        chunk = chunk << 6 | static_cast<std::uint32_t>(at - kUrlAlphabet);
        bits += 6;
        // Bytes already written stay in the upper bits of chunk and do no harm, as just the low
        // ones are read. "TQ" gives 1232: 1232 >> 4 is 77, "M", and the four left-over bits are
        // zero. "TR" leaves a 1 there and is refused.
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>(chunk >> bits & 0xff));
        }
    }
    // Left-over bits must be zero, or two spellings would decode to the same bytes.
    if ((chunk & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    return out;
}
