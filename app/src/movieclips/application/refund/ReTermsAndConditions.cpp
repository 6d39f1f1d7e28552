#include "movieclips/application/refund/ReTermsAndConditions.h"

#include "Main.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "net/Connect.h"
#include "utils/ScrollContent.h"

namespace movieclips::application::refund {

ReTermsAndConditions::ReTermsAndConditions(Main& main, Refund& refund, QObject* parent)
    : RefundScreen(main, refund, QStringLiteral("terms"), parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
}

void ReTermsAndConditions::show()
{
    const int contentState = m_refund.paymentMethod == Refund::NONE ? 1 : 2;
    if (contentState != m_contentState) {
        m_contentState = contentState;
        emit contentStateChanged();
    }
    setCheckBoxState(1);
    setVisible(true);
}

void ReTermsAndConditions::onTap(const QString& name)
{
    if (name == QLatin1String("checkBoxBtn"))
        setCheckBoxState(m_checkBoxState == 1 ? 2 : 1);
    else if (name == QLatin1String("nextBtn") && m_checkBoxState == 2)
        fetchMethods();
    else if (name == QLatin1String("backBtn"))
        m_refund.close();
}

void ReTermsAndConditions::setCheckBoxState(int state)
{
    if (state == m_checkBoxState)
        return;
    m_checkBoxState = state;
    emit checkBoxStateChanged();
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
