#include "movieclips/application/refund/RefundQuote.h"

#include "movieclips/application/BreakdownLine.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QVariantMap>

namespace movieclips::application::refund {

using utils::FormatText;

std::optional<RefundQuote> RefundQuote::from(const net::Reply& reply, const QString& status)
{
    if (status != QLatin1String("200") ||
        !reply.equals(QStringLiteral("errorCode"), QStringLiteral("0")))
        return std::nullopt;
    const auto paid = net::Reply::amountOf(reply.field(QStringLiteral("amountPaid")));
    const auto fee = net::Reply::amountOf(reply.field(QStringLiteral("refundFee")));
    const auto amount = net::Reply::amountOf(reply.field(QStringLiteral("refundAmount")));
    const auto days = net::Reply::wholeOf(reply.field(QStringLiteral("refundWorkingDays")), 1, 366);
    if (!paid || !fee || !amount || !days)
        return std::nullopt;
    qint64 kept = 0;
    if (reply.has(QStringLiteral("rescheduleFeesKept"))) {
        const auto read = net::Reply::amountOf(reply.field(QStringLiteral("rescheduleFeesKept")));
        if (!read)
            return std::nullopt;
        kept = *read;
    }
    if (*fee + *amount + kept != *paid)
        return std::nullopt;
    RefundQuote quote;
    quote.m_amountPaid = *paid;
    quote.m_refundFee = *fee;
    quote.m_refundAmount = *amount;
    quote.m_rescheduleFeesKept = kept;
    quote.m_workingDays = int(*days);
    return quote;
}

QVariantList RefundQuote::lines() const
{
    QVariantList rows{BreakdownLine::make(QStringLiteral("Amount paid"),
                                          FormatText::rupiah(m_amountPaid),
                                          QStringLiteral("textAmountPaid")),
                      BreakdownLine::make(QStringLiteral("Refund fee"),
                                          QStringLiteral("− ") + FormatText::rupiah(m_refundFee),
                                          QStringLiteral("textRefundFee"))};
    if (m_rescheduleFeesKept > 0)
        rows.append(
            BreakdownLine::make(QStringLiteral("Reschedule fees, not refunded"),
                                QStringLiteral("− ") + FormatText::rupiah(m_rescheduleFeesKept),
                                QStringLiteral("textRescheduleFeesKept")));
    rows.append(BreakdownLine::make(QStringLiteral("You get back"), refundAmountText(),
                                    QStringLiteral("textRefundAmount"), true));
    return rows;
}

QString RefundQuote::refundAmountText() const
{
    return FormatText::rupiah(m_refundAmount);
}

QString RefundQuote::whenText() const
{
    return QStringLiteral("Within %1 working day%2 of your request")
        .arg(m_workingDays)
        .arg(m_workingDays == 1 ? QString() : QStringLiteral("s"));
}

} // namespace movieclips::application::refund
