#include "movieclips/application/order/TermsAndConditions.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"
#include "platform/Device.h"

namespace movieclips::application::order {

TermsAndConditions::TermsAndConditions(Main& main, Order& order, QObject* parent)
    : FlowScreen(main, order, parent), m_order(order),
      m_contentState(order.paymentMethod == QLatin1String("0") ? 1 : 2)
{
    scrollInStandardWindow();
}

QUrl TermsAndConditions::receiptPage(const QString& hostName, const QString& token)
{
    return QUrl(hostName + QStringLiteral("/receipt/payment/") +
                    QString::fromLatin1(QUrl::toPercentEncoding(token)),
                QUrl::StrictMode);
}

void TermsAndConditions::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("checkBoxBtn")) {
        m_checkBoxState = m_checkBoxState == 1 ? 2 : 1;
        emit checkBoxChanged();
    } else if (name == QLatin1String("nextBtn")) {
        if (m_checkBoxState == 2)
            book();
    } else if (name == QLatin1String("backBtn")) {
        m_order.switchTo(m_order.paymentMethod.isEmpty() ? QStringLiteral("enterPassengerData")
                                                         : QStringLiteral("paymentMethod"));
    }
}

void TermsAndConditions::book()
{
    m_main.mainPopup()->showLoader();
    net::Connect::booking(this, m_main.mobile(), m_order.manifestsId, m_order.fromId,
                          m_order.paymentMethod, m_order.seatsJoinedBy(QLatin1Char(',')),
                          m_order.promoCode,
                          [this](const net::Reply& accepted) { booked(accepted); });
}

void TermsAndConditions::booked(const net::Reply& reply)
{
    const QString token = reply.text(QStringLiteral("token"));
    const bool payNow =
        reply.has(QStringLiteral("token")) && m_order.paymentMethod != QLatin1String("0");
    if (payNow && m_order.paymentMethod == ATM_TRANSFER) {
        m_order.ATMToken = token;
        m_order.ATMCompanyCode = ATM_COMPANY_CODE;
    } else if (payNow) {
        m_main.platform().device.openUrl(receiptPage(net::Connect::setup().HOST_NAME, token));
    }
    m_main.mainPopup()->destroy();
    m_order.switchTo(QStringLiteral("orderSuccess"));
}

} // namespace movieclips::application::order
