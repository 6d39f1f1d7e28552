#pragma once

#include "movieclips/application/ItemRow.h"

#include <QString>
#include <QStringList>

namespace movieclips::application {

// The route screen's choices as it last moved on: the value, the text shown
// and the list offered for date, city, location and route.
struct RouteMemory
{
    bool isTempRouteDataReady = false;
    QString tempRouteDate;
    QString tempRouteDateLabel;
    QString tempRouteCity;
    QString tempRouteCityLabel;
    ItemRows tempRouteDataCity;
    QString tempRouteLocation;
    QString tempRouteLocationLabel;
    ItemRows tempRouteDataLocation;
    QString tempRouteRoute;
    QString tempRouteRouteLabel;
    ItemRows tempRouteDataRoute;
    // The vehicle classes of the remembered route and of each remembered
    // route row, so that a restored route still books on its own seat map.
    QString tempRouteClassId;
    QStringList tempRouteDataClass;
    // The quantity chosen, where the flow lets the customer choose one.
    QString tempRouteQty;

    void reset() { *this = RouteMemory(); }
};

} // namespace movieclips::application
