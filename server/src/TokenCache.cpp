/*
 * Answers whose token a request carries from memory, asking TokenStore only when there is no entry
 * for it. Readers share the lock, the database lookup runs with no lock held, and storing or
 * forgetting takes it exclusively.
 */
#include "TokenCache.h"

#include "TokenStore.h"

#include <mutex>

std::optional<std::string> TokenCache::resolve(Database& db, const std::string& token,
                                               std::int64_t now)
{
    std::uint64_t generation = 0;
    {
        std::shared_lock lock(mutex_);
        const auto found = entries_.find(token);
        if (found != entries_.end()) {
            if (found->second.expiresAt > now)
                return found->second.phone;
            return std::nullopt;
        }
        generation = generation_;
    }
    auto grant = TokenStore::lookup(db, token, now);
    if (!grant)
        return std::nullopt;
    std::unique_lock lock(mutex_);
    // A forget ran during the lookup, so the grant may be gone by now: it answers this request but
    // is not kept.
    if (generation_ != generation)
        return grant->phone;
    if (entries_.size() >= kMaxEntries) {
        // Expired entries go first; only if 65536 live ones remain is the whole map dropped, to
        // refill from the database.
        std::erase_if(entries_, [now](const auto& entry) { return entry.second.expiresAt <= now; });
        if (entries_.size() >= kMaxEntries)
            entries_.clear();
    }
    entries_.emplace(token, Entry{grant->phone, grant->expiresAt});
    return std::move(grant->phone);
}

void TokenCache::forget(const std::string& phone)
{
    std::unique_lock lock(mutex_);
    std::erase_if(entries_, [&phone](const auto& entry) { return entry.second.phone == phone; });
    ++generation_;
}
