#include "movieclips/application/Reschedule.h"

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"
#include "movieclips/application/reschedule/ReRoute.h"
#include "movieclips/application/reschedule/ReSchedule.h"
#include "movieclips/application/reschedule/ReSeat.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"
#include "net/Connect.h"
#include "net/Reply.h"
#include "utils/FormatText.h"

#include <QJsonObject>

namespace movieclips::application {

Reschedule::Reschedule(Main& main, double areaHeight, QObject* parent)
    : QObject(parent), m_main(main), m_areaHeight(areaHeight),
      m_screens(new ScreenSwitcher(
          {
              {QStringLiteral("termsAndConditions"),
               [this](QObject* owner) {
                   return new reschedule::ReTermsAndConditions(m_main, *this, owner);
               }},
              {QStringLiteral("route"),
               [this](QObject* owner) { return new reschedule::ReRoute(m_main, *this, owner); }},
              {QStringLiteral("schedule"),
               [this](QObject* owner) { return new reschedule::ReSchedule(m_main, *this, owner); }},
              {QStringLiteral("seat"),
               [this](QObject* owner) { return new reschedule::ReSeat(m_main, *this, owner); }},
              {QStringLiteral("enterPassengerData"),
               [this](QObject* owner) {
                   return new reschedule::ReEnterPassengerData(m_main, *this, owner);
               }},
              {QStringLiteral("paymentMethod"),
               [this](QObject* owner) {
                   return new reschedule::RePaymentMethod(m_main, *this, owner);
               }},
              {QStringLiteral("orderSuccess"),
               [this](QObject* owner) {
                   return new reschedule::ReOrderSuccess(m_main, *this, owner);
               }},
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
    // A fee that cannot be read shows as 0: it is told, not charged; what is
    // charged is the amount still to pay.
    const std::optional<qint64> amount = net::Reply::amountOf(fee);
    return amount ? utils::FormatText::money(double(*amount)) : QStringLiteral("0");
}

QString Reschedule::insufficientPaymentText() const
{
    return utils::FormatText::rupiah(insufficientPayment);
}

QString Reschedule::rescheduleFeeText() const
{
    const QString fee = rescheduleFeeMoney(payment);
    return fee.isEmpty() ? QString() : QStringLiteral("IDR ") + fee;
}

QVariantList Reschedule::breakdown() const
{
    if (!isRescheduleMade)
        return quote ? quote->lines(seatsInWords()) : QVariantList();
    const auto due = qint64(insufficientPayment);
    if (quote && quote->amountDue() == due)
        return quote->lines(seatsInWords());
    std::optional<qint64> fee;
    const QJsonValue sent = payment.toObject().value(u"rescheduleFee");
    if (!sent.isUndefined() && !sent.isNull())
        fee = net::Reply::amountOf(sent).value_or(0);
    return reschedule::RescheduleQuote::linesOfMove(due, fee);
}

QString Reschedule::breakdownNote() const
{
    if (!quote || (isRescheduleMade && quote->amountDue() != qint64(insufficientPayment)))
        return {};
    return quote->note();
}

QString Reschedule::seatsInWords() const
{
    return m_trip.tempQty == QLatin1String("2") ? QStringLiteral("2 seats")
                                                : QStringLiteral("1 seat");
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

void Reschedule::requestPayNowMethods(QObject* context, net::Handling handling)
{
    net::Connect::getRePaymentMethod(context, bookingIdOld, std::move(handling));
}

void Reschedule::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

bool Reschedule::backKey()
{
    Screen* shown = m_screens->screen();
    return isVisible() && shown && shown->backKey();
}

} // namespace movieclips::application
