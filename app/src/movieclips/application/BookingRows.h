#pragma once

#include "net/Reply.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>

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
        QJsonValue canReschedule; // as received
        QJsonValue canRefund;     // as received
        // Sent by some servers only: a cancelled booking whose money comes
        // back, and the booking a move replaces; "" when not sent.
        bool refunded = false;
        QString textRefund;
        QString textReplaces;

        bool reschedulable() const;
        bool refundable() const;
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
        // Company code and payment token; empty hides the payment panel.
        QString virtualAccount;
        // The reschedule and refund buttons, shown for paid bookings only.
        bool actionsShown = false;
        bool rescheduleEnabled = false;
        bool refundEnabled = false;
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

    BookingRows() = default;
    explicit BookingRows(const net::Reply& reply);

    // The rows of one look, in the order of the reply; empty for any other word.
    const QList<Row>& rows(const QString& look) const;
    Counts counts() const;
    Detail detail(const Row& row) const;
    // From the last payment record of the booking; "" when it has none.
    QString virtualAccount(const QString& bookingId) const;

    // The parts of a booking time such as 2026-12-24 08:30:00.0: the date
    // before the first blank, the time after it without its fraction.
    static QString dateOf(const QString& bookingTime);
    static QString timeOf(const QString& bookingTime);
    // An ISO moment as "Sat, 26 Dec 2026, 19:30" in its own offset; "" when
    // it does not read.
    static QString readableMoment(const QString& iso);

private:
    static inline const std::array<QString, 3> LOOKS = {PENDING, PAID, CANCEL};
    // The index of the look's list, -1 for a look that is listed nowhere.
    static int listOf(const QString& look);

    std::array<QList<Row>, 3> m_lists;
    QJsonArray m_payments;
};

} // namespace movieclips::application
