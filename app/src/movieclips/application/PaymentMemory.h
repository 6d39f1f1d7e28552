#pragma once

#include <QString>

namespace movieclips::application {

// The payment method the payment screen last moved on with.
struct PaymentMemory
{
    bool isTempPaymentDataReady = false;
    QString tempPaymentMethod;

    void reset() { *this = PaymentMemory(); }
};

} // namespace movieclips::application
