#pragma once

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/TripFlow.h"
#include "movieclips/application/TripState.h"
#include "movieclips/application/reschedule/RescheduleQuote.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Main;

namespace movieclips::application {

// Moving a paid booking to another trip, laid over My bookings: the terms,
// the new route, departure and seats, the reschedule itself and, when
// something is left to pay, its payment. The state outlives a run, so a
// later run in the same life of the booking list starts from the choices
// the last one left.
class Reschedule : public QObject, public TripFlow
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RescheduleController)
    QML_UNCREATABLE("Created by My bookings")
    Q_PROPERTY(movieclips::ScreenSwitcher* screens READ screens CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double areaHeight READ screenHeight CONSTANT)
public:
    Reschedule(Main& main, double areaHeight, QObject* parent = nullptr);
    ~Reschedule() override;

    // Starts a run for `bookingId` and `tempQty`, set before: the terms.
    void show();
    // Hidden and blank; the state stays.
    void hide();
    bool isVisible() const { return m_visible; }
    // "" when blank, else "reschedule/<label>".
    QString path() const;
    ScreenSwitcher* screens() const { return m_screens; }
    // The back key on the flow's screen shown.
    bool backKey();
    // A reschedule with nothing left to pay is done: hidden, and the
    // booking list must reload.
    void finish();
    // The fee a move's `payment` tells of: nothing when it tells none, 0 for
    // one that cannot be read (told, not charged: what is charged is the
    // amount still to pay).
    static std::optional<qint64> rescheduleFee(const QJsonValue& payment);
    // What the move left to pay, and the fee within it ("" for none), as
    // the summary and the result show them.
    QString insufficientPaymentText() const;
    QString rescheduleFeeText() const;
    // The amount due worked out line by line: the quote's before the move
    // (none without a quote), after it the quote's while it agrees with what
    // the move left to pay, else what the move's answer says.
    QVariantList breakdown() const;
    QString breakdownNote() const;

    Main& main() const override { return m_main; }
    TripState& trip() override { return m_trip; }
    const TripState& trip() const { return m_trip; }
    double screenHeight() const override { return m_areaHeight; }
    void switchTo(const QString& label) override;
    // Those for the booking that was moved.
    void requestPayNowMethods(QObject* context, net::Handling handling) override;

    // The reschedule's own fields beside the trip.
    QString bookingId;
    QString bookingIdOld;
    QJsonValue payment;
    double insufficientPayment = 0;
    bool isTempTermDataReady = false;
    // This run's reschedule was made on the server and left something to
    // pay; from then on the summary only retries the payment steps.
    bool isRescheduleMade = false;
    // What the server quoted for the departure chosen, when it did.
    std::optional<reschedule::RescheduleQuote> quote;

signals:
    void visibleChanged();
    void pathChanged();
    void finished();

private:
    void setVisible(bool visible);
    QString seatsInWords() const;

    Main& m_main;
    TripState m_trip;
    double m_areaHeight;
    bool m_visible = false;
    ScreenSwitcher* m_screens;
};

} // namespace movieclips::application
