#pragma once

#include "movieclips/application/order/paynow/MethodItem.h"

namespace movieclips::application::order::paynow {

// A way the server can refund a booking: a bank account or a wallet, with the
// record's description, none when the record has none.
class Refund : public movieclips::application::order::paynow::MethodItem
{
    Q_OBJECT
public:
    explicit Refund(const QJsonObject& record, QObject* parent = nullptr);
};

} // namespace movieclips::application::order::paynow
