#include "movieclips/application/refund/RefundQuote.h"

#include "net/Reply.h"
#include "utils/FormatText.h"
#include "utils/ReplyAmount.h"

#include <QVariantMap>

namespace movieclips::application::refund {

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

} // namespace

std::optional<RefundQuote> RefundQuote::from(const net::Reply& reply, const QString& status)
{
    if (status != QLatin1String("200") ||
        !reply.equals(QStringLiteral("errorCode"), QStringLiteral("0")))
        return std::nullopt;
    const auto paid = utils::ReplyAmount::read(reply.field(QStringLiteral("amountPaid")));
    const auto fee = utils::ReplyAmount::read(reply.field(QStringLiteral("refundFee")));
    const auto amount = utils::ReplyAmount::read(reply.field(QStringLiteral("refundAmount")));
    const auto days = utils::ReplyAmount::read(reply.field(QStringLiteral("refundWorkingDays")));
    if (!paid || !fee || !amount || !days || *days < 1 || *days > 366)
        return std::nullopt;
    qint64 kept = 0;
    if (reply.has(QStringLiteral("rescheduleFeesKept"))) {
        const auto read =
            utils::ReplyAmount::read(reply.field(QStringLiteral("rescheduleFeesKept")));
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
    QVariantList rows{
        line(QStringLiteral("Amount paid"), idr(m_amountPaid), QStringLiteral("textAmountPaid")),
        line(QStringLiteral("Refund fee"), QStringLiteral("− ") + idr(m_refundFee),
             QStringLiteral("textRefundFee"))};
    if (m_rescheduleFeesKept > 0)
        rows.append(line(QStringLiteral("Reschedule fees, not refunded"),
                         QStringLiteral("− ") + idr(m_rescheduleFeesKept),
                         QStringLiteral("textRescheduleFeesKept")));
    rows.append(line(QStringLiteral("You get back"), refundAmountText(),
                     QStringLiteral("textRefundAmount"), true));
    return rows;
}

QString RefundQuote::refundAmountText() const
{
    return idr(m_refundAmount);
}

QString RefundQuote::whenText() const
{
    return QStringLiteral("Within %1 working day%2 of your request")
        .arg(m_workingDays)
        .arg(m_workingDays == 1 ? QString() : QStringLiteral("s"));
}

} // namespace movieclips::application::refund
