#pragma once

#include "movieclips/application/BookingFacts.h"
#include "movieclips/application/ItemRow.h"
#include "movieclips/application/PaymentMemory.h"
#include "movieclips/application/RouteMemory.h"
#include "movieclips/application/ScheduleMemory.h"
#include "movieclips/application/SeatMemory.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

namespace movieclips::application {

// What the booking flow and the reschedule flow both choose on their way
// from route to payment, with the memories that let a screen show its
// choices again when the customer comes back to it; each memory is
// forgotten in one call. The booking container and the reschedule
// container each hold one; the twin screens of the two flows work on it and
// so share their rules. Identifiers and amounts are text, whatever JSON
// type the server sent.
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
    // What the reply that took the payment said of the booking.
    BookingFacts booked;

    RouteMemory routeMemory;
    ScheduleMemory scheduleMemory;
    SeatMemory seatMemory;
    PaymentMemory paymentMemory;

    // The chosen seats, the first passenger's first: "3" for one seat,
    // "3&4" or "3,4" for two.
    QString seatsJoinedBy(QChar separator) const
    {
        return tempQty == QLatin1String("1") ? p1SeatId : p1SeatId + separator + p2SeatId;
    }
};

} // namespace movieclips::application
