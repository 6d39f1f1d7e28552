/*
 * Chains the requests that come before the payment screen: start() leads to checked(), then to
 * list() and listed() if pay-now methods are on offer, and both branches end in moveOn(). Each
 * reply is written into the flow's trip before the switch, where the next screen can read it.
 */
#include "movieclips/application/PayNowStep.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/TripFlow.h"
#include "net/Connect.h"

namespace movieclips::application {

PayNowStep::PayNowStep(Main& main, TripFlow& flow, std::function<void()> beforeSwitch,
                       QObject* parent)
    : QObject(parent), m_main(main), m_flow(flow), m_beforeSwitch(std::move(beforeSwitch))
{
}

void PayNowStep::start()
{
    m_main.mainPopup()->showLoader();
    net::Connect::getPaymentMethod(this, m_main.mobile(), m_flow.trip().manifestsId,
                                   [this](const net::Reply& accepted) { checked(accepted); });
}

void PayNowStep::resume()
{
    if (m_checked)
        list();
    else
        start();
}

void PayNowStep::checked(const net::Reply& reply)
{
    m_flow.trip().showPayNow = reply.field(QStringLiteral("showPayNow"));
    // Set before the list is requested, so after a failed list resume() repeats the list alone and
    // not the check.
    m_checked = true;
    if (reply.equals(QStringLiteral("showPayNow"), QStringLiteral("1")))
        list();
    else
        moveOn();
}

void PayNowStep::list()
{
    m_main.mainPopup()->showLoader();
    m_flow.requestPayNowMethods(this, [this](const net::Reply& accepted) { listed(accepted); });
}

void PayNowStep::listed(const net::Reply& reply)
{
    m_flow.trip().payNowList = reply.list();
    moveOn();
}

void PayNowStep::moveOn()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (m_beforeSwitch)
        m_beforeSwitch();
    m_main.mainPopup()->destroy();
    m_flow.switchTo(QStringLiteral("paymentMethod"));
}

} // namespace movieclips::application
