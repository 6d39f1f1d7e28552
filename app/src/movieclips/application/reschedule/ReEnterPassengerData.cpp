/*
 * Runs the last step of a reschedule: it asks for a quote, sends the move and then starts payment
 * for what is still owed. The shared reschedule state carries the booking ids, the quote and the
 * payment, and its `isRescheduleMade` flag decides what Next does and which texts are shown.
 * Before the move Next sends it; afterwards Next resumes the payment step. `barChanged` has to
 * follow a change to the flag or the quote, so that the bar reads its texts again.
 */
#include "movieclips/application/reschedule/ReEnterPassengerData.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/PayNowStep.h"
#include "movieclips/application/Reschedule.h"
#include "net/Connect.h"
#include "utils/FormatText.h"

#include <QCoreApplication>

namespace movieclips::application::reschedule {

ReEnterPassengerData::ReEnterPassengerData(Main& main, Reschedule& reschedule, QObject* parent)
    : PassengerSummary(main, reschedule, parent), m_reschedule(reschedule),
      m_payNow(new PayNowStep(main, reschedule, {}, this))
{
    // The bar's texts are translated when they are read, so a change of language has to announce
    // them again.
    connect(main.language(), &platform::Language::changed, this, &ReEnterPassengerData::barChanged);
    // The flag lives in the shared state and not in this screen, so the move may already be made
    // when the screen is built; a quote is then no longer asked for.
    if (!isRescheduleMade())
        requestQuote();
}

namespace {

// Looks up a message kept as an English constant at the moment it is shown, so it follows the
// language installed then. A text without a translation comes back in English.
QString shown(const QString& source)
{
    return QCoreApplication::translate("ReEnterPassengerData", source.toUtf8().constData());
}

} // namespace

// Drops the old quote before asking, so figures for another departure cannot stay behind if the
// new request brings none.
void ReEnterPassengerData::requestQuote()
{
    // The departure may have changed since the last quote.
    m_reschedule.quote.reset();
    // Quietly: a server without quotes still takes the move.
    net::Connect::rescheduleQuote(this, m_reschedule.bookingId, m_reschedule.trip().manifestsId,
                                  [this](const net::Reply& reply, const QString& status) {
                                      // The answer can come in after the customer has already made
                                      // the move; the stored quote is then left as it was.
                                      if (isRescheduleMade())
                                          return;
                                      // A refused or unreadable answer clears the quote as well,
                                      // and the bar is told in either case.
                                      m_reschedule.quote =
                                          reschedule::RescheduleQuote::from(reply, status);
                                      emit barChanged();
                                  });
}

QVariantList ReEnterPassengerData::breakdown() const
{
    return m_reschedule.breakdown();
}

QString ReEnterPassengerData::breakdownNote() const
{
    return m_reschedule.breakdownNote();
}

// Puts the success message first and each amount on a line of its own. A shortfall of 50,000 with
// a fee of 25,000 gives both lines; the fee is part of the 50,000 and not added to it. If the
// payment holds no fee, the last line is left out.
QString ReEnterPassengerData::successText(qint64 insufficientPayment, const QJsonObject& payment,
                                          platform::Language::Code language)
{
    //: The amount a move to another trip left to pay, such as "Insufficient Payment: IDR 50,000".
    QString text = shown(RESCHEDULE_SUCCESS) + QStringLiteral(" \n") +
                   QCoreApplication::translate("ReEnterPassengerData", "Insufficient Payment: %1")
                       .arg(utils::FormatText::amount(double(insufficientPayment), language));
    if (const std::optional<qint64> fee = Reschedule::rescheduleFee(payment))
        //: The fee within the amount left to pay, such as "Reschedule Fee: IDR 25,000".
        text += QLatin1Char('\n') +
                QCoreApplication::translate("ReEnterPassengerData", "Reschedule Fee: %1")
                    .arg(utils::FormatText::amount(double(*fee), language));
    return text;
}

bool ReEnterPassengerData::isRescheduleMade() const
{
    return m_reschedule.isRescheduleMade;
}

QString ReEnterPassengerData::textInsufficientPayment() const
{
    // Before the move nothing is owed yet, so the text is empty.
    return isRescheduleMade() ? m_reschedule.insufficientPaymentText() : QString();
}

QString ReEnterPassengerData::textRescheduleFee() const
{
    return isRescheduleMade() ? m_reschedule.rescheduleFeeText() : QString();
}

QString ReEnterPassengerData::textNext() const
{
    return isRescheduleMade()
               ? QCoreApplication::translate("ReEnterPassengerData", "Continue to payment")
               : QCoreApplication::translate("ReEnterPassengerData", "Reschedule");
}

void ReEnterPassengerData::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("addPromoCodeBtn")) {
        togglePromoPanel();
    } else if (name == QLatin1String("nextBtn")) {
        // A trip already moved is never moved again: only what failed after
        // the move is tried once more.
        if (!isRescheduleMade())
            sendReschedule();
        else
            m_payNow->resume();
    } else if (name == QLatin1String("backBtn")) {
        if (isBackShown())
            m_reschedule.switchTo(QStringLiteral("seat"));
    }
    // `applyPromoCodeBtn`: no promo code goes with a reschedule.
}

// Sends the move with its seats joined by commas. The shared state is not touched until the
// accepted reply reaches `rescheduled`, so after a failed request Next sends the move again.
void ReEnterPassengerData::sendReschedule()
{
    m_main.mainPopup()->showLoader();
    net::Connect::reschedule(this, m_reschedule.bookingId, m_reschedule.trip().manifestsId,
                             m_reschedule.trip().fromId,
                             m_reschedule.trip().seatsJoinedBy(QLatin1Char(',')),
                             {net::Rules::RescheduleRequest,
                              [this](const net::Reply& accepted) { rescheduled(accepted); }});
}

void ReEnterPassengerData::rescheduled(const net::Reply& reply)
{
    // A reply without a payment means nothing is left to pay: the dialog gets the end of the flow
    // as its follow-up, and the payment step is never started.
    if (!reply.has(QStringLiteral("payment"))) {
        m_reschedule.payment = QJsonValue::Null;
        m_main.mainPopup()->showConfirmationDialog(QString(), shown(RESCHEDULE_SUCCESS),
                                                   [this] { m_reschedule.finish(); });
        return;
    }
    const QJsonObject payment = reply.field(QStringLiteral("payment")).toObject();
    const std::optional<qint64> shortfall =
        net::Reply::amountOf(payment.value(u"insufficientPayment"));
    const QString newBookingId =
        net::Reply::textOf(reply.field(QStringLiteral("booking")).toObject().value(u"bookingId"));
    // The test on `shortfall` asks whether an amount was read, not how large it is.
    if (!shortfall || newBookingId.isEmpty()) {
        // The trip is moved on the server all the same; with no amount or
        // booking to pay for there is no payment step, only the way to the
        // bookings, where the new one shows.
        m_reschedule.payment = QJsonValue::Null;
        m_main.mainPopup()->showConfirmationDialog(QString(), shown(AMOUNT_UNREADABLE),
                                                   [this] { m_reschedule.finish(); });
        return;
    }
    m_reschedule.payment = payment;
    // The old id has to be saved before the new one overwrites it. If booking "B1" is moved and
    // the reply names "B2", `bookingIdOld` becomes "B1" and `bookingId` "B2".
    m_reschedule.bookingIdOld = m_reschedule.bookingId;
    m_reschedule.bookingId = newBookingId;
    m_reschedule.insufficientPayment = double(*shortfall);
    // Set once the payment, the ids and the amount are in place, and before `barChanged`, because
    // the texts read on that signal depend on the flag and the figures.
    m_reschedule.isRescheduleMade = true;
    emit barChanged();
    // Payment is started from the dialog's callback. The flag is set by then, so a later tap on
    // Next resumes the payment and does not move the trip again.
    m_main.mainPopup()->showConfirmationDialog(
        QString(), successText(*shortfall, payment, m_main.language()->current()),
        [this] { m_payNow->start(); });
}

} // namespace movieclips::application::reschedule
