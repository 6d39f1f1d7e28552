/*
 * Supplies the closing screen's payment texts by asking the shared Reschedule for them on every
 * read. Nothing is cached here, so the figures follow that object's current state, and it has to
 * outlive this screen.
 */
#include "movieclips/application/reschedule/ReOrderSuccess.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReOrderSuccess::ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent)
    : OrderSuccess(main, reschedule, parent), m_reschedule(reschedule)
{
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
