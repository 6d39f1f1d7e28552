#include "movieclips/application/pay/PayBookingSuccess.h"

#include "movieclips/application/PayBooking.h"

#include <QCoreApplication>

namespace movieclips::application::pay {

PayBookingSuccess::PayBookingSuccess(Main& main, PayBooking& pay, QObject* parent)
    : OrderSuccess(main, pay, parent), m_pay(pay)
{
    setGivenFare(QString());
}

// Formed on each read, so that a change of language reaches it.
QString PayBookingSuccess::textSeat() const
{
    bool known = false;
    const int seats = m_pay.booking().seatQty.toInt(&known);
    const QString count =
        !known       ? QCoreApplication::translate("PayBookingSuccess", "seats")
        : seats == 1 ? QCoreApplication::translate("PayBookingSuccess", "%n seat", nullptr, seats)
                     : QCoreApplication::translate("PayBookingSuccess", "%n seats", nullptr, seats);
    return QStringLiteral(": ") + count;
}

void PayBookingSuccess::leave()
{
    m_pay.finish();
}

} // namespace movieclips::application::pay
