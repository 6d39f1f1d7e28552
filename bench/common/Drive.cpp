#include "Drive.h"

#include "StandIn.h"
#include "driver/AppDriver.h"
#include "movieclips/application/BookingRows.h"

#include <QDate>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>

#include <sys/resource.h>

namespace bench {

QString play(driver::AppDriver& drive, const QString& script)
{
    if (!drive.load(script))
        return drive.error();
    QEventLoop loop;
    QObject::connect(&drive, &driver::AppDriver::finished, &loop, &QEventLoop::quit);
    drive.start();
    // Blocks the caller but keeps handling events, so an app living in this thread goes on drawing
    // and answering while the script plays.
    loop.exec();
    return drive.error();
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    // No interpolation: the index is `p` times the count, cut to a whole number and held to the
    // last one. Four values at 0.5 give index 2, the third smallest; 50 values at 0.99 give index
    // 49, the largest.
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size())))];
}

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in KiB, so 262144 becomes 256. The mark never falls: a later reading
    // also covers what ran earlier in the process.
    return double(usage.ru_maxrss) / 1024.0;
}

QString serverClient(const testing::StandIn& server, const QString& command,
                     const QString& argument, QString& error)
{
    const net::Setup setup = server.setup();
    // Removed with its contents when this function returns, so the client has to be done with the
    // settings by then.
    QTemporaryDir dir;
    QFile settings(dir.filePath(QStringLiteral("settings.json")));
    if (!settings.open(QIODevice::WriteOnly)) {
        error = QStringLiteral("cannot write the client's settings");
        return {};
    }
    settings.write(
        QJsonDocument(QJsonObject{{QStringLiteral("clientId"), setup.clientId},
                                  {QStringLiteral("clientSecret"), setup.clientSecret},
                                  {QStringLiteral("servicePhoneNumber"), setup.servicePhoneNumber}})
            .toJson());
    settings.close();
    QProcess client;
    client.start(
        QStringLiteral(BENCH_SERVER_CLIENT_PATH),
        {command, QString::number(QUrl(setup.HOST_NAME).port()), settings.fileName(), argument});
    // Covers a client that did not start, ran over two minutes, crashed or gave a non-zero code.
    // Its own output is preferred as the error; errorString stands in when it printed nothing.
    if (!client.waitForFinished(120000) || client.exitStatus() != QProcess::NormalExit ||
        client.exitCode() != 0) {
        error =
            QString::fromLocal8Bit(client.readAllStandardError() + client.readAllStandardOutput())
                .trimmed();
        if (error.isEmpty())
            error = client.errorString();
        return {};
    }
    return QString::fromLocal8Bit(client.readAllStandardOutput()).trimmed();
}

int dayTaps(int daysAhead)
{
    const QDate today = QDate::currentDate();
    // Counts one page at most, so `daysAhead` must not reach past the next month. From 29 January,
    // 4 days ahead is 2 February: 2 taps; from 10 January it is the 14th: 1 tap.
    return today.addDays(daysAhead).month() == today.month() ? 1 : 2;
}

namespace {

// On the route screen at `path`: the date `daysAhead` days ahead, then
// Bandung, Dipati Ukur and the coach from there to the airport.
QString coachRoute(const QString& path, int daysAhead)
{
    // The first arg fills every %1 with the path, the second fills %2. The route screen is waited
    // for again after each popup, before the next control is tapped.
    return QStringLiteral("tap dateBtn\n"
                          "wait-popup calender 5\n"
                          "day +%2\n"
                          "tap setBtn\n"
                          "wait %1 5\n"
                          "tap cityBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text Bandung\n"
                          "wait %1 5\n"
                          "tap-text Departure Location\n"
                          "wait-popup itemList 5\n"
                          "tap-text Dipati Ukur\n"
                          "wait %1 5\n"
                          "tap routeBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text Dipati Ukur - Bandara Soetta\n"
                          "wait %1 5\n")
        .arg(path)
        .arg(daysAhead);
}

// Next, and the screen at `path` shown.
QString nextTo(const QString& path)
{
    return QStringLiteral("tap nextBtn\n"
                          "wait %1 5\n")
        .arg(path);
}

// Of two neighbouring departures at most one is closed; the later tap wins
// when both are open.
QString anOpenDeparture(const QString& path)
{
    return nextTo(path) + QStringLiteral("tap timeSchedule0\n"
                                         "tap timeSchedule1\n");
}

// On the coach's seat map: seats 7 and 8 for the two passengers, then the
// screen at `path`.
QString twoSeatsTo(const QString& path)
{
    // The first Next passes from one passenger to the other on the seat map, so no wait for a
    // screen follows it; the Next from nextTo leaves the map.
    return QStringLiteral("tap seat7\n"
                          "tap nextBtn\n"
                          "tap seat8\n") +
           nextTo(path);
}

} // namespace

namespace booking {

QString toSchedule()
{
    // The quantity of 2 has to agree with the two seats that twoSeatsTo taps later.
    return QStringLiteral("wait mainMenu 30\n"
                          "tap orderBtn\n"
                          "wait main/order/route 5\n") +
           coachRoute(QStringLiteral("main/order/route"), 1) +
           QStringLiteral("tap quantityBtn\n"
                          "wait-popup itemList 5\n"
                          "tap-text 2\n") +
           anOpenDeparture(QStringLiteral("main/order/schedule"));
}

QString toSeats()
{
    return nextTo(QStringLiteral("main/order/seat"));
}

QString toTerms()
{
    return twoSeatsTo(QStringLiteral("main/order/enterPassengerData")) +
           QStringLiteral("tap nextBtn\n"
                          "wait main/order/paymentMethod 5\n"
                          "tap-text ATM Transfer\n"
                          "tap nextBtn\n"
                          "wait main/order/termsAndConditions 5\n");
}

QString toTheEnd()
{
    // The sleep after each drag gives the scrolled content time to settle before the next tap. The
    // first Next after the success screen appears only turns to its second page; the other one
    // leads to the main menu.
    return QStringLiteral("drag textTitle 0 -600 300\n"
                          "sleep 600\n"
                          "tap checkBoxBtn\n"
                          "tap nextBtn\n"
                          "wait main/order/orderSuccess 10\n"
                          "drag textCity 0 -400 300\n"
                          "sleep 500\n"
                          "tap nextBtn\n"
                          "tap nextBtn\n"
                          "wait mainMenu 5\n");
}

} // namespace booking

namespace reschedule {

namespace {

// The minibus's last departure of the last day the stand-in sells lies
// after every other booking, so the row is also the list's first.
constexpr int BOOKED_DAYS_AHEAD = 13;

} // namespace

QString paidBooking(const testing::StandIn& server, QString& error)
{
    const QString made =
        serverClient(server, QStringLiteral("paid"), QString::number(BOOKED_DAYS_AHEAD), error);
    // Only the first blank splits the answer, so a booking time with a blank of its own stays
    // whole.
    const qsizetype blank = made.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        if (error.isEmpty())
            error = QStringLiteral("the paid booking was not made: ") + made;
        return {};
    }
    using movieclips::application::BookingRows;
    const QString bookingTime = made.mid(blank + 1);
    // toTerms finds the row by this text, so the labels and the three blanks must match what the
    // row shows.
    return QStringLiteral("Date: ") + BookingRows::dateOf(bookingTime) +
           QStringLiteral("   Time: ") + BookingRows::timeOf(bookingTime);
}

QString toTerms(const QString& rowLine)
{
    return QStringLiteral("wait mainMenu 30\n"
                          "tap profileBtn\n"
                          "wait main/myProfile 5\n"
                          "tap myOrderBtn\n"
                          "wait main/myOrder 10\n"
                          "tap statusBtn\n"
                          "wait-popup bookingStatus 5\n"
                          "tap paidBtn\n"
                          "wait main/myOrder 5\n"
                          "tap-text %1\n"
                          "wait main/myOrder/detail 5\n"
                          "tap rescheduleBtn\n"
                          "wait main/myOrder/reschedule/termsAndConditions 5\n")
        .arg(rowLine);
}

// The frame benchmark names the releases from here to toTheEnd by position, drags included: the
// drag, the checkbox and Next here are its first three entries. A step added or removed in these
// pieces shifts the later names unless rescheduleReleases changes with it.
QString toRoute()
{
    return QStringLiteral("drag textTitle 0 -600 300\n"
                          "sleep 600\n"
                          "tap checkBoxBtn\n"
                          "tap nextBtn\n"
                          "wait main/myOrder/reschedule/route 5\n");
}

QString toSchedule()
{
    // No quantity is picked here, unlike in the booking flow: the booking being moved already has
    // its two seats.
    return coachRoute(QStringLiteral("main/myOrder/reschedule/route"), DAYS_AHEAD) +
           anOpenDeparture(QStringLiteral("main/myOrder/reschedule/schedule"));
}

QString toSeats()
{
    return nextTo(QStringLiteral("main/myOrder/reschedule/seat"));
}

QString toSummary()
{
    return twoSeatsTo(QStringLiteral("main/myOrder/reschedule/enterPassengerData"));
}

QString toPayment()
{
    return QStringLiteral("tap nextBtn\n"
                          "wait-popup dialog 10\n"
                          "tap-text OK\n"
                          "wait main/myOrder/reschedule/paymentMethod 10\n");
}

QString toResult()
{
    return QStringLiteral("tap-text ATM Transfer\n"
                          "tap nextBtn\n"
                          "wait main/myOrder/reschedule/orderSuccess 10\n");
}

QString toTheEnd()
{
    return QStringLiteral("drag textCity 0 -400 300\n"
                          "sleep 500\n"
                          "tap nextBtn\n"
                          "tap nextBtn\n"
                          "wait mainMenu 5\n");
}

} // namespace reschedule
} // namespace bench
