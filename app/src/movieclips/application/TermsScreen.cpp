/*
 * Joins the agreement to a flow screen: taps go to the tick box first, and what it doesn't take is
 * matched against Next and Back, which subclasses carry out.
 */
#include "movieclips/application/TermsScreen.h"

#include "movieclips/application/TermsAgreement.h"
#include "movieclips/application/TripFlow.h"

namespace movieclips::application {

// The text is chosen once, from the payment method at construction; a later change to the trip
// doesn't alter it.
TermsScreen::TermsScreen(Main& main, TripFlow& flow, bool agreed, QObject* parent)
    : FlowScreen(main, flow, parent),
      m_contentState(TermsAgreement::contentStateFor(flow.trip().paymentMethod)),
      m_agreement(new TermsAgreement(agreed, this))
{
    connect(m_agreement, &TermsAgreement::checkBoxStateChanged, this,
            &TermsScreen::checkBoxChanged);
    scrollInStandardWindow();
}

int TermsScreen::checkBoxState() const
{
    return m_agreement->checkBoxState();
}

void TermsScreen::tap(const QString& name)
{
    if (!isListening() || m_agreement->tap(name))
        return;
    if (name == QLatin1String("nextBtn")) {
        // Without agreement, Next is silently ignored.
        if (m_agreement->isAgreed())
            next();
    } else if (name == QLatin1String("backBtn")) {
        back();
    }
}

} // namespace movieclips::application
