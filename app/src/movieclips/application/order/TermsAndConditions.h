#pragma once

#include "movieclips/application/FlowScreen.h"

#include <QString>
#include <QUrl>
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
class TermsAndConditions : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TermsAndConditionsController)
    QML_UNCREATABLE("Shown by the booking flow")
    Q_PROPERTY(int contentState READ contentState CONSTANT)
    Q_PROPERTY(int checkBoxState READ checkBoxState NOTIFY checkBoxChanged)
public:
    static inline const QString ATM_TRANSFER = QStringLiteral("2");
    static inline const QString ATM_COMPANY_CODE = QStringLiteral("10081");

    TermsAndConditions(Main& main, Order& order, QObject* parent = nullptr);

    // The payment page of a booking's token, the token one path segment.
    static QUrl receiptPage(const QString& hostName, const QString& token);

    // 1 the pay-later terms, 2 the pay-now terms.
    int contentState() const { return m_contentState; }
    // 1 not agreed, 2 agreed.
    int checkBoxState() const { return m_checkBoxState; }

    // `checkBoxBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void checkBoxChanged();

private:
    void book();
    void booked(const net::Reply& reply);

    Order& m_order;
    int m_contentState;
    int m_checkBoxState = 1;
};

} // namespace movieclips::application::order
