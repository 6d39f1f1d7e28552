/*
 * Runs the move of a booking to another departure: a ScreenSwitcher builds the screens from terms
 * to success, and they share the trip, the quote and the payment answer kept here. The rest turns
 * those amounts into text, from the quote before the move is made and from the server's figures
 * afterwards. show() starts each run at the terms, and finish() hides the flow and tells the
 * owner.
 */
#include "movieclips/application/Reschedule.h"

#include "Main.h"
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
    // path() is built from the switcher's label, so listeners must hear of each screen change.
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &Reschedule::pathChanged);
}

Reschedule::~Reschedule() = default;

void Reschedule::show()
{
    // Both flags are cleared before the first screen is shown, so it does not start from the last
    // run's terms, and breakdown() goes back to reading the quote.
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
    // Hiding comes before the signal, so its listeners find the flow already closed and its
    // screens cleared.
    hide();
    emit finished();
}

// Tells a fee that was not sent from a fee of zero. A missing or null field gives nullopt, as does
// a payment that is no object, since toObject() is then empty; a field that is present but cannot
// be read as an amount counts as 0.
std::optional<qint64> Reschedule::rescheduleFee(const QJsonValue& payment)
{
    const QJsonValue fee = payment.toObject().value(u"rescheduleFee");
    if (fee.isUndefined() || fee.isNull())
        return std::nullopt;
    return net::Reply::amountOf(fee).value_or(0);
}

QString Reschedule::insufficientPaymentText() const
{
    return utils::FormatText::amount(insufficientPayment, m_main.language()->current());
}

QString Reschedule::rescheduleFeeText() const
{
    const std::optional<qint64> fee = rescheduleFee(payment);
    // No fee gives an empty text, while a fee of 0 is still formatted as an amount.
    return fee ? utils::FormatText::amount(double(*fee), m_main.language()->current()) : QString();
}

// Before the move is made the lines come from the quote, or there are none without one. Afterwards
// the quote is used only if it agrees with the amount the server asks for: a quote of 50000
// against 50000 due keeps its lines, but against 60000 the lines are built from 60000 and the fee
// sent.
QVariantList Reschedule::breakdown() const
{
    const platform::Language::Code language = m_main.language()->current();
    if (!isRescheduleMade)
        return quote ? quote->lines(seatsInWords(), language) : QVariantList();
    const auto due = qint64(insufficientPayment);
    if (quote && quote->amountDue() == due)
        return quote->lines(seatsInWords(), language);
    // Stays empty when no fee was sent, so linesOfMove() can tell that from a fee of zero.
    std::optional<qint64> fee;
    const QJsonValue sent = payment.toObject().value(u"rescheduleFee");
    if (!sent.isUndefined() && !sent.isNull())
        fee = net::Reply::amountOf(sent).value_or(0);
    return reschedule::RescheduleQuote::linesOfMove(due, fee, language);
}

QString Reschedule::breakdownNote() const
{
    // The note belongs to the quote's lines, so it is left out under the same condition that makes
    // breakdown() drop them.
    if (!quote || (isRescheduleMade && quote->amountDue() != qint64(insufficientPayment)))
        return {};
    return quote->note();
}

QString Reschedule::seatsInWords() const
{
    // tempQty is text: "2" reads "2 seats" in English, and any other value, the empty one
    // included, reads "1 seat".
    return m_trip.tempQty == QLatin1String("2") ? tr("%n seats", nullptr, 2)
                                                : tr("%n seat", nullptr, 1);
}

QString Reschedule::path() const
{
    // The prefix sets these labels apart from the booking section's own: "seat" here becomes
    // "reschedule/seat".
    return m_screens->isOnFirstState() ? QString()
                                       : QStringLiteral("reschedule/") + m_screens->label();
}

void Reschedule::switchTo(const QString& label)
{
    m_screens->show(label);
}

void Reschedule::requestPayNowMethods(QObject* context, net::Handling handling)
{
    // Asks by the old booking and not by the trip's departure, so bookingIdOld must be set before
    // the payment step.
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
    // A hidden flow never takes the key, even if a screen is still there.
    return isVisible() && shown && shown->backKey();
}

} // namespace movieclips::application
