#pragma once

#include <cstdint>
#include <optional>
#include <string>

class Database;

// Bearer tokens: random, handed out once, kept only as SHA-256 digests.
class TokenStore
{
public:
    static std::string issue(Database& db, const std::string& phone, std::int64_t now,
                             std::int64_t ttl);
    struct Grant
    {
        std::string phone;
        std::int64_t expiresAt = 0;
    };
    // Whom the token was granted for and until when, while it is valid.
    static std::optional<Grant> lookup(Database& db, const std::string& token, std::int64_t now);
};
