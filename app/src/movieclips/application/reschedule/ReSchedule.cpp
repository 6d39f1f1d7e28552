/*
 * Passes the reschedule state to the shared schedule screen and adds no behaviour of its own.
 */
#include "movieclips/application/reschedule/ReSchedule.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReSchedule::ReSchedule(Main& main, Reschedule& reschedule, QObject* parent)
    : Schedule(main, reschedule, parent)
{
}

} // namespace movieclips::application::reschedule
