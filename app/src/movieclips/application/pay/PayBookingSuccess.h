#pragma once

#include "movieclips/application/order/OrderSuccess.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class PayBooking;
}

namespace movieclips::application::pay {

// The payment of a pending booking opened: the trip, what is to pay and,
// for an ATM transfer, where. Its way out leads back to My bookings.
class PayBookingSuccess : public movieclips::application::order::OrderSuccess
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PayBookingSuccessController)
    QML_UNCREATABLE("Shown by the pay flow of My bookings")
public:
    PayBookingSuccess(Main& main, PayBooking& pay, QObject* parent = nullptr);

    // ": 2 seats", as many as the list gave.
    QString textSeat() const override;

protected:
    void leave() override;

private:
    PayBooking& m_pay;
};

} // namespace movieclips::application::pay
