#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace testing {

// An Ed25519 key made fresh for a test, signing ticket codes as the operator
// does: base64url(payload) "." base64url(signature), both without padding.
class TicketSigner
{
public:
    TicketSigner();
    // The key of a PEM file; throws when it holds none.
    explicit TicketSigner(const QString& pemFile);
    ~TicketSigner();
    TicketSigner(const TicketSigner&) = delete;
    TicketSigner& operator=(const TicketSigner&) = delete;

    // Base64 of the raw 32-byte public key, as the settings hold it.
    QString publicKeyBase64() const;
    QByteArray sign(const QByteArray& payload) const;
    QString code(const QByteArray& payload) const;
    // The payload of a ticket in the operator's form.
    static QByteArray payload(const QString& bookingId,
                              const QString& bookingNumber = "1008100000000001",
                              const QString& departure = "2026-12-26T19:30:00+07:00",
                              const QString& seats = "5,6", const QString& name = "Ayu Lestari",
                              const QString& manifestId = "77");
    static QString encode(const QByteArray& bytes);

private:
    struct Key;
    std::unique_ptr<Key> m_key;
};

} // namespace testing
