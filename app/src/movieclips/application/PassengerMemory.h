#pragma once

#include <QString>

namespace movieclips::application {

// The promo result the passenger screen last moved on with: the code, the
// amounts as whole rupiah in digits (shown in the language of the moment),
// and whether it made the booking free.
struct PassengerMemory
{
    bool isTempPassengerDataReady = false;
    QString tempPassengerPromoCode;
    QString tempPassengerTotalDiscount;
    QString tempPassengerTotalPayment;
    bool tempPassengerIsFree = false;

    void reset() { *this = PassengerMemory(); }
};

} // namespace movieclips::application
