/*
 * Wraps one OpenSSL Ed25519 key to make and check codes made of payload, dot and signature, both
 * halves in base64url. The factories fill the shared key pointer from a private PEM, a new key
 * pair or a raw public key. If that fails the object holds no key, and signing, checking and key
 * export answer with an empty array or false. Splitting a code needs no key and checks no
 * signature, so a caller passes both halves to verify.
 */
#include "TicketSigner.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace {

constexpr auto kUrl = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

// Exactly one dot is required, so "a.b.c" gives empty for either index. Decoding is strict: a
// character outside the base64url alphabet rejects the half instead of being skipped.
QByteArray half(const QByteArray& code, int index)
{
    const QList<QByteArray> parts = code.split('.');
    if (parts.size() != 2)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(
        parts[index], kUrl | QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

} // namespace

void TicketSigner::Deleter::operator()(evp_pkey_st* key) const
{
    EVP_PKEY_free(key);
}

TicketSigner TicketSigner::fromPemFile(const QString& path)
{
    QFile file(path);
    TicketSigner signer;
    if (!file.open(QIODevice::ReadOnly))
        return signer;
    const QByteArray pem = file.readAll();
    BIO* bio = BIO_new_mem_buf(pem.constData(), static_cast<int>(pem.size()));
    // A null result is stored as well: isValid then says false, and EVP_PKEY_free accepts null.
    signer.key_.reset(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr), Deleter());
    BIO_free(bio);
    return signer;
}

TicketSigner TicketSigner::generated()
{
    TicketSigner signer;
    signer.key_.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), Deleter());
    return signer;
}

TicketSigner TicketSigner::fromPublicKey(const QByteArray& raw)
{
    TicketSigner signer;
    signer.key_.reset(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(raw.constData()),
                                    static_cast<size_t>(raw.size())),
        Deleter());
    return signer;
}

QByteArray TicketSigner::publicKey() const
{
    QByteArray raw(32, '\0');
    size_t size = 32;
    if (!key_ || EVP_PKEY_get_raw_public_key(
                     key_.get(), reinterpret_cast<unsigned char*>(raw.data()), &size) != 1)
        return {};
    return raw;
}

QByteArray TicketSigner::sign(const QByteArray& message) const
{
    QByteArray signature(64, '\0');
    size_t size = 64;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // The digest stays null because Ed25519 hashes the message itself; the message therefore goes
    // in with one call, not in pieces.
    const bool ok = key_ && EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key_.get()) == 1 &&
                    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &size,
                                   reinterpret_cast<const unsigned char*>(message.constData()),
                                   static_cast<size_t>(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok ? signature : QByteArray();
}

bool TicketSigner::verify(const QByteArray& message, const QByteArray& signature) const
{
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const bool ok =
        key_ && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key_.get()) == 1 &&
        EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                         static_cast<size_t>(signature.size()),
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<size_t>(message.size())) == 1;
    EVP_MD_CTX_free(ctx);
    return ok;
}

QByteArray TicketSigner::code(const QByteArray& payload) const
{
    // Without a private key sign gives nothing, so payload "abc" becomes "YWJj.", which still
    // splits in two but has an empty signature.
    return payload.toBase64(kUrl) + '.' + sign(payload).toBase64(kUrl);
}

QByteArray TicketSigner::payloadOf(const QByteArray& code)
{
    return half(code, 0);
}

QByteArray TicketSigner::signatureOf(const QByteArray& code)
{
    return half(code, 1);
}
