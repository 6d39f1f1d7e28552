#pragma once

#include "net/Reply.h"
#include "net/RequestChannel.h"

#include <QDate>
#include <QJsonArray>
#include <QPair>
#include <QString>

#include <functional>

namespace platform {
class RowModel;
}

namespace testing {

struct Answer
{
    bool arrived = false;
    net::Reply reply;
    QString status;
};

// Sends one operation through Connect and waits for the stand-in's answer.
Answer ask(const std::function<void(net::ReplyHandler)>& send);

// The day `daysAhead` days after today in Jakarta.
QDate travelDay(int daysAhead);
// That day as the calendar writes it.
QString travelDate(int daysAhead);

// The `id` of the first row of `list` whose `field` holds `text`.
QString idOf(const QJsonArray& list, const QString& field, const QString& text);

// One route of the trip picker on one date.
struct Trip
{
    QString cityId, departureId, routeId, vehicleClassId, date;
};

// The first bookable departure of the trip after `skip` others, and two
// free seats on it joined by ",".
QPair<QString, QString> departureAndSeats(const Trip& trip, int skip);

// The Blok M - Pasteur route out of Jakarta, `daysAhead` days after today.
Trip blokMToPasteur(int daysAhead);

// Two seats for `customer` on the trip's first bookable departure after
// `skip` others; `payNow` as the booking sends it ("0" to pay later).
Answer bookTwoSeats(const QString& customer, const Trip& trip, int skip, const QString& payNow);

// The drive-script steps from the main menu to the departures of the
// Blok M - Pasteur route for `passengers`, the calendar led by `daySteps`
// (such as "day +1\n").
QString toBlokMToPasteurDepartures(const QString& daySteps, int passengers);

// The row of the booking in one of My bookings' lists, -1 when not listed.
int rowOf(const platform::RowModel& rows, const QString& bookingId);

// The development button of the payment page of `token`: true when the
// payment was marked paid.
bool payAtTheReceipt(const QString& hostName, const QString& token);

} // namespace testing
