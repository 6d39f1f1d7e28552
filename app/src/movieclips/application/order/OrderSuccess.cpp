/*
 * Shows the outcome of a booking. The constructor copies the trip's fixed texts and works out
 * whether the booking is confirmed or still waits for its payment. Date, fare, total and deadline
 * are formatted at each read, so a language change only has to be signalled. An ATM transfer has a
 * second page that Next turns to before leaving for the main menu; other bookings leave at the
 * first Next.
 */
#include "movieclips/application/order/OrderSuccess.h"

#include "Main.h"
#include "movieclips/application/PaymentEnding.h"
#include "movieclips/application/TripFlow.h"
#include "platform/Device.h"
#include "utils/FormatText.h"
#include "utils/TripTime.h"
#include "utils/VirtualAccount.h"

#include <QCoreApplication>

namespace movieclips::application::order {

namespace {

const QString LEAD = QStringLiteral(": ");

} // namespace

OrderSuccess::OrderSuccess(Main& main, TripFlow& flow, QObject* parent)
    : FlowScreen(main, flow, parent),
      m_atmTransfer(flow.trip().paymentMethod == PaymentEnding::ATM_TRANSFER)
{
    const TripState& trip = flow.trip();
    const BookingFacts& booked = trip.booked;
    // A free booking is paid at once; any other waits until its payment arrives.
    m_confirmed = trip.paymentMethod.isEmpty() || !booked.ticket.isEmpty() ||
                  (booked.totalPayment && *booked.totalPayment == 0);
    m_totalPayment = booked.totalPayment;
    if (!booked.bookingNumber.isEmpty())
        m_textBookingNumber = LEAD + booked.bookingNumber;
    // A confirmed booking takes no deadline from the reply, as nothing is left to pay.
    if (!m_confirmed)
        m_payBefore = booked.payBefore;
    m_textCity = LEAD + trip.tempCityLabel;
    m_textRoute = LEAD + trip.tempRouteLabel;
    m_textTime = LEAD + trip.tempTimeLabel;
    m_textSeat = LEAD + trip.seatsJoinedBy(QLatin1Char('&'));
    if (m_atmTransfer) {
        // The ATM token stands in when the reply gave no booking number.
        m_textNoBooking =
            LEAD + (booked.bookingNumber.isEmpty() ? trip.ATMToken : booked.bookingNumber);
        m_textCode = LEAD + trip.ATMCompanyCode;
        // Company code first, then token: "123" and "4567" give "1234567".
        m_textNoVa = trip.ATMCompanyCode + trip.ATMToken;
    }
    scrollInStandardWindow();
}

QString OrderSuccess::textDate() const
{
    return LEAD + tripDateLabel();
}

QString OrderSuccess::textPrice() const
{
    // A fare given through setSeatAndFare wins over the one worked out from the trip.
    if (m_givenPrice)
        return *m_givenPrice;
    const TripState& trip = m_flow.trip();
    // The price is per seat and held as text: "150000" with a tempQty of "2" gives 300000. Text
    // that is not a number counts as 0.
    return LEAD +
           utils::FormatText::amount(trip.price.toDouble() * trip.tempQty.toInt(), language());
}

QString OrderSuccess::textTotalPayment() const
{
    // An unknown total gives "", while a known 0 is still shown as an amount.
    return m_totalPayment
               ? utils::FormatText::amount(static_cast<double>(*m_totalPayment), language())
               : QString();
}

QString OrderSuccess::textPayBefore() const
{
    return m_payBefore.isValid() ? utils::TripTime::dateAndTime(m_payBefore, language())
                                 : QString();
}

void OrderSuccess::languageChanged()
{
    emit textsChanged();
    emit pageChanged();
}

QString OrderSuccess::textNoVaGrouped() const
{
    return utils::VirtualAccount::grouped(m_textNoVa);
}

QString OrderSuccess::textNext() const
{
    return m_atmTransfer && m_contentState == 1
               ? QCoreApplication::translate("OrderSuccess", "Next")
               : QCoreApplication::translate("OrderSuccess", "Done");
}

void OrderSuccess::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("nextBtn")) {
        if (m_atmTransfer && m_contentState == 1)
            setPage(2);
        else
            leave();
    } else if (name == QLatin1String("backBtn")) {
        if (isBackShown())
            setPage(1);
    } else if (name == QLatin1String("copyVaBtn")) {
        // The constructor fills this number only for an ATM transfer; while it is empty the
        // clipboard is left alone.
        if (!m_textNoVa.isEmpty())
            m_main.platform().device.copyText(utils::VirtualAccount::digits(m_textNoVa));
    }
}

void OrderSuccess::leave()
{
    m_main.show(QStringLiteral("mainMenu"));
}

// Replaces both texts whole, so a caller that wants the leading ": " must include it.
void OrderSuccess::setSeatAndFare(const QString& seat, const QString& price)
{
    m_textSeat = seat;
    m_givenPrice = price;
}

void OrderSuccess::setPage(int state)
{
    m_contentState = state;
    // The pages share one scroll position, so without this the new page would open wherever the
    // last one was left.
    scrollToTop();
    emit pageChanged();
}

} // namespace movieclips::application::order
