#pragma once

#include "movieclips/application/order/paynow/MethodItem.h"

namespace movieclips::application::order::paynow {

// A pay-now method offered for a departure, with its logo loaded from the
// record's image address.
class PayNow : public movieclips::application::order::paynow::MethodItem
{
    Q_OBJECT
public:
    explicit PayNow(const QJsonObject& record, QObject* parent = nullptr);
};

} // namespace movieclips::application::order::paynow
