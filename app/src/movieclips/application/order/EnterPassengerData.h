#pragma once

#include "movieclips/application/order/PassengerSummary.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class Order;
class PayNowStep;
} // namespace movieclips::application

namespace movieclips::application::order {

// The booking so far, an optional promo code checked by the server, and
// the question which payment methods this departure offers.
class EnterPassengerData : public movieclips::application::order::PassengerSummary
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EnterPassengerDataController)
    QML_UNCREATABLE("Shown by the booking flow")
public:
    static inline const QString NO_COUPON =
        QStringLiteral(QT_TRANSLATE_NOOP("EnterPassengerData", "No Coupon code exists!"));

    EnterPassengerData(Main& main, Order& order, QObject* parent = nullptr);

    QString textNext() const override;

    // `addPromoCodeBtn`, `applyPromoCodeBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

private:
    void restorePromoResult();
    void checkPromoCode();
    void promoChecked(const net::Reply& reply);
    void savePromoResult();
    void next();
    void back();

    Order& m_order;
    PayNowStep* m_payNow;
    bool m_acceptedThisVisit = false;
};

} // namespace movieclips::application::order
