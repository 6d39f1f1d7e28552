#include "movieclips/application/reschedule/ReOrderSuccess.h"

#include "Main.h"
#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReOrderSuccess::ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent)
    : OrderSuccess(main, reschedule, parent), m_reschedule(reschedule)
{
    connect(main.language(), &platform::Language::changed, this, [this] {
        emit textsChanged();
        emit pageChanged();
    });
}

QString ReOrderSuccess::textInsufficientPayment() const
{
    return m_reschedule.insufficientPaymentText();
}

QString ReOrderSuccess::textRescheduleFee() const
{
    return m_reschedule.rescheduleFeeText();
}

QVariantList ReOrderSuccess::breakdown() const
{
    return m_reschedule.breakdown();
}

QString ReOrderSuccess::breakdownNote() const
{
    return m_reschedule.breakdownNote();
}

} // namespace movieclips::application::reschedule
