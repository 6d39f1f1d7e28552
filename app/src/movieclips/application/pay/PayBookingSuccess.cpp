#include "movieclips/application/pay/PayBookingSuccess.h"

#include "movieclips/application/PayBooking.h"

namespace movieclips::application::pay {

PayBookingSuccess::PayBookingSuccess(Main& main, PayBooking& pay, QObject* parent)
    : OrderSuccess(main, pay, parent), m_pay(pay)
{
    const QString& seats = pay.booking().seatQty;
    setSeatAndFare(
        QStringLiteral(": ") + seats +
            (seats == QLatin1String("1") ? QStringLiteral(" seat") : QStringLiteral(" seats")),
        QString());
}

void PayBookingSuccess::leave()
{
    m_pay.finish();
}

} // namespace movieclips::application::pay
