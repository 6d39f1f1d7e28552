/*
 * Signs ticket codes with an Ed25519 private key through OpenSSL. A constructor either generates
 * the key or reads it from a PEM file, and throws if it gets none, so the other methods can rely
 * on one. A payload is joined as text, signed as UTF-8 bytes, and then both parts are encoded into
 * one code.
 */
#include "TicketSigner.h"

#include <QStringList>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>

#include <stdexcept>

namespace testing {

struct TicketSigner::Key
{
    EVP_PKEY* pkey = nullptr;
    // Also runs when a constructor throws, since m_key is already built by then; freeing null does
    // nothing.
    ~Key() { EVP_PKEY_free(pkey); }
};

TicketSigner::TicketSigner() : m_key(std::make_unique<Key>())
{
    m_key->pkey = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (!m_key->pkey)
        throw std::runtime_error("no Ed25519 key");
}

TicketSigner::TicketSigner(const QString& pemFile) : m_key(std::make_unique<Key>())
{
    if (FILE* in = std::fopen(pemFile.toLocal8Bit().constData(), "r")) {
        m_key->pkey = PEM_read_PrivateKey(in, nullptr, nullptr, nullptr);
        std::fclose(in);
    }
    // A PEM file may hold another key type, which would not fit the fixed 32 and 64 byte buffers
    // below.
    if (!m_key->pkey || EVP_PKEY_get_id(m_key->pkey) != EVP_PKEY_ED25519)
        throw std::runtime_error("no Ed25519 key in the file");
}

TicketSigner::~TicketSigner() = default;

QString TicketSigner::publicKeyBase64() const
{
    unsigned char raw[32];
    size_t size = sizeof raw;
    EVP_PKEY_get_raw_public_key(m_key->pkey, raw, &size);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(raw), qsizetype(size)).toBase64());
}

QByteArray TicketSigner::sign(const QByteArray& payload) const
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    unsigned char signature[64];
    size_t size = sizeof signature;
    // The digest stays null because Ed25519 hashes internally and signs the whole message in one
    // call.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key->pkey);
    EVP_DigestSign(context, signature, &size,
                   reinterpret_cast<const unsigned char*>(payload.constData()),
                   size_t(payload.size()));
    EVP_MD_CTX_free(context);
    return QByteArray(reinterpret_cast<const char*>(signature), qsizetype(size));
}

QString TicketSigner::encode(const QByteArray& bytes)
{
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString TicketSigner::code(const QByteArray& payload) const
{
    return encode(payload) + QLatin1Char('.') + encode(sign(payload));
}

QByteArray TicketSigner::payload(const QString& bookingId, const QString& bookingNumber,
                                 const QString& departure, const QString& seats,
                                 const QString& name, const QString& manifestId)
{
    // manifestId is the last parameter but the fourth field: booking "42" with the defaults gives
    // 1|42|1008100000000001|77|2026-12-26T19:30:00+07:00|5,6|Ayu Lestari.
    return QStringList{QStringLiteral("1"), bookingId, bookingNumber, manifestId,
                       departure,           seats,     name}
        .join(QLatin1Char('|'))
        .toUtf8();
}

} // namespace testing
