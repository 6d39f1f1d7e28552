/*
 * Reads the server's refund quote out of a reply and words it for display. `from` is all or
 * nothing: it checks the status, each amount and their sum before it fills a quote, so the text
 * methods format the stored figures without checking them again. Amounts stay whole numbers until
 * they are formatted in the language the caller passes.
 */
#include "movieclips/application/refund/RefundQuote.h"

#include "movieclips/application/BreakdownLine.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QCoreApplication>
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
    // The four parts are required. An amount that was read as 0 still counts as present, since the
    // test is on the optional and not on its value.
    if (!paid || !fee || !amount || !days)
        return std::nullopt;
    qint64 kept = 0;
    // Kept reschedule fees are optional: a missing field counts as 0, but one that is there and
    // cannot be read rejects the whole quote, as the sum could not be checked.
    if (reply.has(QStringLiteral("rescheduleFeesKept"))) {
        const auto read = net::Reply::amountOf(reply.field(QStringLiteral("rescheduleFeesKept")));
        if (!read)
            return std::nullopt;
        kept = *read;
    }
    // With 200,000 paid, a fee of 20,000, 150,000 back and 30,000 kept, the parts give 200,000 and
    // the quote stands. Without the kept 30,000 they give 170,000 and it is refused.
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

QVariantList RefundQuote::lines(platform::Language::Code language) const
{
    const QString less = QStringLiteral("− ");
    QVariantList rows{BreakdownLine::make(QCoreApplication::translate("RefundQuote", "Amount paid"),
                                          FormatText::amount(m_amountPaid, language),
                                          QStringLiteral("textAmountPaid")),
                      BreakdownLine::make(QCoreApplication::translate("RefundQuote", "Refund fee"),
                                          less + FormatText::amount(m_refundFee, language),
                                          QStringLiteral("textRefundFee"))};
    // The row is left out at 0, so a booking with no such fees shows three rows instead of four.
    if (m_rescheduleFeesKept > 0)
        rows.append(BreakdownLine::make(
            QCoreApplication::translate("RefundQuote", "Reschedule fees, not refunded"),
            less + FormatText::amount(m_rescheduleFeesKept, language),
            QStringLiteral("textRescheduleFeesKept")));
    rows.append(BreakdownLine::make(QCoreApplication::translate("RefundQuote", "You get back"),
                                    refundAmountText(language), QStringLiteral("textRefundAmount"),
                                    true));
    return rows;
}

QString RefundQuote::refundAmountText(platform::Language::Code language) const
{
    return FormatText::amount(m_refundAmount, language);
}

QString RefundQuote::whenText() const
{
    // Both branches pass the number, which lets a translation pick its own plural form. The split
    // at 1 keeps the English right when no translation is installed.
    return m_workingDays == 1
               ? QCoreApplication::translate("RefundQuote", "Within %n working day of your request",
                                             nullptr, m_workingDays)
               : QCoreApplication::translate("RefundQuote",
                                             "Within %n working days of your request", nullptr,
                                             m_workingDays);
}

} // namespace movieclips::application::refund
