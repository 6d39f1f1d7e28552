#pragma once

#include "movieclips/application/FlowScreen.h"
#include "platform/TextFieldPart.h"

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

// The booking so far, an optional promo code checked by the server, and
// the question which payment methods this departure offers.
class EnterPassengerData : public FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(EnterPassengerDataController)
    QML_UNCREATABLE("Shown by the booking flow")
    Q_PROPERTY(QString textName READ textName CONSTANT)
    Q_PROPERTY(QString textPhoneNumber READ textPhoneNumber CONSTANT)
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textDate READ textDate CONSTANT)
    Q_PROPERTY(QString textTime READ textTime CONSTANT)
    Q_PROPERTY(QString textSeat READ textSeat CONSTANT)
    Q_PROPERTY(QString textPrice READ textPrice CONSTANT)
    Q_PROPERTY(QString textTotal READ textTotal CONSTANT)
    Q_PROPERTY(platform::TextFieldPart* textPromoCode READ textPromoCode CONSTANT)
    Q_PROPERTY(bool promoPanelOpen READ isPromoPanelOpen NOTIFY promoChanged)
    Q_PROPERTY(bool promoHintShown READ isPromoHintShown NOTIFY promoChanged)
    Q_PROPERTY(bool addPromoCodeShown READ isAddPromoCodeShown NOTIFY promoChanged)
    Q_PROPERTY(double arrowRotation READ arrowRotation NOTIFY promoChanged)
    Q_PROPERTY(bool promoResultShown READ isPromoResultShown NOTIFY promoChanged)
    Q_PROPERTY(QString textValidPromoCode READ textValidPromoCode NOTIFY promoChanged)
    Q_PROPERTY(QString textTotalDiscount READ textTotalDiscount NOTIFY promoChanged)
    Q_PROPERTY(QString textTotalPayment READ textTotalPayment NOTIFY promoChanged)
    Q_PROPERTY(bool free READ isFree NOTIFY promoChanged)
public:
    static inline const QString NO_COUPON = QStringLiteral("No Coupon code exists!");

    EnterPassengerData(Main& main, Order& order, QObject* parent = nullptr);

    // "IDR " and the amount in money form.
    static QString moneyText(double amount);
    // The whole-number part of an amount the server sent as text.
    static qint64 wholePart(const QString& amount);

    const QString& textName() const { return m_textName; }
    const QString& textPhoneNumber() const { return m_textPhoneNumber; }
    const QString& textRoute() const { return m_textRoute; }
    const QString& textDate() const { return m_textDate; }
    const QString& textTime() const { return m_textTime; }
    const QString& textSeat() const { return m_textSeat; }
    const QString& textPrice() const { return m_textPrice; }
    const QString& textTotal() const { return m_textTotal; }
    platform::TextFieldPart* textPromoCode() const { return m_textPromoCode; }
    bool isPromoPanelOpen() const { return m_panelOpen; }
    bool isPromoHintShown() const { return m_hintShown; }
    bool isAddPromoCodeShown() const { return m_addShown; }
    double arrowRotation() const { return m_panelOpen ? 180 : 0; }
    bool isPromoResultShown() const { return m_resultShown; }
    const QString& textValidPromoCode() const { return m_textValidPromoCode; }
    const QString& textTotalDiscount() const { return m_textTotalDiscount; }
    const QString& textTotalPayment() const { return m_textTotalPayment; }
    bool isFree() const { return m_isFree; }

    // `addPromoCodeBtn`, `applyPromoCodeBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);
    void destroy() override;

signals:
    void promoChanged();

private:
    void restorePromoResult();
    void togglePromoPanel();
    void watchInput();
    void checkPromoCode();
    void promoChecked(const net::Reply& reply);
    void showPromoResult(const QString& code, const QString& discount, const QString& payment);
    void savePromoResult();
    void next();
    void paymentChecked(const net::Reply& reply);
    void payNowListed(const net::Reply& reply);
    void moveOn(const QString& label);
    void back();

    Order& m_order;
    QString m_textName;
    QString m_textPhoneNumber;
    QString m_textRoute;
    QString m_textDate;
    QString m_textTime;
    QString m_textSeat;
    QString m_textPrice;
    QString m_textTotal;
    platform::TextFieldPart* m_textPromoCode;
    bool m_panelOpen = false;
    bool m_hintShown = true;
    bool m_addShown = true;
    bool m_resultShown = false;
    QString m_textValidPromoCode;
    QString m_textTotalDiscount;
    QString m_textTotalPayment;
    bool m_isFree = false;
    bool m_acceptedThisVisit = false;
};

} // namespace movieclips::application::order
