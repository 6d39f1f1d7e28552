#include "movieclips/application/reschedule/RescheduleQuote.h"

#include "net/Reply.h"
#include "utils/FormatText.h"
#include "utils/ReplyAmount.h"

#include <QVariantMap>

#include <algorithm>

namespace movieclips::application::reschedule {

namespace {

QString idr(qint64 amount)
{
    return QStringLiteral("IDR ") + utils::FormatText::money(double(amount));
}

QVariantMap line(const QString& caption, const QString& value, const QString& name,
                 bool strong = false)
{
    return {{QStringLiteral("caption"), caption},
            {QStringLiteral("value"), value},
            {QStringLiteral("name"), name},
            {QStringLiteral("strong"), strong}};
}

QVariantMap dueLine(qint64 due, const QString& caption)
{
    return due > 0 ? line(caption, idr(due), QStringLiteral("textInsufficientPayment"), true)
                   : line(QStringLiteral("To pay"), QStringLiteral("Nothing to pay"),
                          QStringLiteral("textInsufficientPayment"), true);
}

} // namespace

std::optional<RescheduleQuote> RescheduleQuote::from(const net::Reply& reply, const QString& status)
{
    if (status != QLatin1String("200") ||
        !reply.equals(QStringLiteral("errorCode"), QStringLiteral("0")))
        return std::nullopt;
    const auto paid = utils::ReplyAmount::read(reply.field(QStringLiteral("amountPaid")));
    const auto fare = utils::ReplyAmount::read(reply.field(QStringLiteral("newFare")));
    const auto fee = utils::ReplyAmount::read(reply.field(QStringLiteral("rescheduleFee")));
    const auto due = utils::ReplyAmount::read(reply.field(QStringLiteral("amountDue")));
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
        const auto back = utils::ReplyAmount::read(reply.field(QStringLiteral("amountBack")));
        if (!back)
            return std::nullopt;
        quote.m_amountBack = *back;
    }
    return quote;
}

QVariantList RescheduleQuote::lines(const QString& seats) const
{
    QVariantList rows{
        line(QStringLiteral("Paid for your booking"), idr(m_amountPaid),
             QStringLiteral("textAmountPaid")),
        line(QStringLiteral("New fare, ") + seats, idr(m_newFare), QStringLiteral("textNewFare")),
        line(QStringLiteral("Reschedule fee"),
             m_rescheduleFee > 0 ? idr(m_rescheduleFee) : QStringLiteral("None"),
             QStringLiteral("textRescheduleFee"))};
    rows.append(dueLine(m_amountDue, QStringLiteral("Still to pay")));
    if (m_amountBack > 0)
        rows.append(line(QStringLiteral("Comes back to you"), idr(m_amountBack),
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
    return {line(QStringLiteral("Fare difference"), idr(std::max<qint64>(0, due - *fee)),
                 QStringLiteral("textFareDifference")),
            line(QStringLiteral("Reschedule fee"), idr(*fee), QStringLiteral("textRescheduleFee")),
            dueLine(due, QStringLiteral("Still to pay, fee included"))};
}

} // namespace movieclips::application::reschedule
