#pragma once

#include "movieclips/application/order/PaymentMethod.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class PayBooking;
}

namespace movieclips::application::pay {

// How a pending booking is paid now: one of the pay-now methods, opened for
// that booking on the server. Pay later is what it already is.
class PayBookingMethod : public movieclips::application::order::PaymentMethod
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PayBookingMethodController)
    QML_UNCREATABLE("Shown by the pay flow of My bookings")
public:
    PayBookingMethod(Main& main, PayBooking& pay, QObject* parent = nullptr);

protected:
    void next() override;
    // Back to the booking's details.
    void back() override;

private:
    void opened(const net::Reply& reply);

    PayBooking& m_pay;
};

} // namespace movieclips::application::pay
