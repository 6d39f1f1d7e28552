#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Clock;
class Storage;
} // namespace platform

namespace utils {

// The tickets of the customer's upcoming paid trips, kept in the app's
// storage so they open without a connection. The file is always replaced
// whole; one that does not read (cut short, overwritten) counts as holding no
// tickets, never as an error. A ticket goes once its trip has left, when its
// booking is cancelled, refunded or moved (it is missing from the paid
// bookings of a fresh list), and all go when the phone is registered anew.
class TicketStore
{
public:
    static inline const QString FILE_NAME = QStringLiteral("tickets.json");
    // A bus that leaves a little late still boards: the ticket stays this
    // long after its departure time.
    static constexpr qint64 KEPT_AFTER_DEPARTURE_MS = 30 * 60 * 1000;

    struct Ticket
    {
        QString bookingId;
        QString code;
        QString from; // departure and destination place, as the booking list names them
        QString to;
        QDateTime departure; // read from the code
        // Whole rupiah, when the server said what was paid; 0 for a free booking.
        std::optional<qint64> amountPaid;

        // A ticket for `bookingId` whose code reads and names that booking;
        // nothing otherwise. The signature is checked when it is shown.
        static std::optional<Ticket> make(const QString& bookingId, const QString& code,
                                          const QString& from, const QString& to,
                                          std::optional<qint64> amountPaid = std::nullopt);
        bool operator==(const Ticket&) const = default;
    };

    TicketStore(platform::Storage& storage, const platform::Clock& clock);

    // The tickets of trips that have not left, the soonest first.
    QList<Ticket> tickets() const;
    std::optional<Ticket> ticket(const QString& bookingId) const;

    // Each returns false when the file could not be written; the file then
    // holds what it held before.
    // Adds a ticket or replaces the one of its booking.
    bool keep(const Ticket& ticket);
    // After a fresh booking list: a kept ticket stays only while its booking
    // is among `paidBookingIds`, so a cancelled, refunded or moved booking
    // loses its own; the list's `fresh` tickets are kept or replace theirs.
    bool keepOnly(const QStringList& paidBookingIds, const QList<Ticket>& fresh);
    bool drop(const QString& bookingId);
    // On registration of the phone anew: no ticket of the last customer stays.
    bool clear();

private:
    QList<Ticket> read() const;
    bool write(QList<Ticket> tickets) const;
    bool upcoming(const Ticket& ticket) const;
    QString file() const;

    platform::Storage& m_storage;
    const platform::Clock& m_clock;
};

} // namespace utils
