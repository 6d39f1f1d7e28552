#include "movieclips/application/order/EnterPassengerData.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"

namespace movieclips::application::order {

EnterPassengerData::EnterPassengerData(Main& main, Order& order, QObject* parent)
    : PassengerSummary(main, order, parent), m_order(order)
{
    restorePromoResult();
}

qint64 EnterPassengerData::wholePart(const QString& amount)
{
    return amount.section(QLatin1Char('.'), 0, 0).trimmed().toLongLong();
}

QString EnterPassengerData::textNext() const
{
    return isFree() ? QStringLiteral("Confirm") : QStringLiteral("Choose payment");
}

void EnterPassengerData::restorePromoResult()
{
    if (!m_order.isTempPassengerDataReady)
        return;
    showPromoResult(m_order.tempPassengerPromoCode, m_order.tempPassengerTotalDiscount,
                    m_order.tempPassengerTotalPayment, m_order.tempPassengerIsFree);
}

void EnterPassengerData::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("addPromoCodeBtn"))
        togglePromoPanel();
    else if (name == QLatin1String("applyPromoCodeBtn"))
        checkPromoCode();
    else if (name == QLatin1String("nextBtn"))
        next();
    else if (name == QLatin1String("backBtn"))
        back();
}

void EnterPassengerData::checkPromoCode()
{
    const QString code = textPromoCode()->text();
    if (code.isEmpty() || !isPromoPanelOpen())
        return;
    m_main.mainPopup()->showLoader();
    net::Connect::checkPromoCode(this, m_order.manifestsId, m_order.tempQty.toInt(), code,
                                 [this](const net::Reply& accepted) { promoChecked(accepted); });
}

void EnterPassengerData::promoChecked(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    if (!reply.equals(QStringLiteral("promoValid"), QStringLiteral("1"))) {
        m_main.mainPopup()->showConfirmationDialog(QString(), NO_COUPON);
        return;
    }
    const QString code = textPromoCode()->text();
    m_order.promoCode = code;
    const qint64 payment = wholePart(reply.text(QStringLiteral("totalPayment")));
    showPromoResult(code, moneyText(double(wholePart(reply.text(QStringLiteral("totalDiscount"))))),
                    moneyText(double(payment)), payment == 0);
    m_acceptedThisVisit = true;
}

void EnterPassengerData::savePromoResult()
{
    if (!m_acceptedThisVisit)
        return;
    m_order.isTempPassengerDataReady = true;
    m_order.tempPassengerPromoCode = textValidPromoCode();
    m_order.tempPassengerTotalDiscount = textTotalDiscount();
    m_order.tempPassengerTotalPayment = textTotalPayment();
    m_order.tempPassengerIsFree = isFree();
}

void EnterPassengerData::next()
{
    if (isFree()) {
        savePromoResult();
        m_order.paymentMethod.clear();
        m_order.switchTo(QStringLiteral("termsAndConditions"));
        return;
    }
    m_main.mainPopup()->showLoader();
    net::Connect::getPaymentMethod(
        this, m_main.mobile(), m_order.manifestsId,
        [this](const net::Reply& accepted) { paymentChecked(accepted); });
}

void EnterPassengerData::paymentChecked(const net::Reply& reply)
{
    m_order.showPayNow = reply.field(QStringLiteral("showPayNow"));
    if (!reply.equals(QStringLiteral("showPayNow"), QStringLiteral("1"))) {
        moveOn(QStringLiteral("paymentMethod"));
        return;
    }
    // The loader stays up for the second request.
    net::Connect::getPaymentNowMethod(
        this, m_main.mobile(), m_order.manifestsId,
        [this](const net::Reply& accepted) { payNowListed(accepted); });
}

void EnterPassengerData::payNowListed(const net::Reply& reply)
{
    m_order.payNowList = reply.list();
    moveOn(QStringLiteral("paymentMethod"));
}

void EnterPassengerData::moveOn(const QString& label)
{
    savePromoResult();
    m_main.mainPopup()->destroy();
    m_order.switchTo(label);
}

void EnterPassengerData::back()
{
    m_order.isTempPassengerDataReady = false;
    m_order.tempPassengerPromoCode.clear();
    m_order.tempPassengerTotalDiscount.clear();
    m_order.tempPassengerTotalPayment.clear();
    m_order.tempPassengerIsFree = false;
    // What the customer last saw, no discount, is what gets booked.
    m_order.promoCode.clear();
    m_order.switchTo(QStringLiteral("seat"));
}

} // namespace movieclips::application::order
