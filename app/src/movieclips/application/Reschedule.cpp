#include "movieclips/application/Reschedule.h"

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"
#include "movieclips/application/reschedule/ReRoute.h"
#include "movieclips/application/reschedule/ReSchedule.h"
#include "movieclips/application/reschedule/ReSeat.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QJsonObject>

namespace movieclips::application {

const QStringList Reschedule::LABELS{
    QStringLiteral("termsAndConditions"), QStringLiteral("route"),
    QStringLiteral("schedule"),           QStringLiteral("seat"),
    QStringLiteral("enterPassengerData"), QStringLiteral("paymentMethod"),
    QStringLiteral("orderSuccess"),
};

Reschedule::Reschedule(Main& main, double areaHeight, QObject* parent)
    : QObject(parent), m_main(main), m_areaHeight(areaHeight),
      m_screens(new ScreenSwitcher(
          [this](const QString& label, QObject* owner) -> Screen* {
              using namespace reschedule;
              if (label == QLatin1String("termsAndConditions"))
                  return new ReTermsAndConditions(m_main, *this, owner);
              if (label == QLatin1String("route"))
                  return new ReRoute(m_main, *this, owner);
              if (label == QLatin1String("schedule"))
                  return new ReSchedule(m_main, *this, owner);
              if (label == QLatin1String("seat"))
                  return new ReSeat(m_main, *this, owner);
              if (label == QLatin1String("enterPassengerData"))
                  return new ReEnterPassengerData(m_main, *this, owner);
              if (label == QLatin1String("paymentMethod"))
                  return new RePaymentMethod(m_main, *this, owner);
              if (label == QLatin1String("orderSuccess"))
                  return new ReOrderSuccess(m_main, *this, owner);
              return nullptr;
          },
          QStringLiteral("blank"), this))
{
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &Reschedule::pathChanged);
}

Reschedule::~Reschedule() = default;

void Reschedule::show()
{
    isTempTermDataReady = false;
    isRescheduleMade = false;
    setVisible(true);
    switchTo(QStringLiteral("termsAndConditions"));
}

void Reschedule::hide()
{
    setVisible(false);
    m_screens->clear();
}

void Reschedule::finish()
{
    hide();
    emit finished();
}

QString Reschedule::rescheduleFeeMoney(const QJsonValue& payment)
{
    const QJsonValue fee = payment.toObject().value(u"rescheduleFee");
    if (fee.isUndefined() || fee.isNull())
        return {};
    const QString money = utils::FormatText::money(net::Reply::textOf(fee).toDouble());
    return money == QLatin1String("NaN") ? QStringLiteral("0") : money;
}

QString Reschedule::insufficientPaymentText() const
{
    return QStringLiteral("IDR ") + utils::FormatText::money(insufficientPayment);
}

QString Reschedule::rescheduleFeeText() const
{
    const QString fee = rescheduleFeeMoney(payment);
    return fee.isEmpty() ? QString() : QStringLiteral("IDR ") + fee;
}

QString Reschedule::path() const
{
    return m_screens->isOnFirstState() ? QString()
                                       : QStringLiteral("reschedule/") + m_screens->label();
}

void Reschedule::switchTo(const QString& label)
{
    m_screens->show(label);
}

void Reschedule::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

} // namespace movieclips::application
