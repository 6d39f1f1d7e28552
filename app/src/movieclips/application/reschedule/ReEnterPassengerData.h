#pragma once

#include "movieclips/application/order/PassengerSummary.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class PayNowStep;
class Reschedule;
} // namespace movieclips::application

namespace movieclips::application::reschedule {

// The new trip summed up, and the reschedule itself. When the move leaves
// something to pay, the payment is checked and the methods for the booking
// are fetched before the payment screen.
class ReEnterPassengerData : public movieclips::application::order::PassengerSummary
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReEnterPassengerDataController)
    QML_UNCREATABLE("Shown by the reschedule container")
    Q_PROPERTY(bool rescheduleMade READ isRescheduleMade NOTIFY barChanged)
    // What the move left to pay and the fee within it, once it is made.
    Q_PROPERTY(QString textInsufficientPayment READ textInsufficientPayment NOTIFY barChanged)
    Q_PROPERTY(QString textRescheduleFee READ textRescheduleFee NOTIFY barChanged)
    // The amount due line by line, from the server's quote when it gave one.
    Q_PROPERTY(QVariantList breakdown READ breakdown NOTIFY barChanged)
    Q_PROPERTY(QString breakdownNote READ breakdownNote NOTIFY barChanged)
public:
    // The dialogs' texts in English; shown in the "ReEnterPassengerData" translations.
    static inline const QString RESCHEDULE_SUCCESS =
        QStringLiteral(QT_TRANSLATE_NOOP("ReEnterPassengerData", "Reschedule success"));

    ReEnterPassengerData(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

    // The success dialog's text for a reschedule that left `payment` to pay.
    // The move is made, but what is left to pay cannot be read.
    static inline const QString AMOUNT_UNREADABLE = QStringLiteral(QT_TRANSLATE_NOOP(
        "ReEnterPassengerData", "Reschedule success \nThe amount still to pay could not be read. "
                                "Please see My bookings or contact customer service."));
    static QString successText(qint64 insufficientPayment, const QJsonObject& payment,
                               platform::Language::Code language);

    QString textNext() const override;
    // Once the trip is moved there is no choosing it again.
    bool isBackShown() const override { return !isRescheduleMade(); }
    bool isRescheduleMade() const;
    QString textInsufficientPayment() const;
    QString textRescheduleFee() const;
    QVariantList breakdown() const;
    QString breakdownNote() const;

    // `addPromoCodeBtn`, `applyPromoCodeBtn`, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

private:
    void requestQuote();
    void sendReschedule();
    void rescheduled(const net::Reply& reply);

    Reschedule& m_reschedule;
    PayNowStep* m_payNow;
};

} // namespace movieclips::application::reschedule
