#pragma once

#include "movieclips/application/order/Schedule.h"

class Main;

namespace movieclips::application {
class Reschedule;
}

namespace movieclips::application::reschedule {

// The new trip's departure: the booking flow's schedule screen on the
// reschedule state. Its view binds it as the ScheduleController it is; it
// has no QML name of its own, as the generated registration would include
// this header by a bare name that only its case tells from Reschedule.h.
class ReSchedule : public movieclips::application::order::Schedule
{
    Q_OBJECT
public:
    ReSchedule(Main& main, Reschedule& reschedule, QObject* parent = nullptr);
};

} // namespace movieclips::application::reschedule
