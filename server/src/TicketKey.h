#pragma once

#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

class Database;
struct evp_pkey_st;

// The Ed25519 key pair that signs tickets. It comes from a PEM file given at start, or
// lives in the database, made on the first start of a new one.
class TicketKey
{
public:
    // nullptr with a message in `error` when the file holds no Ed25519 private key.
    static std::unique_ptr<TicketKey> fromPemFile(const std::string& path, std::string& error);
    static std::unique_ptr<TicketKey> fromDatabase(Database& db);
    ~TicketKey();
    TicketKey(const TicketKey&) = delete;
    TicketKey& operator=(const TicketKey&) = delete;

    // 64 bytes. Ed25519 gives one signature per message: one signed before is handed out
    // again, so a ticket whose content stays the same is signed once.
    std::string sign(std::string_view message) const;
    bool verify(std::string_view message, std::string_view signature) const;
    std::string publicKey() const; // the raw 32 bytes

private:
    struct Deleter
    {
        void operator()(evp_pkey_st* key) const;
    };
    explicit TicketKey(evp_pkey_st* key) : key_(key) {}
    static std::unique_ptr<TicketKey> fromPem(const std::string& pem);
    std::string signAnew(std::string_view message) const;

    static constexpr size_t kMaxSigned = 65536;
    std::unique_ptr<evp_pkey_st, Deleter> key_;
    mutable std::shared_mutex signedMutex_;
    mutable std::unordered_map<std::string, std::string> signed_; // message to signature
};
