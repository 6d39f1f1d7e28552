/*
 * Reads tempQty from the trip once, at construction, so it must be set before then.
 */
#include "movieclips/application/reschedule/ReSeat.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReSeat::ReSeat(Main& main, Reschedule& reschedule, QObject* parent)
    : Seat(main, reschedule, reschedule.trip().tempQty, parent)
{
}

} // namespace movieclips::application::reschedule
