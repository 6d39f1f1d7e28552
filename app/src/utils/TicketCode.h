#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <optional>

namespace utils {

// Checks a ticket code on the phone alone, so a ticket opens and can be
// trusted without a connection. A code is base64url(payload) "."
// base64url(Ed25519 signature of the payload), the payload
// "1|bookingId|bookingNumber|manifestId|departure|seats|name". The key is the
// operator's public key from the deployment settings; without one no ticket
// can be checked, and none is shown as genuine.
class TicketCode
{
public:
    // What every refused ticket says; the reason is for the log only.
    static inline const QString NOT_CHECKED =
        QStringLiteral(QT_TRANSLATE_NOOP("utils::TicketCode", "This ticket could not be checked"));

    enum class Failure {
        None,
        NoKey,        // the settings hold no usable key
        Malformed,    // not two base64url parts, or a payload that does not read
        WrongVersion, // a payload of a form this app does not know
        NotGenuine,   // the signature does not hold: another key or a changed byte
        OtherBooking, // genuine, but for another booking than the one shown
    };

    struct Fields
    {
        QString bookingId;
        QString bookingNumber;
        QString manifestId;
        QDateTime departure;
        QString departureText; // as signed
        QString seats;         // "5,6"
        QString passengerName;
    };

    struct Result
    {
        Failure failure = Failure::NoKey;
        Fields fields; // set only when `ok()`

        bool ok() const { return failure == Failure::None; }
        // "" for a good ticket, else NOT_CHECKED.
        QString message() const { return ok() ? QString() : NOT_CHECKED; }
    };

    // `publicKeyBase64`: base64 of the raw 32-byte key, as the settings hold
    // it; anything else leaves the checker without a key.
    explicit TicketCode(const QString& publicKeyBase64);

    bool hasKey() const { return m_key.size() == KEY_BYTES; }
    // The code checked on its own.
    Result check(const QString& code) const;
    // The code checked as the ticket of the booking `bookingId` (and, when
    // given, of the number `bookingNumber`).
    Result checkFor(const QString& code, const QString& bookingId,
                    const QString& bookingNumber = {}) const;

    // The fields of a well-formed code WITHOUT checking its signature: for
    // keeping and sorting stored tickets, never for showing one as genuine.
    static std::optional<Fields> readUnchecked(const QString& code);

private:
    static constexpr qsizetype KEY_BYTES = 32;
    static constexpr qsizetype SIGNATURE_BYTES = 64;
    // Far above the ~190 characters of a real code; longer is no ticket.
    static constexpr qsizetype MAX_CODE_CHARS = 2048;
    struct Parts
    {
        QByteArray payload;
        QByteArray signature;
    };
    static std::optional<Parts> split(const QString& code);
    static Failure readPayload(const QByteArray& payload, Fields* fields);
    bool verifies(const Parts& parts) const;

    QByteArray m_key;
};

} // namespace utils
