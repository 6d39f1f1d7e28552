#pragma once

#include <QList>
#include <QString>

namespace driver {
class AppDriver;
}
namespace testing {
class StandIn;
}

namespace bench {

// Plays a script on the driver; returns its error ("" when it ran through).
QString play(driver::AppDriver& drive, const QString& script);

// The value below which a share `p` of `values` lies (0.5: the median); 0
// when there are none.
double percentile(QList<double> values, double p);

// The most memory this process has held resident so far.
double peakMemoryMiB();

// Runs `command` of the server benchmark's client against `server` with one
// `argument` after the port and settings; what it printed, or "" with
// `error` set when it failed.
QString serverClient(const testing::StandIn& server, const QString& command,
                     const QString& argument, QString& error);

// Taps the calendar's day `daysAhead` days after today takes: 2 when the
// driver first pages to the next month, else 1.
int dayTaps(int daysAhead);

// Drive-script pieces of one booking on the 40-seat coach from Bandung
// tomorrow, for two passengers; each goes on where the one before ended.
namespace booking {

// From the main menu to the departures, an open one chosen.
QString toSchedule();
// From the chosen departure to the seat map.
QString toSeats();
// Both seats, the passengers, ATM transfer, up to the terms.
QString toTerms();
// The terms agreed, the booking made, both success pages, the main menu.
QString toTheEnd();

} // namespace booking

// Drive-script pieces of one reschedule with payment: the demo customer's
// paid two-seat minibus booking (made by `paidBooking`) moved to the dearer
// coach from Bandung four days ahead, the shortfall paid by ATM transfer.
namespace reschedule {

constexpr int DAYS_AHEAD = 4;

// Makes the paid booking on the stand-in; the line of its row in My bookings
// that tells its date and time, "" with `error` set when it failed.
QString paidBooking(const testing::StandIn& server, QString& error);
// From the main menu through the paid bookings to the terms of the booking
// whose row shows `rowLine`.
QString toTerms(const QString& rowLine);
// The terms read and agreed, on to the route.
QString toRoute();
// The coach's route chosen and its departures, an open one chosen.
QString toSchedule();
// From the chosen departure to the seat map.
QString toSeats();
// Both seats, up to the summary.
QString toSummary();
// The reschedule made, its shortfall told, up to the payment methods.
QString toPayment();
// ATM transfer chosen and asked for, up to the result.
QString toResult();
// Both states of the result, then the main menu.
QString toTheEnd();

} // namespace reschedule
} // namespace bench
