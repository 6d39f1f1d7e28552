#pragma once

#include "movieclips/application/refund/RefundForm.h"

namespace movieclips::application::refund {

// The refund to a GoPay wallet: the shared form without a bank. The wallet's
// phone number goes as the account number.
class RefundGoPay : public movieclips::application::refund::RefundForm
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RefundGoPayController)
    QML_UNCREATABLE("Made by the refund container")
public:
    RefundGoPay(Main& main, Refund& refund, QObject* parent = nullptr);

protected:
    // A wallet refund never carries a bank.
    QString refundBankId() const override { return {}; }
};

} // namespace movieclips::application::refund
