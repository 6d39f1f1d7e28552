/*
 * Declares a base screen that offers a trip's summary to QML as read-only properties. Three
 * signals share out the properties that can change: textsChanged for the trip's date and amounts,
 * promoChanged for the panel and its result, barChanged for the bottom bar. A subclass calls
 * togglePromoPanel() to open or close the panel and showPromoResult() once a code is accepted;
 * from then on the result properties carry values and the panel stays shut.
 */
#pragma once

#include "movieclips/application/FlowScreen.h"
#include "platform/TextFieldPart.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class TripFlow;
}

namespace movieclips::application::order {

// The trip chosen so far as the last screen before paying shows it, in the
// booking flow and in the reschedule flow: who travels, where, when, on
// which seats and for how much, with a promo code panel that opens and
// closes. What a flow does with the code and with Next is its own.
class PassengerSummary : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PassengerSummaryController)
    QML_UNCREATABLE("Shown by its flow container")
    Q_PROPERTY(QString textName READ textName CONSTANT)
    Q_PROPERTY(QString textPhoneNumber READ textPhoneNumber CONSTANT)
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textDate READ textDate NOTIFY textsChanged)
    Q_PROPERTY(QString textTime READ textTime CONSTANT)
    Q_PROPERTY(QString textSeat READ textSeat CONSTANT)
    Q_PROPERTY(QString textPrice READ textPrice NOTIFY textsChanged)
    Q_PROPERTY(QString textTotal READ textTotal NOTIFY textsChanged)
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
    Q_PROPERTY(QString textNext READ textNext NOTIFY barChanged)
    Q_PROPERTY(bool backShown READ isBackShown NOTIFY barChanged)
public:
    // "IDR 270,000" in English, "Rp270.000" in Indonesian.
    static QString moneyText(double amount, platform::Language::Code language);

    const QString& textName() const { return m_textName; }
    const QString& textPhoneNumber() const { return m_textPhoneNumber; }
    const QString& textRoute() const { return m_textRoute; }
    // Not stored like the route and the time, so QML reads it again on textsChanged.
    QString textDate() const { return tripDateLabel(); }
    const QString& textTime() const { return m_textTime; }
    const QString& textSeat() const { return m_textSeat; }
    QString textPrice() const;
    // The price times the trip's quantity; a promo discount is not taken off here.
    QString textTotal() const;
    platform::TextFieldPart* textPromoCode() const { return m_textPromoCode; }
    bool isPromoPanelOpen() const { return m_panelOpen; }
    bool isPromoHintShown() const { return m_hintShown; }
    bool isAddPromoCodeShown() const { return m_addShown; }
    double arrowRotation() const { return m_panelOpen ? 180 : 0; }
    bool isPromoResultShown() const { return m_resultShown; }
    const QString& textValidPromoCode() const { return m_textValidPromoCode; }
    // Empty until showPromoResult() has run, then the discount in the current language.
    QString textTotalDiscount() const;
    QString textTotalPayment() const;
    bool isFree() const { return m_isFree; }
    // A subclass must emit barChanged when this text changes, or the bar keeps showing the old
    // one.
    virtual QString textNext() const = 0;
    // showsBack() forwards to this, so one override changes both answers.
    virtual bool isBackShown() const { return true; }
    bool showsBack() const override { return isBackShown(); }

    void destroy() override;

signals:
    void promoChanged();
    void barChanged();
    void textsChanged();

protected:
    PassengerSummary(Main& main, TripFlow& flow, QObject* parent);

    // `addPromoCodeBtn`: opens the panel, or closes it.
    void togglePromoPanel();
    // An accepted code takes the panel's place.
    void showPromoResult(const QString& code, qint64 discount, qint64 payment, bool free);
    // Both amounts are 0 until showPromoResult() stores them, so a payment of 0 does not by itself
    // mean a free trip; isFree() tells that.
    qint64 totalDiscount() const { return m_totalDiscount; }
    qint64 totalPayment() const { return m_totalPayment; }
    void languageChanged() override;

private:
    void watchInput();

    QString m_textName;
    QString m_textPhoneNumber;
    QString m_textRoute;
    QString m_textTime;
    QString m_textSeat;
    // A child of this object, which deletes it.
    platform::TextFieldPart* m_textPromoCode;
    bool m_panelOpen = false;
    // Follows the input only while the panel is open; true stands for an empty field.
    bool m_hintShown = true;
    // This and m_resultShown swap together in showPromoResult(), so the screen offers either the
    // button or the result.
    bool m_addShown = true;
    bool m_resultShown = false;
    QString m_textValidPromoCode;
    // The amounts are kept as numbers, not as text, so that they can be formatted again in another
    // language.
    qint64 m_totalDiscount = 0;
    qint64 m_totalPayment = 0;
    bool m_isFree = false;
};

} // namespace movieclips::application::order
