#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReTermsAndConditions::ReTermsAndConditions(Main& main, Reschedule& reschedule, QObject* parent)
    : FlowScreen(main, reschedule, parent), m_reschedule(reschedule),
      m_contentState(reschedule.trip().paymentMethod == QLatin1String("0") ? 1 : 2),
      m_checkBoxState(reschedule.isTempTermDataReady ? 2 : 1)
{
    scrollInStandardWindow();
}

void ReTermsAndConditions::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("checkBoxBtn")) {
        m_checkBoxState = m_checkBoxState == 1 ? 2 : 1;
        emit checkBoxChanged();
    } else if (name == QLatin1String("nextBtn")) {
        if (m_checkBoxState != 2)
            return;
        m_reschedule.isTempTermDataReady = true;
        m_reschedule.switchTo(QStringLiteral("route"));
    } else if (name == QLatin1String("backBtn")) {
        m_reschedule.hide();
    }
}

} // namespace movieclips::application::reschedule
