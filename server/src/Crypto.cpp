#include "Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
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
    std::vector<unsigned char> buffer(bytes);
    fillRandom(buffer.data(), buffer.size());
    return toHex(buffer.data(), buffer.size());
}

std::string Crypto::randomDigits(size_t count)
{
    std::string out;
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
    return CRYPTO_memcmp(da.data(), db.data(), da.size()) == 0;
}
