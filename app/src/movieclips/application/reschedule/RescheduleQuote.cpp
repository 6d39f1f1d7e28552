#include "movieclips/application/reschedule/RescheduleQuote.h"

#include "movieclips/application/BreakdownLine.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QVariantMap>

#include <algorithm>

namespace movieclips::application::reschedule {

using utils::FormatText;

namespace {

QVariantMap dueLine(qint64 due, const QString& caption)
{
    return due > 0 ? BreakdownLine::make(caption, FormatText::rupiah(due),
                                         QStringLiteral("textInsufficientPayment"), true)
                   : BreakdownLine::make(QStringLiteral("To pay"), QStringLiteral("Nothing to pay"),
                                         QStringLiteral("textInsufficientPayment"), true);
}

} // namespace

std::optional<RescheduleQuote> RescheduleQuote::from(const net::Reply& reply, const QString& status)
{
    if (status != QLatin1String("200") ||
        !reply.equals(QStringLiteral("errorCode"), QStringLiteral("0")))
        return std::nullopt;
    const auto paid = net::Reply::amountOf(reply.field(QStringLiteral("amountPaid")));
    const auto fare = net::Reply::amountOf(reply.field(QStringLiteral("newFare")));
    const auto fee = net::Reply::amountOf(reply.field(QStringLiteral("rescheduleFee")));
    const auto due = net::Reply::amountOf(reply.field(QStringLiteral("amountDue")));
    if (!paid || !fare || !fee || !due)
        return std::nullopt;
    if (*due != std::max<qint64>(0, *fare - *paid) + *fee)
        return std::nullopt;
    RescheduleQuote quote;
    quote.m_amountPaid = *paid;
    quote.m_newFare = *fare;
    quote.m_rescheduleFee = *fee;
    quote.m_amountDue = *due;
    quote.m_newFareLower =
        reply.equals(QStringLiteral("newFareLower"), QStringLiteral("1")) || *fare < *paid;
    if (reply.has(QStringLiteral("amountBack"))) {
        const auto back = net::Reply::amountOf(reply.field(QStringLiteral("amountBack")));
        if (!back)
            return std::nullopt;
        quote.m_amountBack = *back;
    }
    return quote;
}

QVariantList RescheduleQuote::lines(const QString& seats) const
{
    QVariantList rows{
        BreakdownLine::make(QStringLiteral("Paid for your booking"),
                            FormatText::rupiah(m_amountPaid), QStringLiteral("textAmountPaid")),
        BreakdownLine::make(QStringLiteral("New fare, ") + seats, FormatText::rupiah(m_newFare),
                            QStringLiteral("textNewFare")),
        BreakdownLine::make(QStringLiteral("Reschedule fee"),
                            m_rescheduleFee > 0 ? FormatText::rupiah(m_rescheduleFee)
                                                : QStringLiteral("None"),
                            QStringLiteral("textRescheduleFee"))};
    rows.append(dueLine(m_amountDue, QStringLiteral("Still to pay")));
    if (m_amountBack > 0)
        rows.append(BreakdownLine::make(QStringLiteral("Comes back to you"),
                                        FormatText::rupiah(m_amountBack),
                                        QStringLiteral("textAmountBack"), true));
    return rows;
}

QString RescheduleQuote::note() const
{
    if (!m_newFareLower || m_amountBack > 0)
        return {};
    return QStringLiteral("The new fare is lower than what you paid; the difference is not "
                          "paid back.");
}

QVariantList RescheduleQuote::linesOfMove(qint64 due, std::optional<qint64> fee)
{
    if (!fee)
        return {dueLine(due, QStringLiteral("Still to pay"))};
    return {BreakdownLine::make(QStringLiteral("Fare difference"),
                                FormatText::rupiah(std::max<qint64>(0, due - *fee)),
                                QStringLiteral("textFareDifference")),
            BreakdownLine::make(QStringLiteral("Reschedule fee"), FormatText::rupiah(*fee),
                                QStringLiteral("textRescheduleFee")),
            dueLine(due, QStringLiteral("Still to pay, fee included"))};
}

} // namespace movieclips::application::reschedule
