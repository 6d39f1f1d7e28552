/*
 * Opens the payment of an existing booking with the chosen method. next() sends the booking's id
 * and the method, and opened() passes the reply to PaymentEnding, which gets the company code from
 * the reply and not from a constant.
 */
#include "movieclips/application/pay/PayBookingMethod.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/BookingFacts.h"
#include "movieclips/application/PayBooking.h"
#include "movieclips/application/PaymentEnding.h"
#include "net/Connect.h"

namespace movieclips::application::pay {

PayBookingMethod::PayBookingMethod(Main& main, PayBooking& pay, QObject* parent)
    : PaymentMethod(main, pay, false, QString(), parent), m_pay(pay)
{
}

void PayBookingMethod::next()
{
    // This comes before the request because the request reads the method from the trip.
    rememberChoice();
    m_main.mainPopup()->showLoader();
    net::Connect::payBooking(this, m_pay.booking().bookingId, m_pay.trip().paymentMethod,
                             [this](const net::Reply& accepted) { opened(accepted); });
}

void PayBookingMethod::back()
{
    m_pay.hide();
}

void PayBookingMethod::opened(const net::Reply& reply)
{
    // An empty token counts as none, so the ending gets nullopt and not an empty string.
    const QString token = reply.text(QStringLiteral("token"));
    PaymentEnding(m_main, m_pay)
        .end(token.isEmpty() ? std::nullopt : std::optional(token),
             reply.text(QStringLiteral("companyCode")), BookingFacts::read(reply));
}

} // namespace movieclips::application::pay
