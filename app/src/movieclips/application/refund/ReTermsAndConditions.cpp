/*
 * Holds the customer at the refund terms until they agree, then fetches the refund methods and
 * hands over to the method screen. The tick lives in TermsAgreement, and its changes are passed on
 * as this screen's own signal. show() starts afresh, while reveal() keeps the tick and the text as
 * they were.
 */
#include "movieclips/application/refund/ReTermsAndConditions.h"

#include "Main.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/TermsAgreement.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "net/Connect.h"
#include "utils/ScrollContent.h"

namespace movieclips::application::refund {

ReTermsAndConditions::ReTermsAndConditions(Main& main, Refund& refund, QObject* parent)
    : RefundScreen(main, refund, QStringLiteral("terms"), parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this)),
      m_agreement(new TermsAgreement(false, this))
{
    connect(m_agreement, &TermsAgreement::checkBoxStateChanged, this,
            &ReTermsAndConditions::checkBoxStateChanged);
}

int ReTermsAndConditions::checkBoxState() const
{
    return m_agreement->checkBoxState();
}

void ReTermsAndConditions::show()
{
    // The text depends on the payment method held in the refund state at this moment, so that must
    // be set before show() is called.
    const int contentState = TermsAgreement::contentStateFor(m_refund.paymentMethod);
    if (contentState != m_contentState) {
        m_contentState = contentState;
        emit contentStateChanged();
    }
    // Agreement is asked for anew each time the terms are opened, even if the box was ticked
    // before.
    m_agreement->setAgreed(false);
    setVisible(true);
}

void ReTermsAndConditions::onTap(const QString& name)
{
    // The agreement sees the tap first; one that it handles must not also count as a button.
    if (m_agreement->tap(name))
        return;
    // Without the tick, a tap on next does nothing.
    if (name == QLatin1String("nextBtn") && m_agreement->isAgreed())
        fetchMethods();
    else if (name == QLatin1String("backBtn"))
        m_refund.close();
}

void ReTermsAndConditions::fetchMethods()
{
    request([](QObject* context,
               net::Handling done) { net::Connect::refundMethod(context, std::move(done)); },
            {net::Rules::RefundMethods, [this](const net::Reply& reply) {
                 popup().destroy();
                 // The method screen lies above: showing it first keeps the
                 // path from passing through "" on the way.
                 m_refund.refundMethodMc()->show(reply.list(QStringLiteral("refund")));
                 hide();
             }});
}

} // namespace movieclips::application::refund
