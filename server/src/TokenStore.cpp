/*
 * Issues random bearer tokens and finds their grants again by hashing the token presented, since
 * the table holds only digests.
 */
#include "TokenStore.h"

#include "Crypto.h"
#include "Database.h"
#include "Transaction.h"

std::string TokenStore::issue(Database& db, const std::string& phone, std::int64_t now,
                              std::int64_t ttl)
{
    const std::string token = Crypto::randomHex(32);
    Transaction tx(db);
    // Each issue also clears the expired rows, in the same transaction as its insert.
    db.prepare("DELETE FROM access_token WHERE expires_at <= ?").bindAll(now).run();
    db.prepare("INSERT INTO access_token (token_hash, phone, expires_at) VALUES (?, ?, ?)")
        .bindAll(Crypto::sha256Hex(token), phone, now + ttl)
        .run();
    tx.commit();
    return token;
}

std::optional<TokenStore::Grant> TokenStore::lookup(Database& db, const std::string& token,
                                                    std::int64_t now)
{
    // An issued token is 32 random bytes in hex, so 64 characters; other lengths are refused
    // without hashing or a query.
    if (token.size() != 64)
        return std::nullopt;
    auto st = db.prepare(
        "SELECT phone, expires_at FROM access_token WHERE token_hash = ? AND expires_at > ?");
    st.bindAll(Crypto::sha256Hex(token), now);
    if (!st.step())
        return std::nullopt;
    return Grant{st.text(0), st.integer(1)};
}
