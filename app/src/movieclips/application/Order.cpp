/*
 * Runs a booking as one section: a ScreenSwitcher gets one factory per screen label, and each
 * factory hands its screen this section, so that the screens work on the single TripState held
 * here. Screens move the flow on through switchTo(). The switcher's label also serves as the
 * section's path, and the back key goes to the screen on show.
 */
#include "movieclips/application/Order.h"

#include "Main.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/order/EnterPassengerData.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "movieclips/application/order/Route.h"
#include "movieclips/application/order/Schedule.h"
#include "movieclips/application/order/Seat.h"
#include "movieclips/application/order/TermsAndConditions.h"
#include "net/Connect.h"

namespace movieclips::application {

Order::Order(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("order"), areaHeight, parent),
      m_screens(new ScreenSwitcher(
          {
              {QStringLiteral("route"),
               [this](QObject* owner) { return new order::Route(m_main, *this, owner); }},
              {QStringLiteral("schedule"),
               [this](QObject* owner) { return new order::Schedule(m_main, *this, owner); }},
              {QStringLiteral("seat"),
               [this](QObject* owner) {
                   // The lambda reads the quantity through `this` when the seat screen is made,
                   // not when the section is, so it gets what the trip holds by then.
                   return new order::Seat(m_main, *this, m_trip.routeMemory.tempRouteQty, owner);
               }},
              {QStringLiteral("enterPassengerData"),
               [this](QObject* owner) {
                   return new order::EnterPassengerData(m_main, *this, owner);
               }},
              {QStringLiteral("paymentMethod"),
               [this](QObject* owner) { return new order::PaymentMethod(m_main, *this, owner); }},
              {QStringLiteral("termsAndConditions"),
               [this](QObject* owner) {
                   return new order::TermsAndConditions(m_main, *this, owner);
               }},
              {QStringLiteral("orderSuccess"),
               [this](QObject* owner) { return new order::OrderSuccess(m_main, *this, owner); }},
          },
          QStringLiteral("blank"), this))
{
    // path() is derived from the switcher's label, so a screen change has to be announced as a
    // path change too.
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &Section::pathChanged);
}

Order::~Order() = default;

void Order::show()
{
    Section::show();
    // Only a section still on its blank state enters at the route; one shown again stays on the
    // screen it had.
    if (m_screens->isOnFirstState())
        switchTo(QStringLiteral("route"));
}

QString Order::path() const
{
    return m_screens->isOnFirstState() ? QString() : m_screens->label();
}

void Order::destroy()
{
    Section::destroy();
    // Clears the screens only: m_trip, promoCode and passengerMemory keep their values here.
    m_screens->clear();
}

void Order::switchTo(const QString& label)
{
    m_screens->show(label);
}

void Order::requestPayNowMethods(QObject* context, net::Handling handling)
{
    // Reads manifestsId at the moment of the call, so the departure must be in the trip before a
    // screen asks.
    net::Connect::getPaymentNowMethod(context, m_main.mobile(), m_trip.manifestsId,
                                      std::move(handling));
}

bool Order::backKey()
{
    Screen* shown = m_screens->screen();
    // With no screen on show the answer is false, which leaves the key to the caller.
    return shown && shown->backKey();
}

} // namespace movieclips::application
