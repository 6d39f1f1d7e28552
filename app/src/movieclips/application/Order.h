#pragma once

#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/PassengerMemory.h"
#include "movieclips/application/Section.h"
#include "movieclips/application/TripFlow.h"
#include "movieclips/application/TripState.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace movieclips::application {

// The booking section: the seven screens of one booking and the order
// state they fill, from route to success. Hidden and shown again with its
// state intact while the frame lives.
class Order : public movieclips::application::Section, public TripFlow
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderController)
    QML_UNCREATABLE("Created by the application frame")
    Q_PROPERTY(movieclips::ScreenSwitcher* screens READ screens CONSTANT)
public:
    Order(Main& main, double areaHeight, QObject* parent = nullptr);
    ~Order() override;

    void show() override;
    QString path() const override;
    void destroy() override;
    ScreenSwitcher* screens() const { return m_screens; }
    bool backKey() override;

    Main& main() const override { return m_main; }
    TripState& trip() override { return m_trip; }
    const TripState& trip() const { return m_trip; }
    double screenHeight() const override { return areaHeight(); }
    void switchTo(const QString& label) override;
    // Those of the departure.
    void requestPayNowMethods(QObject* context, net::Handling handling) override;

    // The booking's own fields beside the trip.
    QString promoCode;
    PassengerMemory passengerMemory;

private:
    TripState m_trip;
    ScreenSwitcher* m_screens;
};

} // namespace movieclips::application
