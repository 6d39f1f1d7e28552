#pragma once

#include "net/Reply.h"
#include "platform/Language.h"
#include "utils/TicketStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace movieclips::application {

// The customer's bookings as My bookings lists them, read from a `myOrder`
// reply. The reply's lists run in parallel, one entry per booking at the same
// index; a booking is listed only when every list holds its entry, so a short
// or broken reply never yields a row made of another booking's parts.
class BookingRows
{
public:
    // Status looks, also the words of the status picker.
    static inline const QString PENDING = QStringLiteral("pending");
    static inline const QString PAID = QStringLiteral("paid");
    static inline const QString CANCEL = QStringLiteral("cancel");

    struct Row
    {
        QString look; // PENDING, PAID or CANCEL
        QString textTime;
        QString textDate;
        QString textRoute;
        QString bookingId;
        QString seatQty;
        QString from; // the departure and destination places, as listed
        QString to;
        QJsonValue canReschedule; // as received
        QJsonValue canRefund;     // as received
        // From the reply's optional lists, when it sends them; each is empty
        // (or nothing) when its list is missing, its entry is null or does not
        // read, or it does not apply to the row's look.
        QString bookingNumber;
        QString replacesBookingId; // a move: the booking it moves
        // Pending only.
        std::optional<qint64> amountDue; // whole rupiah still to pay
        QDateTime payBefore;             // invalid: no deadline that reads
        QString virtualAccountNumber;    // company code and token, digits only
        // Paid only: the ticket code, checked when it is shown, and what was
        // paid for the booking (0 for a free one).
        QString ticket;
        std::optional<qint64> amountPaid;
        // Cancelled only, when the booking was refunded.
        QString refundState; // "requested" or "sent"; "" for no refund
        std::optional<qint64> refundAmount;
        QString refundTo; // a bank's name or "GoPay"
        QDateTime refundRequestedAt;

        bool reschedulable() const;
        bool refundable() const;
        bool isRefunded() const { return !refundState.isEmpty(); }
    };

    // What the detail view shows for one row.
    struct Detail
    {
        QString look;
        QString bookingId;
        QString seatQty;
        QString textBookingId;
        QString textTime;
        QString textDate;
        QString textRoute;
        QString textSeatQuantity;
        // Company code and payment token, the booking list's own when it sends
        // one, else the last payment record's; empty hides the payment panel.
        QString virtualAccount;
        // The reschedule and refund buttons, shown for paid bookings only.
        bool actionsShown = false;
        bool rescheduleEnabled = false;
        bool refundEnabled = false;
        // A refund's amount, destination and request date; a move's booking
        // it replaces; "" when the server sent none.
        bool refunded = false;
        QString textRefund;
        QString textReplaces;
    };

    // The numbers of the status picker, in its order.
    struct Counts
    {
        int pending = 0;
        int reSchedule = 0; // nothing is ever listed as rescheduled
        int paid = 0;
        int cancel = 0;
    };

    // More rows than anyone scrolls through: the rest of a longer list is
    // left out, and the list says so.
    static constexpr qsizetype LIMIT = 500;

    BookingRows() = default;
    // The texts of the rows and details in `language`, the server's dates and
    // times as sent.
    explicit BookingRows(const net::Reply& reply,
                         platform::Language::Code language = platform::Language::English);

    // The rows of one look, in the order of the reply; empty for any other word.
    const QList<Row>& rows(const QString& look) const;
    Counts counts() const;
    // True when the reply held more bookings of the look than LIMIT.
    bool isCut(const QString& look) const;
    Detail detail(const Row& row) const;
    // The ids of the paid bookings, and the tickets among them whose codes
    // read: what the ticket store keeps after this list.
    QStringList paidBookingIds() const;
    QList<utils::TicketStore::Ticket> paidTickets() const;
    // From the last payment record of the booking; "" when it has none.
    QString virtualAccount(const QString& bookingId) const;

    // The parts of a booking time such as 2026-12-24 08:30:00.0: the date
    // before the first blank, the time after it without its fraction.
    static QString dateOf(const QString& bookingTime);
    static QString timeOf(const QString& bookingTime);

private:
    static inline const std::array<QString, 3> LOOKS = {PENDING, PAID, CANCEL};
    // The index of the look's list, -1 for a look that is listed nowhere.
    static int listOf(const QString& look);

    platform::Language::Code m_language = platform::Language::English;
    std::array<QList<Row>, 3> m_lists;
    std::array<bool, 3> m_cut = {false, false, false};
    QJsonArray m_payments;
};

} // namespace movieclips::application
