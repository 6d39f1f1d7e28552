/*
 * Sends the chosen payment method for a booking that is already moved, then hands the answer's
 * payment details to PaymentEnding, which finishes the flow.
 */
#include "movieclips/application/reschedule/RePaymentMethod.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/PaymentEnding.h"
#include "movieclips/application/Reschedule.h"
#include "net/Connect.h"

namespace movieclips::application::reschedule {

RePaymentMethod::RePaymentMethod(Main& main, Reschedule& reschedule, QObject* parent)
    : PaymentMethod(main, reschedule, false, QStringLiteral("0"), parent), m_reschedule(reschedule)
{
}

void RePaymentMethod::next()
{
    // Called before the request is built, because the request reads the method back from
    // trip().paymentMethod.
    rememberChoice();
    m_main.mainPopup()->showLoader();
    net::Connect::reschedulePayment(this, m_reschedule.bookingId, m_reschedule.trip().paymentMethod,
                                    [this](const net::Reply& accepted) { paid(accepted); });
}

void RePaymentMethod::paid(const net::Reply& reply)
{
    // If "payment" is not an object, toObject gives an empty one, and both lookups below then pass
    // an undefined value to textOf.
    const QJsonObject payment = reply.field(QStringLiteral("payment")).toObject();
    PaymentEnding(m_main, m_reschedule)
        .end(net::Reply::textOf(payment.value(u"token")),
             net::Reply::textOf(payment.value(u"companyCode")));
}

} // namespace movieclips::application::reschedule
