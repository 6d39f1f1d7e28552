/*
 * Finds and books trips for the end-to-end tests by sending requests through Connect, and writes
 * the drive script that makes the same choices on the screens. The Connect requests go through
 * ask, which runs the event loop until the handler is called or 10 seconds pass, so the helpers
 * block and need an application object. A Trip from blokMToPasteur is the input of
 * departureAndSeats, whose manifest and seats bookTwoSeats then sends.
 */
#include "Trips.h"

#include "net/Connect.h"
#include "platform/QtHttpClient.h"
#include "platform/RowModel.h"

#include <QDateTime>
#include <QStringList>
#include <QtTest>

namespace testing {

using net::Connect;
using net::Reply;

Answer ask(const std::function<void(net::ReplyHandler)>& send)
{
    Answer answer;
    send([&answer](const Reply& reply, const QString& status) { answer = {true, reply, status}; });
    // When time runs out the caller gets an Answer with `arrived` still false and an empty status,
    // along with the warning.
    if (!QTest::qWaitFor([&answer] { return answer.arrived; }, 10000))
        qWarning("no answer from the stand-in");
    return answer;
}

QDate travelDay(int daysAhead)
{
    // Jakarta is seven hours ahead of UTC all year. At 18:00 UTC on 3 March the shifted time is
    // 01:00 on 4 March, so that is the day counted from, whatever the zone of the machine.
    return QDateTime::currentDateTimeUtc().addSecs(7 * 3600).date().addDays(daysAhead);
}

QString travelDate(int daysAhead)
{
    const QDate day = travelDay(daysAhead);
    // Month and day carry no leading zero: 5 March 2031 becomes 2031-3-5.
    return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

QString idOf(const QJsonArray& list, const QString& field, const QString& text)
{
    for (const QJsonValue& row : list) {
        const Reply item(row);
        // The text need only occur somewhere in the field, and the first such row wins. Without
        // one the id is empty.
        if (item.text(field).contains(text))
            return item.text(QStringLiteral("id"));
    }
    return {};
}

QPair<QString, QString> departureAndSeats(const Trip& trip, int skip)
{
    const Answer schedule = ask([&](auto h) {
        Connect::order(QCoreApplication::instance(), "schedule", trip.cityId, trip.departureId,
                       trip.routeId, trip.vehicleClassId, trip.date, {}, h);
    });
    QString manifestId;
    for (const QJsonValue& value : schedule.reply.list(QStringLiteral("manifests"))) {
        const Reply manifest(value);
        // The status is tested first, so departures that cannot be booked do not use up `skip`.
        // With skip 1 the first bookable one lowers it to 0 and the second is taken.
        if (manifest.text(QStringLiteral("status")) == QLatin1String("true") && skip-- == 0) {
            manifestId = manifest.text(QStringLiteral("id"));
            break;
        }
    }
    // The seats belong to one departure, so this request needs the manifest id found above.
    const Answer seats = ask([&](auto h) {
        Connect::order(QCoreApplication::instance(), "seats", trip.cityId, trip.departureId,
                       trip.routeId, trip.vehicleClassId, trip.date, manifestId, h);
    });
    QStringList taken;
    for (const QJsonValue& seat : seats.reply.list(QStringLiteral("bookingSeats")))
        taken << Reply(seat).text(QStringLiteral("seatNumber"));
    QStringList free;
    // Picks the two lowest numbers not taken: with 1 and 3 booked the result is "2,4".
    for (int seat = 1; free.size() < 2; ++seat)
        if (!taken.contains(QString::number(seat)))
            free << QString::number(seat);
    return {manifestId, free.join(QLatin1Char(','))};
}

Trip blokMToPasteur(int daysAhead)
{
    Trip trip;
    trip.date = travelDate(daysAhead);
    QObject* context = QCoreApplication::instance();
    // The requests must keep this order, as each one takes the ids that the replies before it
    // gave.
    trip.cityId = idOf(ask([&](auto h) {
                           Connect::order(context, "city", {}, {}, {}, {}, trip.date, {}, h);
                       }).reply.list(QStringLiteral("shelterCities")),
                       QStringLiteral("cityName"), QStringLiteral("Jakarta"));
    trip.departureId =
        idOf(ask([&](auto h) {
                 Connect::order(context, "location", trip.cityId, {}, {}, {}, trip.date, {}, h);
             }).reply.list(QStringLiteral("shelterDepartures")),
             QStringLiteral("shelterDepartureName"), QStringLiteral("Blok M"));
    const auto routes = ask([&](auto h) {
                            Connect::order(context, "route", trip.cityId, trip.departureId, {}, {},
                                           trip.date, {}, h);
                        }).reply.list(QStringLiteral("routes"));
    // The class is read from the same row as the id, so the two belong together. The loop runs on
    // after a match, so the last matching route stands.
    for (const QJsonValue& value : routes) {
        const Reply route(value);
        if (route.text(QStringLiteral("routeDescription")).contains(QStringLiteral("Pasteur"))) {
            trip.routeId = route.text(QStringLiteral("id"));
            trip.vehicleClassId = route.text(QStringLiteral("routeClass"));
        }
    }
    return trip;
}

Answer bookTwoSeats(const QString& customer, const Trip& trip, int skip, const QString& payNow)
{
    // Seats are looked up afresh for each booking, so a second call for the same trip picks from
    // what the server then lists as free.
    const auto [manifestId, seats] = departureAndSeats(trip, skip);
    return ask([&](auto h) {
        Connect::booking(QCoreApplication::instance(), customer, manifestId, trip.departureId,
                         payNow, seats, {}, h);
    });
}

int rowOf(const platform::RowModel& rows, const QString& bookingId)
{
    for (int row = 0; row < rows.count(); ++row)
        if (rows.value(row, QStringLiteral("bookingId")).toString() == bookingId)
            return row;
    return -1;
}

bool payAtTheReceipt(const QString& hostName, const QString& token)
{
    platform::QtHttpClient receipt(10000);
    // 0 means no answer yet. Of the statuses that can arrive, only 303 counts as paid.
    int status = 0;
    platform::HttpRequest pay;
    pay.url = QUrl(hostName + QStringLiteral("/receipt/payment/") + token + QStringLiteral("/pay"));
    receipt.send(pay, [&status](const platform::HttpResponse& r) { status = r.status; });
    return QTest::qWaitFor([&status] { return status != 0; }, 10000) && status == 303;
}

QString toBlokMToPasteurDepartures(const QString& daySteps, int passengers)
{
    // After each choice the script waits for the route screen to return before it taps again.
    // `daySteps` is pasted in as it is, so each of its lines must end with a line break. The
    // passenger count goes into the last literal alone, so a percent sign in `daySteps` would be
    // left as it stands.
    return QStringLiteral("wait mainMenu 20\n"
                          "tap orderBtn\n"
                          "wait main/order/route\n"
                          "tap dateBtn\n"
                          "wait-popup calender\n") +
           daySteps +
           QStringLiteral("tap setBtn\n"
                          "wait main/order/route\n"
                          "tap cityBtn\n"
                          "wait-popup itemList\n"
                          "tap-text Jakarta\n"
                          "wait main/order/route\n"
                          "tap-text Departure Location\n"
                          "wait-popup itemList\n"
                          "tap-text Blok M\n"
                          "wait main/order/route\n"
                          "tap routeBtn\n"
                          "wait-popup itemList\n"
                          "tap-text Blok M - Pasteur\n"
                          "wait main/order/route\n"
                          "tap quantityBtn\n"
                          "wait-popup itemList\n"
                          "tap-text %1\n"
                          "tap nextBtn\n"
                          "wait main/order/schedule\n")
               .arg(passengers);
}

} // namespace testing
