#pragma once

#include "movieclips/application/refund/ChoiceList.h"

namespace movieclips::application::refund {

// The reasons a customer can give for a refund, shared by the bank and the
// GoPay forms. It has no bottom bar: only a choice closes it.
class SelectReason : public movieclips::application::refund::ChoiceList
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectReasonController)
    QML_UNCREATABLE("Made by the refund container")
public:
    SelectReason(Main& main, Refund& refund, QObject* parent = nullptr);
    bool showsBack() const override { return false; }

protected:
    QVariantMap rowFrom(const net::Reply& element) const override;
    QRectF scrollViewport() const override;
    void onTap(const QString& name) override;
};

} // namespace movieclips::application::refund
