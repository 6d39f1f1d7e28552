/*
 * Runs the passenger step: a promo code goes to the server, and an accepted reply sets the
 * discount and total shown and the code kept on the order. Next then takes one of two ways: a free
 * booking goes straight to the terms, any other starts the pay-now step. An accepted result is
 * saved to the order's passenger memory on the way forward, so a new screen can restore it; going
 * back clears both the memory and the code.
 */
#include "movieclips/application/order/EnterPassengerData.h"

#include "Main.h"
#include "core/Message.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/PayNowStep.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"

#include <QCoreApplication>

namespace movieclips::application::order {

// next() itself saves the promo result only for a free booking; otherwise the save is left to the
// callback given to the pay-now step here.
EnterPassengerData::EnterPassengerData(Main& main, Order& order, QObject* parent)
    : PassengerSummary(main, order, parent), m_order(order),
      m_payNow(new PayNowStep(
          main, order, [this] { savePromoResult(); }, this))
{
    restorePromoResult();
}

QString EnterPassengerData::textNext() const
{
    return isFree() ? QCoreApplication::translate("EnterPassengerData", "Confirm")
                    : QCoreApplication::translate("EnterPassengerData", "Choose payment");
}

void EnterPassengerData::restorePromoResult()
{
    const PassengerMemory& memory = m_order.passengerMemory;
    if (!memory.isTempPassengerDataReady)
        return;
    showPromoResult(memory.tempPassengerPromoCode, memory.tempPassengerTotalDiscount.toLongLong(),
                    memory.tempPassengerTotalPayment.toLongLong(), memory.tempPassengerIsFree);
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
    net::Connect::checkPromoCode(this, m_order.trip().manifestsId, m_order.trip().tempQty.toInt(),
                                 code,
                                 [this](const net::Reply& accepted) { promoChecked(accepted); });
}

void EnterPassengerData::promoChecked(const net::Reply& reply)
{
    // Takes the loader down first, as the dialogs below use the same popup.
    m_main.mainPopup()->destroy();
    if (!reply.equals(QStringLiteral("promoValid"), QStringLiteral("1"))) {
        m_main.mainPopup()->showConfirmationDialog(
            QString(),
            QCoreApplication::translate("EnterPassengerData", NO_COUPON.toUtf8().constData()));
        return;
    }
    // An amount that cannot be read is never taken for nothing to pay: the
    // code is not applied.
    const std::optional<qint64> discount = reply.amount(QStringLiteral("totalDiscount"));
    const std::optional<qint64> payment = reply.amount(QStringLiteral("totalPayment"));
    if (!discount || !payment) {
        m_main.mainPopup()->showConfirmationDialog(
            core::Message::errorTitle(QStringLiteral("200")),
            core::Message::shown(core::Message::ERROR_HTTP_STATUS_500));
        return;
    }
    const QString code = textPromoCode()->text();
    m_order.promoCode = code;
    // Only a total of exactly 0 makes the booking free; with a total of 1, Next still leads to
    // payment.
    showPromoResult(code, *discount, *payment, *payment == 0);
    m_acceptedThisVisit = true;
}

void EnterPassengerData::savePromoResult()
{
    // A result merely restored is already in the memory, so nothing is written unless a code was
    // accepted on this visit.
    if (!m_acceptedThisVisit)
        return;
    // Amounts are kept as text and read back with toLongLong in restorePromoResult: 270000 is
    // stored as "270000".
    m_order.passengerMemory = {true, textValidPromoCode(), QString::number(totalDiscount()),
                               QString::number(totalPayment()), isFree()};
}

void EnterPassengerData::next()
{
    if (isFree()) {
        savePromoResult();
        // An empty method is one of the signs by which OrderSuccess takes a booking as confirmed,
        // so a method chosen earlier must not linger.
        m_order.trip().paymentMethod.clear();
        m_order.switchTo(QStringLiteral("termsAndConditions"));
        return;
    }
    m_payNow->start();
}

void EnterPassengerData::back()
{
    // With the memory cleared, coming forward again from the seat screen restores no discount.
    m_order.passengerMemory.reset();
    // What the customer last saw, no discount, is what gets booked.
    m_order.promoCode.clear();
    m_order.switchTo(QStringLiteral("seat"));
}

} // namespace movieclips::application::order
