#include "movieclips/application/reschedule/RePaymentMethod.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/order/TermsAndConditions.h"
#include "net/Connect.h"
#include "platform/Device.h"

namespace movieclips::application::reschedule {

RePaymentMethod::RePaymentMethod(Main& main, Reschedule& reschedule, QObject* parent)
    : PaymentMethod(main, reschedule, false, QStringLiteral("0"), parent), m_reschedule(reschedule)
{
}

void RePaymentMethod::next()
{
    rememberChoice();
    m_main.mainPopup()->showLoader();
    net::Connect::reschedulePayment(this, m_reschedule.bookingId, m_reschedule.paymentMethod,
                                    [this](const net::Reply& accepted) { paid(accepted); });
}

void RePaymentMethod::paid(const net::Reply& reply)
{
    const QJsonObject payment = reply.field(QStringLiteral("payment")).toObject();
    const QString token = net::Reply::textOf(payment.value(u"token"));
    if (m_reschedule.paymentMethod == ATM_TRANSFER) {
        m_reschedule.ATMToken = token;
        m_reschedule.ATMCompanyCode = net::Reply::textOf(payment.value(u"companyCode"));
    } else if (!token.isEmpty()) {
        m_main.platform().device.openUrl(
            order::TermsAndConditions::receiptPage(net::Connect::setup().HOST_NAME, token));
    }
    m_main.mainPopup()->destroy();
    m_reschedule.switchTo(QStringLiteral("orderSuccess"));
}

} // namespace movieclips::application::reschedule
