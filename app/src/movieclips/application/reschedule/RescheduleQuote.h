#pragma once

#include "platform/Language.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace net {
class Reply;
}

namespace movieclips::application::reschedule {

// What moving a booking to another departure costs, as the server quoted it
// before the move: the fare paid, the new fare, the fee and what is left to
// pay. A quote whose amount due does not follow from its parts is not taken.
class RescheduleQuote
{
public:
    static std::optional<RescheduleQuote> from(const net::Reply& reply, const QString& status);

    qint64 amountPaid() const { return m_amountPaid; }
    qint64 newFare() const { return m_newFare; }
    qint64 rescheduleFee() const { return m_rescheduleFee; }
    qint64 amountDue() const { return m_amountDue; }
    bool isNewFareLower() const { return m_newFareLower; }
    qint64 amountBack() const { return m_amountBack; }

    // Rows of caption, value, name and strong, the amount due last.
    QVariantList lines(const QString& seats,
                       platform::Language::Code language = platform::Language::English) const;
    // A word on the difference when the new fare is lower; "" otherwise; in
    // the installed translation.
    QString note() const;

    // The breakdown that the move's own answer allows: the part of `due`
    // that is not the fee, the fee, and `due` with the fee in it.
    static QVariantList
    linesOfMove(qint64 due, std::optional<qint64> fee,
                platform::Language::Code language = platform::Language::English);

private:
    qint64 m_amountPaid = 0;
    qint64 m_newFare = 0;
    qint64 m_rescheduleFee = 0;
    qint64 m_amountDue = 0;
    bool m_newFareLower = false;
    qint64 m_amountBack = 0;
};

} // namespace movieclips::application::reschedule
