#include "movieclips/application/reschedule/ReOrderSuccess.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReOrderSuccess::ReOrderSuccess(Main& main, Reschedule& reschedule, QObject* parent)
    : OrderSuccess(main, reschedule, parent),
      m_textInsufficientPayment(reschedule.insufficientPaymentText()),
      m_textRescheduleFee(reschedule.rescheduleFeeText()), m_breakdown(reschedule.breakdown()),
      m_breakdownNote(reschedule.breakdownNote())
{
}

} // namespace movieclips::application::reschedule
