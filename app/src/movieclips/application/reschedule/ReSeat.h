#pragma once

#include "movieclips/application/order/Seat.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// The new trip's seats: the booking flow's seat map for the booking's own
// seat count, which also decides how a remembered choice comes back.
class ReSeat : public movieclips::application::order::Seat
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ReSeatController)
    QML_UNCREATABLE("Shown by the reschedule container")
public:
    ReSeat(Main& main, Reschedule& reschedule, QObject* parent = nullptr);
};

} // namespace movieclips::application::reschedule
