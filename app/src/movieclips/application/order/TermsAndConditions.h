#pragma once

#include "movieclips/application/TermsScreen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class Order;
}

namespace movieclips::application::order {

// The terms of the chosen way of paying, the customer's agreement, and the
// booking itself.
class TermsAndConditions : public movieclips::application::TermsScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TermsAndConditionsController)
    QML_UNCREATABLE("Shown by the booking flow")
public:
    static inline const QString ATM_COMPANY_CODE = QStringLiteral("10081");

    TermsAndConditions(Main& main, Order& order, QObject* parent = nullptr);

protected:
    // The booking.
    void next() override;
    void back() override;

private:
    void booked(const net::Reply& reply);

    Order& m_order;
};

} // namespace movieclips::application::order
