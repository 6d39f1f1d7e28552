/*
 * Keeps the tickets in one JSON file and holds no copy in memory: each change but clear() reads
 * the file, leaves out tickets whose trip has left, edits the list and writes it all back. Reading
 * rebuilds every ticket through Ticket::make(), so an entry whose code does not read or names
 * another booking drops out. Expired tickets disappear from results at once, but leave the file
 * only with the next successful write.
 */
#include "utils/TicketStore.h"

#include "net/Reply.h"
#include "platform/Clock.h"
#include "platform/Storage.h"
#include "utils/TicketCode.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace utils {

namespace {

const QString TICKETS = QStringLiteral("tickets");
const QString BOOKING_ID = QStringLiteral("bookingId");
const QString CODE = QStringLiteral("code");
const QString FROM = QStringLiteral("from");
const QString TO = QStringLiteral("to");
const QString AMOUNT_PAID = QStringLiteral("amountPaid");

// A stored file is at most a handful of tickets; anything far larger is not ours.
constexpr qint64 MAX_FILE_BYTES = 1 << 20;

} // namespace

std::optional<TicketStore::Ticket> TicketStore::Ticket::make(const QString& bookingId,
                                                             const QString& code,
                                                             const QString& from, const QString& to,
                                                             std::optional<qint64> amountPaid)
{
    const auto fields = TicketCode::readUnchecked(code);
    if (!fields || fields->bookingId != bookingId)
        return std::nullopt;
    // The departure comes from the code, so it is neither passed in nor stored beside it in the
    // file.
    return Ticket{bookingId, code, from, to, fields->departure, amountPaid};
}

TicketStore::TicketStore(platform::Storage& storage, const platform::Clock& clock)
    : m_storage(storage), m_clock(clock)
{
}

QString TicketStore::file() const
{
    return m_storage.path(FILE_NAME);
}

bool TicketStore::upcoming(const Ticket& ticket) const
{
    // With the 30 minutes added, a 10:00 trip counts until just before 10:30. Both sides are
    // instants, so their time zones do not matter.
    return m_clock.currentDateTime().toMSecsSinceEpoch() <
           ticket.departure.toMSecsSinceEpoch() + KEPT_AFTER_DEPARTURE_MS;
}

QList<TicketStore::Ticket> TicketStore::read() const
{
    QFile in(file());
    if (!in.open(QIODevice::ReadOnly) || in.size() > MAX_FILE_BYTES)
        return {};
    // Broken JSON gives a null document, whose object is empty, so the loop below does not run.
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    QList<Ticket> tickets;
    for (const QJsonValue& value : document.object().value(TICKETS).toArray()) {
        const QJsonObject entry = value.toObject();
        // A missing or non-text value becomes "". For the booking or the code that makes the entry
        // fail; a missing place is kept as empty.
        const auto text = [&](const QString& key) { return entry.value(key).toString(); };
        // An entry that does not read is left out; the others still count. A file
        // written before amounts were kept has none, and its tickets show none.
        if (const auto ticket = Ticket::make(text(BOOKING_ID), text(CODE), text(FROM), text(TO),
                                             net::Reply::amountOf(entry.value(AMOUNT_PAID))))
            tickets.append(*ticket);
    }
    return tickets;
}

bool TicketStore::write(QList<Ticket> tickets) const
{
    std::stable_sort(tickets.begin(), tickets.end(),
                     [](const Ticket& a, const Ticket& b) { return a.departure < b.departure; });
    QJsonArray entries;
    for (const Ticket& ticket : tickets) {
        QJsonObject entry{{BOOKING_ID, ticket.bookingId},
                          {CODE, ticket.code},
                          {FROM, ticket.from},
                          {TO, ticket.to}};
        // An unknown amount leaves the key out, which keeps it apart from the 0 of a free booking.
        if (ticket.amountPaid)
            entry.insert(AMOUNT_PAID, *ticket.amountPaid);
        entries.append(entry);
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{TICKETS, entries}}).toJson();
    return platform::Storage::writeAtomically(file(), bytes).isEmpty();
}

QList<TicketStore::Ticket> TicketStore::tickets() const
{
    QList<Ticket> kept = read();
    kept.removeIf([this](const Ticket& ticket) { return !upcoming(ticket); });
    // read() keeps the file's order, so the order promised to callers is made here.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Ticket& a, const Ticket& b) { return a.departure < b.departure; });
    return kept;
}

std::optional<TicketStore::Ticket> TicketStore::ticket(const QString& bookingId) const
{
    for (const Ticket& ticket : tickets()) {
        if (ticket.bookingId == bookingId)
            return ticket;
    }
    return std::nullopt;
}

bool TicketStore::keep(const Ticket& ticket)
{
    QList<Ticket> kept = tickets();
    kept.removeIf([&](const Ticket& other) { return other.bookingId == ticket.bookingId; });
    // A ticket whose trip has left is not added, yet the older one of its booking is already gone.
    if (upcoming(ticket))
        kept.append(ticket);
    return write(kept);
}

bool TicketStore::keepOnly(const QStringList& paidBookingIds, const QList<Ticket>& fresh)
{
    QList<Ticket> kept = tickets();
    // An empty `paidBookingIds` thus empties the store. A paid booking without a fresh ticket
    // keeps its stored one.
    kept.removeIf([&](const Ticket& ticket) { return !paidBookingIds.contains(ticket.bookingId); });
    for (const Ticket& ticket : fresh) {
        if (!paidBookingIds.contains(ticket.bookingId))
            continue;
        // Removing inside the loop also covers duplicates in `fresh`: the last one for a booking
        // decides.
        kept.removeIf([&](const Ticket& other) { return other.bookingId == ticket.bookingId; });
        if (upcoming(ticket))
            kept.append(ticket);
    }
    return write(kept);
}

bool TicketStore::drop(const QString& bookingId)
{
    QList<Ticket> kept = tickets();
    kept.removeIf([&](const Ticket& ticket) { return ticket.bookingId == bookingId; });
    return write(kept);
}

bool TicketStore::clear()
{
    // Writes an empty list without reading first, so the old content does not matter.
    return write({});
}

} // namespace utils
