#pragma once

#include "movieclips/application/refund/ChoiceList.h"

namespace movieclips::application::refund {

// The banks a refund can go to. A row is marked by a tap; Next takes the
// marked bank into the refund state and tells the form its name.
class SelectBank : public movieclips::application::refund::ChoiceList
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectBankController)
    QML_UNCREATABLE("Made by the refund container")
public:
    // Its bottom bar is a unit shorter than the other screens'.
    static constexpr double BOTTOM_MENU_HEIGHT = 67;

    SelectBank(Main& main, Refund& refund, QObject* parent = nullptr);

protected:
    QVariantMap rowFrom(const net::Reply& element) const override;
    QRectF scrollViewport() const override;
    void onTap(const QString& name) override;
};

} // namespace movieclips::application::refund
