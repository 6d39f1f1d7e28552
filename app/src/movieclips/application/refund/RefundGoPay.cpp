/*
 * Builds the shared refund form under the label "goPay" and adds no behaviour here.
 */
#include "movieclips/application/refund/RefundGoPay.h"

namespace movieclips::application::refund {

RefundGoPay::RefundGoPay(Main& main, Refund& refund, QObject* parent)
    : RefundForm(main, refund, QStringLiteral("goPay"), parent)
{
}

} // namespace movieclips::application::refund
