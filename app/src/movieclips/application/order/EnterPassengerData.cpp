#include "movieclips/application/order/EnterPassengerData.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"
#include "utils/FormatText.h"

namespace movieclips::application::order {

using mobile::popup::Outcome;

EnterPassengerData::EnterPassengerData(Main& main, Order& order, QObject* parent)
    : FlowScreen(main, order, parent), m_order(order), m_textName(main.userName()),
      m_textPhoneNumber(main.mobile()), m_textRoute(order.tempRouteLabel),
      m_textDate(order.tempDateLabel), m_textTime(order.tempTimeLabel),
      m_textSeat(order.seatsJoinedBy(QLatin1Char('&'))),
      m_textPrice(moneyText(order.price.toDouble())),
      m_textTotal(moneyText(order.price.toDouble() * order.tempQty.toInt())),
      m_textPromoCode(new platform::TextFieldPart(this))
{
    restorePromoResult();
    scrollInStandardWindow();
}

QString EnterPassengerData::moneyText(double amount)
{
    return QStringLiteral("IDR ") + utils::FormatText::money(amount);
}

qint64 EnterPassengerData::wholePart(const QString& amount)
{
    return amount.section(QLatin1Char('.'), 0, 0).trimmed().toLongLong();
}

void EnterPassengerData::restorePromoResult()
{
    if (!m_order.isTempPassengerDataReady)
        return;
    m_addShown = false;
    m_panelOpen = false;
    m_resultShown = true;
    m_textValidPromoCode = m_order.tempPassengerPromoCode;
    m_textTotalDiscount = m_order.tempPassengerTotalDiscount;
    m_textTotalPayment = m_order.tempPassengerTotalPayment;
    m_isFree = m_order.tempPassengerIsFree;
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

void EnterPassengerData::togglePromoPanel()
{
    if (!m_addShown)
        return;
    m_panelOpen = !m_panelOpen;
    if (m_panelOpen)
        watchInput();
    else
        m_textPromoCode->disconnect(this);
    emit promoChanged();
}

void EnterPassengerData::watchInput()
{
    connect(m_textPromoCode, &platform::TextFieldPart::textChanged, this, [this] {
        const bool hint = m_textPromoCode->text().isEmpty();
        if (hint == m_hintShown)
            return;
        m_hintShown = hint;
        emit promoChanged();
    });
}

void EnterPassengerData::checkPromoCode()
{
    const QString code = m_textPromoCode->text();
    if (code.isEmpty() || !m_panelOpen)
        return;
    m_main.mainPopup()->showLoader();
    net::Connect::checkPromoCode(
        m_order.manifestsId, m_order.tempQty.toInt(), code,
        [this](const net::Reply& reply, const QString& status) {
            Outcome::standard()
                .successWhen(Outcome::noErrorMessageOrSuccess)
                .apply(*m_main.mainPopup(), reply, status,
                       [this](const net::Reply& accepted) { promoChecked(accepted); });
        });
}

void EnterPassengerData::promoChecked(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    if (!reply.equals(QStringLiteral("promoValid"), QStringLiteral("1"))) {
        m_main.mainPopup()->showConfirmationDialog(QString(), NO_COUPON);
        return;
    }
    const QString code = m_textPromoCode->text();
    m_order.promoCode = code;
    const qint64 payment = wholePart(reply.text(QStringLiteral("totalPayment")));
    showPromoResult(code, moneyText(double(wholePart(reply.text(QStringLiteral("totalDiscount"))))),
                    moneyText(double(payment)));
    m_isFree = payment == 0;
    m_acceptedThisVisit = true;
}

void EnterPassengerData::showPromoResult(const QString& code, const QString& discount,
                                         const QString& payment)
{
    m_textPromoCode->disconnect(this);
    m_addShown = false;
    m_panelOpen = false;
    m_resultShown = true;
    m_textValidPromoCode = code;
    m_textTotalDiscount = discount;
    m_textTotalPayment = payment;
    emit promoChanged();
}

void EnterPassengerData::savePromoResult()
{
    if (!m_acceptedThisVisit)
        return;
    m_order.isTempPassengerDataReady = true;
    m_order.tempPassengerPromoCode = m_textValidPromoCode;
    m_order.tempPassengerTotalDiscount = m_textTotalDiscount;
    m_order.tempPassengerTotalPayment = m_textTotalPayment;
    m_order.tempPassengerIsFree = m_isFree;
}

void EnterPassengerData::next()
{
    if (m_isFree) {
        savePromoResult();
        m_order.paymentMethod.clear();
        m_order.switchTo(QStringLiteral("termsAndConditions"));
        return;
    }
    m_main.mainPopup()->showLoader();
    net::Connect::getPaymentMethod(
        m_main.mobile(), m_order.manifestsId,
        [this](const net::Reply& reply, const QString& status) {
            Outcome::standard().apply(
                *m_main.mainPopup(), reply, status,
                [this](const net::Reply& accepted) { paymentChecked(accepted); });
        });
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
        m_main.mobile(), m_order.manifestsId,
        [this](const net::Reply& reply, const QString& status) {
            Outcome::standard().apply(
                *m_main.mainPopup(), reply, status,
                [this](const net::Reply& accepted) { payNowListed(accepted); });
        });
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

void EnterPassengerData::destroy()
{
    FlowScreen::destroy();
    m_textPromoCode->disconnect(this);
}

} // namespace movieclips::application::order
