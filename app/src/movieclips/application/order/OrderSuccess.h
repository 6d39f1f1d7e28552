#pragma once

#include "movieclips/application/FlowScreen.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Main;

namespace movieclips::application {
class TripFlow;
}

namespace movieclips::application::order {

// The end of a booking: what was booked and, for an ATM transfer, the
// numbers to pay to and a second page with the steps at the ATM.
class OrderSuccess : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderSuccessController)
    QML_UNCREATABLE("Shown by the booking flow")
    Q_PROPERTY(int contentState READ contentState NOTIFY pageChanged)
    Q_PROPERTY(QString textCity READ textCity CONSTANT)
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textDate READ textDate NOTIFY textsChanged)
    Q_PROPERTY(QString textTime READ textTime CONSTANT)
    Q_PROPERTY(QString textSeat READ textSeat CONSTANT)
    Q_PROPERTY(QString textPrice READ textPrice NOTIFY textsChanged)
    Q_PROPERTY(bool paymentDetailsShown READ isAtmTransfer CONSTANT)
    Q_PROPERTY(QString textNoBooking READ textNoBooking CONSTANT)
    Q_PROPERTY(QString textCode READ textCode CONSTANT)
    Q_PROPERTY(QString textNoVa READ textNoVa CONSTANT)
    Q_PROPERTY(QString textNoVaGrouped READ textNoVaGrouped CONSTANT)
    // After any promo code; "" when the reply did not say.
    Q_PROPERTY(QString textTotalPayment READ textTotalPayment NOTIFY textsChanged)
    // ": " and the booking's number; "" when the reply gave none.
    Q_PROPERTY(QString textBookingNumber READ textBookingNumber CONSTANT)
    // Paid already (free, or the reply carried its ticket); else it waits for payment.
    Q_PROPERTY(bool confirmed READ isConfirmed CONSTANT)
    Q_PROPERTY(QString textPayBefore READ textPayBefore NOTIFY textsChanged)
    Q_PROPERTY(QString textNext READ textNext NOTIFY pageChanged)
    Q_PROPERTY(bool backShown READ isBackShown NOTIFY pageChanged)
public:
    OrderSuccess(Main& main, TripFlow& flow, QObject* parent = nullptr);

    // 1 the summary, 2 the ATM steps.
    int contentState() const { return m_contentState; }
    const QString& textCity() const { return m_textCity; }
    const QString& textRoute() const { return m_textRoute; }
    QString textDate() const;
    const QString& textTime() const { return m_textTime; }
    const QString& textSeat() const { return m_textSeat; }
    QString textPrice() const;
    bool isAtmTransfer() const { return m_atmTransfer; }
    const QString& textNoBooking() const { return m_textNoBooking; }
    const QString& textCode() const { return m_textCode; }
    const QString& textNoVa() const { return m_textNoVa; }
    QString textNoVaGrouped() const;
    QString textTotalPayment() const;
    const QString& textBookingNumber() const { return m_textBookingNumber; }
    bool isConfirmed() const { return m_confirmed; }
    QString textPayBefore() const;
    virtual QString textNext() const;
    virtual bool isBackShown() const { return m_contentState == 2; }
    bool showsBack() const override { return isBackShown(); }

    // `nextBtn`, `backBtn`, `copyVaBtn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void pageChanged();
    void textsChanged();

protected:
    // Where Done leads: the main menu.
    virtual void leave();
    // For a booking listed earlier, whose seats and fare the list does not give.
    void setSeatAndFare(const QString& seat, const QString& price);
    void languageChanged() override;

private:
    void setPage(int state);

    bool m_atmTransfer;
    int m_contentState = 1;
    QString m_textCity;
    QString m_textRoute;
    QString m_textTime;
    QString m_textSeat;
    // A fare given by the flow, shown as given; else the trip's total.
    std::optional<QString> m_givenPrice;
    QString m_textNoBooking;
    QString m_textCode;
    QString m_textNoVa;
    std::optional<qint64> m_totalPayment;
    QString m_textBookingNumber;
    bool m_confirmed;
    QDateTime m_payBefore;
};

} // namespace movieclips::application::order
