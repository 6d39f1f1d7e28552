#include "movieclips/application/reschedule/ReOrderSuccess.h"

#include "movieclips/application/Reschedule.h"
#include "utils/FormatText.h"

namespace movieclips::application::reschedule {

ReOrderSuccess::ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent)
    : OrderSuccess(main, reschedule, parent),
      m_textInsufficientPayment(QStringLiteral("IDR ") +
                                utils::FormatText::money(reschedule.insufficientPayment))
{
    const QString fee = Reschedule::rescheduleFeeMoney(reschedule.payment);
    if (!fee.isEmpty())
        m_textRescheduleFee = QStringLiteral("IDR ") + fee;
}

} // namespace movieclips::application::reschedule
