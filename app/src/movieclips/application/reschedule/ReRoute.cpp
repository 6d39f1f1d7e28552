#include "movieclips/application/reschedule/ReRoute.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

using mobile::popup::Outcome;

ReRoute::ReRoute(Main& main, Reschedule& reschedule, QObject* parent)
    : Route(main, reschedule, false, parent)
{
}

void ReRoute::back()
{
    m_flow.trip().routeMemory.reset();
    m_flow.switchTo(QStringLiteral("termsAndConditions"));
}

Outcome ReRoute::locationsOutcome() const
{
    return Outcome::standard().every200Succeeds();
}

} // namespace movieclips::application::reschedule
