/*
 * Moves an order from its terms to the booking and on to the payment. next() shows the loader and
 * sends the trip, its seats joined by commas and the promo code to the server. booked() receives
 * the accepted reply and hands its facts to PaymentEnding, with a token only when the customer
 * pays now.
 */
#include "movieclips/application/order/TermsAndConditions.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/PaymentEnding.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "net/Connect.h"

namespace movieclips::application::order {

TermsAndConditions::TermsAndConditions(Main& main, Order& order, QObject* parent)
    : TermsScreen(main, order, false, parent), m_order(order)
{
}

void TermsAndConditions::back()
{
    // The trip's method decides the way back: while it is empty, back skips the method screen and
    // returns to the passenger data.
    m_order.switchTo(m_order.trip().paymentMethod.isEmpty() ? QStringLiteral("enterPassengerData")
                                                            : QStringLiteral("paymentMethod"));
}

void TermsAndConditions::next()
{
    m_main.mainPopup()->showLoader();
    net::Connect::booking(this, m_main.mobile(), m_order.trip().manifestsId, m_order.trip().fromId,
                          m_order.trip().paymentMethod,
                          m_order.trip().seatsJoinedBy(QLatin1Char(',')), m_order.promoCode,
                          [this](const net::Reply& accepted) { booked(accepted); });
}

void TermsAndConditions::booked(const net::Reply& reply)
{
    // Both conditions must hold: a token that comes with PAY_LATER is left out, so the ending gets
    // nullopt just as it does for a reply without one.
    const bool payNow = reply.has(QStringLiteral("token")) &&
                        m_order.trip().paymentMethod != PaymentMethod::PAY_LATER;
    PaymentEnding(m_main, m_order)
        .end(payNow ? std::optional(reply.text(QStringLiteral("token"))) : std::nullopt,
             ATM_COMPANY_CODE, BookingFacts::read(reply));
}

} // namespace movieclips::application::order
