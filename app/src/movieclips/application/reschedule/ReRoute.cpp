#include "movieclips/application/reschedule/ReRoute.h"

#include "movieclips/application/Reschedule.h"

namespace movieclips::application::reschedule {

ReRoute::ReRoute(Main& main, Reschedule& reschedule, QObject* parent)
    : Route(main, reschedule, nullptr, parent)
{
}

void ReRoute::back()
{
    TripState& trip = m_flow.trip();
    trip.isTempRouteDataReady = false;
    trip.tempRouteDate.clear();
    trip.tempRouteDateLabel.clear();
    trip.tempRouteCity.clear();
    trip.tempRouteCityLabel.clear();
    trip.tempRouteDataCity.clear();
    trip.tempRouteLocation.clear();
    trip.tempRouteLocationLabel.clear();
    trip.tempRouteDataLocation.clear();
    trip.tempRouteRoute.clear();
    trip.tempRouteRouteLabel.clear();
    trip.tempRouteDataRoute.clear();
    trip.tempRouteClassId.clear();
    trip.tempRouteDataClass.clear();
    m_flow.switchTo(QStringLiteral("termsAndConditions"));
}

} // namespace movieclips::application::reschedule
