/*
 * Runs the shared route screen on the reschedule state and, on back, clears the remembered route
 * before the terms show.
 */
#include "movieclips/application/reschedule/ReRoute.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReRoute::ReRoute(Main& main, Reschedule& reschedule, QObject* parent)
    : Route(main, reschedule, false, parent)
{
}

void ReRoute::back()
{
    m_flow.trip().routeMemory.reset();
    m_flow.switchTo(QStringLiteral("termsAndConditions"));
}

} // namespace movieclips::application::reschedule
