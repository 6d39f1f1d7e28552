#pragma once

#include <QByteArray>

#include <memory>

struct evp_pkey_st;

// An Ed25519 key on the test's side: to sign codes as the server would or as a forger
// would, and to check a code with a public key alone, as the app does.
class TicketSigner
{
public:
    static TicketSigner fromPemFile(const QString& path);
    static TicketSigner generated();
    // Only checks; signing with it fails.
    static TicketSigner fromPublicKey(const QByteArray& raw);

    QByteArray publicKey() const;
    QByteArray sign(const QByteArray& message) const;
    bool verify(const QByteArray& message, const QByteArray& signature) const;
    // base64url(payload) "." base64url(signature), without padding.
    QByteArray code(const QByteArray& payload) const;
    bool isValid() const { return bool(key_); }

    // The two halves of a code, decoded; empty when it does not read.
    static QByteArray payloadOf(const QByteArray& code);
    static QByteArray signatureOf(const QByteArray& code);

private:
    struct Deleter
    {
        void operator()(evp_pkey_st* key) const;
    };
    std::shared_ptr<evp_pkey_st> key_;
};
