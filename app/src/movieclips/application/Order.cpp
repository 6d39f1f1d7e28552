#include "movieclips/application/Order.h"

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/order/EnterPassengerData.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "movieclips/application/order/Route.h"
#include "movieclips/application/order/Schedule.h"
#include "movieclips/application/order/Seat.h"
#include "movieclips/application/order/TermsAndConditions.h"

namespace movieclips::application {

const QStringList Order::LABELS{
    QStringLiteral("route"),         QStringLiteral("schedule"),
    QStringLiteral("seat"),          QStringLiteral("enterPassengerData"),
    QStringLiteral("paymentMethod"), QStringLiteral("termsAndConditions"),
    QStringLiteral("orderSuccess"),
};

Order::Order(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("order"), areaHeight, parent),
      m_screens(new ScreenSwitcher(
          [this](const QString& label, QObject* owner) -> Screen* {
              if (label == QLatin1String("route"))
                  return new order::Route(m_main, *this, owner);
              if (label == QLatin1String("schedule"))
                  return new order::Schedule(m_main, *this, owner);
              if (label == QLatin1String("seat"))
                  return new order::Seat(m_main, *this, m_trip.routeMemory.tempRouteQty, owner);
              if (label == QLatin1String("enterPassengerData"))
                  return new order::EnterPassengerData(m_main, *this, owner);
              if (label == QLatin1String("paymentMethod"))
                  return new order::PaymentMethod(m_main, *this, owner);
              if (label == QLatin1String("termsAndConditions"))
                  return new order::TermsAndConditions(m_main, *this, owner);
              if (label == QLatin1String("orderSuccess"))
                  return new order::OrderSuccess(m_main, *this, owner);
              return nullptr;
          },
          QStringLiteral("blank"), this))
{
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &Section::pathChanged);
}

Order::~Order() = default;

void Order::show()
{
    Section::show();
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
    m_screens->clear();
}

void Order::switchTo(const QString& label)
{
    m_screens->show(label);
}

} // namespace movieclips::application
