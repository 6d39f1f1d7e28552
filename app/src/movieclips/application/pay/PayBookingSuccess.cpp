/*
 * Shows the result of paying a pending booking, with a seat count taken from the booking and no
 * fare text, and leaves by finishing the pay flow.
 */
#include "movieclips/application/pay/PayBookingSuccess.h"

#include "movieclips/application/PayBooking.h"

#include <QCoreApplication>

namespace movieclips::application::pay {

PayBookingSuccess::PayBookingSuccess(Main& main, PayBooking& pay, QObject* parent)
    : OrderSuccess(main, pay, parent), m_pay(pay)
{
    // A quantity that does not read as a number gives ": seats"; "1" gives ": 1 seat" and "2"
    // gives ": 2 seats".
    bool known = false;
    const int seats = pay.booking().seatQty.toInt(&known);
    const QString count =
        !known       ? QCoreApplication::translate("PayBookingSuccess", "seats")
        : seats == 1 ? QCoreApplication::translate("PayBookingSuccess", "%n seat", nullptr, seats)
                     : QCoreApplication::translate("PayBookingSuccess", "%n seats", nullptr, seats);
    setSeatAndFare(QStringLiteral(": ") + count, QString());
}

void PayBookingSuccess::leave()
{
    m_pay.finish();
}

} // namespace movieclips::application::pay
