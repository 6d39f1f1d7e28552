#pragma once

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/TripFlow.h"
#include "movieclips/application/TripState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {

// Paying a pending booking from its details, laid over My bookings: the
// pay-now methods, then the booking flow's own endings (the virtual account
// to transfer to, or the payment page in the browser).
class PayBooking : public QObject, public TripFlow
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PayBookingController)
    QML_UNCREATABLE("Created by My bookings")
    Q_PROPERTY(movieclips::ScreenSwitcher* screens READ screens CONSTANT)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(double areaHeight READ screenHeight CONSTANT)
public:
    // The booking as My bookings lists it.
    struct Booking
    {
        QString bookingId;
        QString routeLabel; // "from - to"
        QString dateLabel;
        QString timeLabel;
        QString seatQty;
        QString amountDue; // "IDR ..." or ""
    };

    PayBooking(Main& main, double areaHeight, QObject* parent = nullptr);
    ~PayBooking() override;

    // Asks for the pay-now methods, then shows them.
    void show(const Booking& booking);
    void hide();
    bool isVisible() const { return m_visible; }
    // "" when blank, else "pay/<label>".
    QString path() const;
    ScreenSwitcher* screens() const { return m_screens; }
    const Booking& booking() const { return m_booking; }
    // Done with it: hidden, and the list reloads.
    void finish();

    Main& main() const override { return m_main; }
    TripState& trip() override { return m_trip; }
    double screenHeight() const override { return m_areaHeight; }
    void switchTo(const QString& label) override;
    void requestPayNowMethods(QObject* context, net::Handling handling) override;

signals:
    void visibleChanged();
    void pathChanged();
    void finished();

private:
    void setVisible(bool visible);

    Main& m_main;
    TripState m_trip;
    Booking m_booking;
    double m_areaHeight;
    bool m_visible = false;
    ScreenSwitcher* m_screens;
};

} // namespace movieclips::application
