/*
 * Fills the shared method item from the refund fields of a record and loads no logo.
 */
#include "movieclips/application/order/paynow/Refund.h"

namespace movieclips::application::order::paynow {

Refund::Refund(const QJsonObject& record, QObject* parent)
    : MethodItem(record, QStringLiteral("refundMethod"), QStringLiteral("refundMethodDescription"),
                 parent)
{
}

} // namespace movieclips::application::order::paynow
