#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace movieclips::application {

// One row of an item list: the text shown and the value it stands for.
struct ItemRow
{
    QString label;
    QString value;
    bool operator==(const ItemRow&) const = default;
};
using ItemRows = QList<ItemRow>;

// What the booking flow and the reschedule flow both choose on their way
// from route to payment, with the memories that let a screen show its
// choices again when the customer comes back to it. The booking container
// and the reschedule container each hold one; the twin screens of the two
// flows work on it and so share their rules. Identifiers and amounts are
// text, whatever JSON type the server sent.
struct TripState
{
    // The trip.
    QString date;
    QString originalId;
    QString fromId;
    QString routeId;
    QString classId;
    QString tempQty;
    QString tempDateLabel;
    QString tempCityLabel;
    QString tempRouteLabel;
    QJsonArray tempSchedule;
    QString manifestsId;
    QString tempTimeLabel;
    QString price;
    QJsonArray tempSeat;
    QString p1SeatId;
    QString p2SeatId;

    // The payment.
    QString paymentMethod;
    QJsonValue showPayNow;
    QJsonArray payNowList;
    QString ATMToken;
    QString ATMCompanyCode;

    // Route memory.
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

    // Schedule memory.
    bool isTempScheduleDataReady = false;
    QString tempScheduleManifestsId;

    // Seat memory.
    bool isTempSeatDataReady = false;
    QString tempTextSequencePassenger;
    QString tempSeatP1;
    QString tempSeatP2;

    // Payment memory.
    bool isTempPaymentDataReady = false;
    QString tempPaymentMethod;

    // The chosen seats, the first passenger's first: "3" for one seat,
    // "3&4" or "3,4" for two.
    QString seatsJoinedBy(QChar separator) const
    {
        return tempQty == QLatin1String("1") ? p1SeatId : p1SeatId + separator + p2SeatId;
    }
};

} // namespace movieclips::application
