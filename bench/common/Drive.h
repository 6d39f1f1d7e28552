#pragma once

#include <QList>
#include <QString>

namespace driver {
class AppDriver;
}

namespace bench {

// Plays a script on the driver; returns its error ("" when it ran through).
QString play(driver::AppDriver& drive, const QString& script);

// The value below which a share `p` of `values` lies (0.5: the median); 0
// when there are none.
double percentile(QList<double> values, double p);

// The most memory this process has held resident so far.
double peakMemoryMiB();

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
} // namespace bench
