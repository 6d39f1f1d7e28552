#pragma once

#include "movieclips/application/TripFlow.h"
#include "movieclips/application/TripState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips {
class ScreenSwitcher;
}

namespace movieclips::application {

// The booking section: the seven screens of one booking and the order
// state they fill, from route to success. Hidden and shown again with its
// state intact while the frame lives.
class Order : public QObject, public TripFlow, public TripState
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrderController)
    QML_UNCREATABLE("Created by the application frame")
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(movieclips::ScreenSwitcher* screens READ screens CONSTANT)
public:
    static const QStringList LABELS;

    explicit Order(Main& main, QObject* parent = nullptr);
    ~Order() override;

    void init();
    void show();
    void hide();
    bool isVisible() const { return m_visible; }
    ScreenSwitcher* screens() const { return m_screens; }
    // The shown screen's label, "" on the empty first state.
    QString path() const;

    Main& main() const override { return m_main; }
    TripState& trip() override { return *this; }
    void switchTo(const QString& label) override;

    // The booking's own fields beside the trip.
    QString tempRouteQty;
    QString promoCode;
    bool isTempPassengerDataReady = false;
    QString tempPassengerPromoCode;
    QString tempPassengerTotalDiscount;
    QString tempPassengerTotalPayment;
    bool tempPassengerIsFree = false;

signals:
    void visibleChanged();
    void pathChanged();

private:
    Main& m_main;
    ScreenSwitcher* m_screens;
    bool m_visible = false;
};

} // namespace movieclips::application
