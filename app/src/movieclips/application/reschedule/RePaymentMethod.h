#pragma once

#include "movieclips/application/order/PaymentMethod.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// Paying what a reschedule left to pay: now, by one of the methods offered
// for the booking. The trip is already moved, so there is no way back.
class RePaymentMethod : public movieclips::application::order::PaymentMethod
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RePaymentMethodController)
    QML_UNCREATABLE("Shown by the reschedule container")
public:
    RePaymentMethod(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

    bool isBackShown() const override { return false; }

protected:
    void next() override;
    void back() override {}

private:
    void paid(const net::Reply& reply);

    Reschedule& m_reschedule;
};

} // namespace movieclips::application::reschedule
