/*
 * Builds the list of payment methods from the trip and keeps one choice among them. The
 * constructor sets a default, then lets the remembered choice replace it if it is still offered.
 * Taps change the choice through choose(), and Next writes it to the trip before the flow moves
 * on.
 */
#include "movieclips/application/order/PaymentMethod.h"

#include "movieclips/application/TripFlow.h"
#include "movieclips/application/order/paynow/PayNow.h"
#include "net/Reply.h"

#include <QCoreApplication>

namespace movieclips::application::order {

namespace {

// What follows the prefix is the row in m_items counted from 0, so "payNowBtn2" is the third item.
const QString PAY_NOW_PREFIX = QStringLiteral("payNowBtn");

} // namespace

// On the route without pay later the choice starts empty, so canGoOn() is false until a method is
// chosen.
PaymentMethod::PaymentMethod(Main& main, TripFlow& flow, QObject* parent)
    : PaymentMethod(main, flow, !flow.trip().tempRouteLabel.contains(ROUTE_WITHOUT_PAY_LATER),
                    QString(), parent)
{
}

PaymentMethod::PaymentMethod(Main& main, TripFlow& flow, bool payLaterOffered,
                             const QString& firstChoice, QObject* parent)
    : FlowScreen(main, flow, parent), m_payLaterShown(payLaterOffered), m_choice(firstChoice)
{
    const TripState& trip = flow.trip();
    const PaymentMemory& memory = trip.paymentMemory;
    const bool remembered = memory.isTempPaymentDataReady;
    // Where pay later is offered it takes precedence over firstChoice.
    if (m_payLaterShown)
        m_choice = PAY_LATER;
    if (net::Reply::textOf(trip.showPayNow) == QLatin1String("1")) {
        for (const QJsonValue& record : trip.payNowList) {
            if (!paynow::MethodItem::hasUsableId(record.toObject()))
                continue;
            // Tested after the id check, so only a usable 51st record marks the list as cut.
            if (m_items.size() == LIMIT) {
                m_listCut = true;
                break;
            }
            auto* item = new paynow::PayNow(record.toObject(), this);
            m_items.append(item);
            if (remembered && item->idText() == memory.tempPaymentMethod)
                choose(item, item->idText());
        }
    }
    if (m_payLaterShown && remembered && memory.tempPaymentMethod == PAY_LATER)
        choose(nullptr, PAY_LATER);
    // From just above the list to just above the bottom bar.
    const double top = LIST_TOP - 10;
    // The window starts at 90; on a screen 800 high it is 650 high and ends at 740.
    scrollIn(QRectF(0, top, 480, screenHeight() - 60 - top));
}

QList<QObject*> PaymentMethod::payNowItems() const
{
    return {m_items.cbegin(), m_items.cend()};
}

QString PaymentMethod::textListCut() const
{
    return m_listCut ? QCoreApplication::translate("PaymentMethod",
                                                   "Showing the first %1 payment methods")
                           .arg(LIMIT)
                     : QString();
}

double PaymentMethod::contentHeight() const
{
    // Three methods and pay later give 3 * 210 + 150 = 780.
    return payLaterY() + (m_payLaterShown ? PAY_LATER_HEIGHT : 0);
}

void PaymentMethod::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name.startsWith(PAY_NOW_PREFIX)) {
        bool ok = false;
        paynow::MethodItem* item = m_items.value(name.mid(PAY_NOW_PREFIX.size()).toInt(&ok));
        // toInt() gives 0 for text that is not a number, so without ok such a name would choose
        // row 0. A row outside the list gives a null item.
        if (ok && item)
            choose(item, item->idText());
    } else if (name == QLatin1String("payLaterBtn")) {
        if (m_payLaterShown)
            choose(nullptr, PAY_LATER);
    } else if (name == QLatin1String("nextBtn")) {
        if (canGoOn())
            next();
    } else if (name == QLatin1String("backBtn")) {
        if (isBackShown())
            back();
    }
}

void PaymentMethod::next()
{
    rememberChoice();
    m_flow.switchTo(QStringLiteral("termsAndConditions"));
}

void PaymentMethod::back()
{
    // Next stores the choice, but going back resets it, so this screen does not find it again.
    m_flow.trip().paymentMemory.reset();
    m_flow.switchTo(QStringLiteral("enterPassengerData"));
}

void PaymentMethod::rememberChoice()
{
    TripState& trip = m_flow.trip();
    trip.paymentMemory = {true, m_choice};
    trip.paymentMethod = m_choice;
}

// `item` null is pay later.
void PaymentMethod::choose(paynow::MethodItem* item, const QString& choice)
{
    // The old item is released before the new one is marked, so tapping the chosen item again
    // leaves it marked.
    if (m_selected)
        m_selected->setState(1);
    m_selected = item;
    if (item)
        item->setState(2);
    m_choice = choice;
    emit choiceChanged();
}

} // namespace movieclips::application::order
