#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include "movieclips/application/Reschedule.h"
#include "movieclips/application/TermsAgreement.h"

namespace movieclips::application::reschedule {

ReTermsAndConditions::ReTermsAndConditions(Main& main, Reschedule& reschedule, QObject* parent)
    : FlowScreen(main, reschedule, parent), m_reschedule(reschedule),
      m_contentState(TermsAgreement::contentStateFor(reschedule.trip().paymentMethod)),
      m_agreement(new TermsAgreement(reschedule.isTempTermDataReady, this))
{
    connect(m_agreement, &TermsAgreement::checkBoxStateChanged, this,
            &ReTermsAndConditions::checkBoxChanged);
    scrollInStandardWindow();
}

int ReTermsAndConditions::checkBoxState() const
{
    return m_agreement->checkBoxState();
}

void ReTermsAndConditions::tap(const QString& name)
{
    if (!isListening())
        return;
    if (m_agreement->tap(name))
        return;
    if (name == QLatin1String("nextBtn")) {
        if (!m_agreement->isAgreed())
            return;
        m_reschedule.isTempTermDataReady = true;
        m_reschedule.switchTo(QStringLiteral("route"));
    } else if (name == QLatin1String("backBtn")) {
        m_reschedule.hide();
    }
}

} // namespace movieclips::application::reschedule
