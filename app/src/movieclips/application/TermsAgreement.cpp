/*
 * Holds the tick-box state, signals when it flips, and picks the terms text from the payment
 * method.
 */
#include "movieclips/application/TermsAgreement.h"

namespace movieclips::application {

TermsAgreement::TermsAgreement(bool agreed, QObject* parent) : QObject(parent), m_agreed(agreed) {}

int TermsAgreement::contentStateFor(const QString& paymentMethod)
{
    return paymentMethod == QLatin1String("0") ? 1 : 2;
}

void TermsAgreement::setAgreed(bool agreed)
{
    if (agreed == m_agreed)
        return;
    m_agreed = agreed;
    emit checkBoxStateChanged();
}

bool TermsAgreement::tap(const QString& name)
{
    // Returning false lets the caller go on to match its own buttons.
    if (name != BOX)
        return false;
    setAgreed(!m_agreed);
    return true;
}

} // namespace movieclips::application
