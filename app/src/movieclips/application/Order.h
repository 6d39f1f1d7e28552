#pragma once

#include "movieclips/ScreenSwitcher.h"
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
class Order : public movieclips::application::Section, public TripFlow, public TripState
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderController)
    QML_UNCREATABLE("Created by the application frame")
    Q_PROPERTY(movieclips::ScreenSwitcher* screens READ screens CONSTANT)
public:
    static const QStringList LABELS;

    Order(Main& main, double areaHeight, QObject* parent = nullptr);
    ~Order() override;

    void show() override;
    QString path() const override;
    void destroy() override;
    ScreenSwitcher* screens() const { return m_screens; }

    Main& main() const override { return m_main; }
    TripState& trip() override { return *this; }
    double screenHeight() const override { return areaHeight(); }
    void switchTo(const QString& label) override;

    // The booking's own fields beside the trip.
    QString tempRouteQty;
    QString promoCode;
    bool isTempPassengerDataReady = false;
    QString tempPassengerPromoCode;
    QString tempPassengerTotalDiscount;
    QString tempPassengerTotalPayment;
    bool tempPassengerIsFree = false;

private:
    ScreenSwitcher* m_screens;
};

} // namespace movieclips::application
