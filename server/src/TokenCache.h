#pragma once

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

class Database;

// The tokens seen lately and whom they were granted for, so that a request seldom needs the
// database to know its caller. Expiry is checked on every use; a token the database no
// longer holds must be forgotten here by whoever removes it.
class TokenCache
{
public:
    // The phone number the token was granted for, while it is valid.
    std::optional<std::string> resolve(Database& db, const std::string& token, std::int64_t now);
    // After the tokens of this phone number were removed from the database.
    void forget(const std::string& phone);

private:
    struct Entry
    {
        std::string phone;
        std::int64_t expiresAt = 0;
    };
    static constexpr size_t kMaxEntries = 65536;

    std::shared_mutex mutex_;
    std::unordered_map<std::string, Entry> entries_;
    // Counts the forgets: a lookup that raced one must not bring back what it removed.
    std::uint64_t generation_ = 0;
};
