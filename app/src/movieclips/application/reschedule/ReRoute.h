#pragma once

#include "movieclips/application/order/Route.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// The new trip's route: the booking screen's route choice for the booking's
// own seat count, which cannot be changed, with a way back to the terms
// that forgets the route chosen.
class ReRoute : public movieclips::application::order::Route
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReRouteController)
    QML_UNCREATABLE("Shown by the reschedule container")
public:
    ReRoute(Main& main, Reschedule& reschedule, QObject* parent = nullptr);

protected:
    void back() override;
    net::Rules::Call locationsRule() const override { return net::Rules::RescheduleLocations; }
};

} // namespace movieclips::application::reschedule
