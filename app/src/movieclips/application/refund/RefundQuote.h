#pragma once

#include "platform/Language.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace net {
class Reply;
}

namespace movieclips::application::refund {

// What a refund of one booking pays back, as the server quoted it before
// the refund is asked for. Only a quote whose parts add up to what was paid
// is taken: figures that disagree are worse than none.
class RefundQuote
{
public:
    // The quote of a reply with status 200 and errorCode 0; nothing for a
    // refusal, a missing operation or amounts that do not read or add up.
    static std::optional<RefundQuote> from(const net::Reply& reply, const QString& status);

    qint64 amountPaid() const { return m_amountPaid; }
    qint64 refundFee() const { return m_refundFee; }
    qint64 refundAmount() const { return m_refundAmount; }
    qint64 rescheduleFeesKept() const { return m_rescheduleFeesKept; }
    int workingDays() const { return m_workingDays; }

    // The breakdown as rows of caption, value, name and strong, the amount
    // refunded last.
    QVariantList lines(platform::Language::Code language = platform::Language::English) const;
    // "IDR 148,500".
    QString refundAmountText(platform::Language::Code language = platform::Language::English) const;
    // "Within 14 working days of your request", in the installed translation.
    QString whenText() const;

private:
    qint64 m_amountPaid = 0;
    qint64 m_refundFee = 0;
    qint64 m_refundAmount = 0;
    qint64 m_rescheduleFeesKept = 0;
    int m_workingDays = 0;
};

} // namespace movieclips::application::refund
