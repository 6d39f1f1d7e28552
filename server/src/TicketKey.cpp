/*
 * Loads or makes the Ed25519 key, then signs and verifies with it through OpenSSL. Both sources
 * pass through fromPem(), which accepts no other key type. sign() may be called from several
 * threads and shares a map of earlier signatures, guarded by signedMutex_; signAnew() and verify()
 * do not touch that map.
 */
#include "TicketKey.h"

#include "Database.h"
#include "Transaction.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace {

struct BioDeleter
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Bio = std::unique_ptr<BIO, BioDeleter>;

struct MdContextDeleter
{
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using MdContext = std::unique_ptr<EVP_MD_CTX, MdContextDeleter>;

std::string pemOf(EVP_PKEY* key)
{
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        throw std::runtime_error("cannot write the ticket key");
    // The pointer leads into the BIO's own memory, so the text is copied before `bio` frees it.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(size));
}

} // namespace

void TicketKey::Deleter::operator()(evp_pkey_st* key) const
{
    EVP_PKEY_free(key);
}

TicketKey::~TicketKey() = default;

std::unique_ptr<TicketKey> TicketKey::fromPem(const std::string& pem)
{
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio)
        return nullptr;
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
    if (!key)
        return nullptr;
    // Ownership is taken before the type check, so a key of another kind is freed on the way out.
    std::unique_ptr<TicketKey> result(new TicketKey(key));
    if (EVP_PKEY_get_id(key) != EVP_PKEY_ED25519)
        return nullptr;
    return result;
}

std::unique_ptr<TicketKey> TicketKey::fromPemFile(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    std::stringstream pem;
    pem << in.rdbuf();
    // A file that cannot be opened and one with unusable content end in the same message.
    auto key = in ? fromPem(pem.str()) : nullptr;
    if (!key)
        error = "the ticket key file holds no Ed25519 private key in PEM form";
    return key;
}

std::unique_ptr<TicketKey> TicketKey::fromDatabase(Database& db)
{
    // Looking up and inserting share one transaction. The path that finds a stored key has written
    // nothing and returns without a commit.
    Transaction tx(db);
    auto stored = db.prepare("SELECT private_pem FROM ticket_key WHERE id = 1");
    if (stored.step()) {
        auto key = fromPem(stored.text(0));
        // An unreadable key is an error, not a reason to make a new one: tickets signed with the
        // old key would no longer verify.
        if (!key)
            throw std::runtime_error("the database holds an unreadable ticket key");
        return key;
    }
    EVP_PKEY* made = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!made)
        throw std::runtime_error("cannot make a ticket key");
    // Owns the key from here on, so it is freed if the insert or the commit throws.
    std::unique_ptr<TicketKey> key(new TicketKey(made));
    db.prepare("INSERT INTO ticket_key (id, private_pem) VALUES (1, ?)").bindAll(pemOf(made)).run();
    tx.commit();
    return key;
}

std::string TicketKey::sign(std::string_view message) const
{
    const std::string key(message);
    {
        // Readers share the lock, and it is released before signing, so signing holds up nobody.
        // Two threads may then sign the same message at once; both get the same bytes and
        // emplace() keeps the first.
        std::shared_lock lock(signedMutex_);
        const auto found = signed_.find(key);
        if (found != signed_.end())
            return found->second;
    }
    std::string signature = signAnew(message);
    std::unique_lock lock(signedMutex_);
    // Dropping everything at 65536 entries bounds the memory. It costs only signing again, as the
    // map holds nothing that cannot be recomputed.
    if (signed_.size() >= kMaxSigned)
        signed_.clear();
    signed_.emplace(key, signature);
    return signature;
}

std::string TicketKey::signAnew(std::string_view message) const
{
    MdContext ctx(EVP_MD_CTX_new());
    std::string signature(64, '\0');
    size_t size = signature.size();
    // No digest is named because Ed25519 hashes the message itself and takes it whole in one call.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1 ||
        size != 64)
        throw std::runtime_error("cannot sign a ticket");
    return signature;
}

bool TicketKey::verify(std::string_view message, std::string_view signature) const
{
    MdContext ctx(EVP_MD_CTX_new());
    // OpenSSL reports failure as zero or a negative number, so only a result of exactly 1 counts
    // as valid.
    return ctx && signature.size() == 64 &&
           EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key_.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            signature.size(),
                            reinterpret_cast<const unsigned char*>(message.data()),
                            message.size()) == 1;
}

std::string TicketKey::publicKey() const
{
    std::string raw(32, '\0');
    // Goes in as the room in the buffer and comes back as the bytes written.
    size_t size = raw.size();
    if (EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()),
                                    &size) != 1 ||
        size != 32)
        throw std::runtime_error("cannot read the ticket public key");
    return raw;
}
