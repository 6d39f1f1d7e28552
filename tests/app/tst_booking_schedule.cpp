#include "BookingFixture.h"
#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/Schedule.h"
#include "net/Connect.h"
#include "platform/RowModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QtTest>

using movieclips::application::Order;
using movieclips::application::order::Schedule;

namespace {

QJsonObject departure(const QString& id, const QString& time, const QJsonValue& status = true)
{
    return {{QStringLiteral("id"), id.toInt()},
            {QStringLiteral("departureTime"), time + QStringLiteral(":00")},
            {QStringLiteral("name"), time + QStringLiteral(":00 Jakarta - Bandung")},
            {QStringLiteral("price"), 85000},
            {QStringLiteral("status"), status}};
}

} // namespace

// The time-slot grid: closed departures against the clock, choosing, the
// seats request and the return visit.
class TestBookingSchedule : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::BookingFixture> f;

    Schedule* showSchedule(const QJsonArray& departures, const QString& date = "2026-12-23")
    {
        f->order->trip().tempSchedule = departures;
        f->order->trip().date = date;
        f->order->trip().originalId = QStringLiteral("1");
        f->order->trip().fromId = QStringLiteral("DU");
        f->order->trip().routeId = QStringLiteral("7");
        f->order->trip().classId = QStringLiteral("2");
        f->order->trip().tempRouteLabel = QStringLiteral("Dipati Ukur - Blok M");
        f->order->trip().tempDateLabel = QStringLiteral("23 December 2026");
        f->order->switchTo(QStringLiteral("schedule"));
        return qobject_cast<Schedule*>(f->order->screens()->screen());
    }
    QString label() const { return f->order->screens()->label(); }
    static bool closed(Schedule* s, int row)
    {
        return s->timeSchedules()->value(row, QStringLiteral("closed")).toBool();
    }

private slots:
    void init() { f = std::make_unique<testing::BookingFixture>(); }
    void cleanup() { f.reset(); }

    void closedSlotsFollowTheClock_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<bool>("closed");
        QTest::newRow("today, an earlier hour") << "2026-12-23"
                                                << "09:45" << QJsonValue(true) << true;
        QTest::newRow("today, this hour, earlier minute") << "2026-12-23"
                                                          << "10:29" << QJsonValue(true) << true;
        QTest::newRow("today, this very minute") << "2026-12-23"
                                                 << "10:30" << QJsonValue(true) << false;
        QTest::newRow("today, later") << "2026-12-23"
                                      << "11:00" << QJsonValue(true) << false;
        QTest::newRow("today, later but not bookable") << "2026-12-23"
                                                       << "11:00" << QJsonValue(false) << true;
        QTest::newRow("tomorrow, early") << "2026-12-24"
                                         << "06:00" << QJsonValue(true) << false;
        QTest::newRow("tomorrow, status 0") << "2026-12-24"
                                            << "06:00" << QJsonValue(0) << true;
    }
    void closedSlotsFollowTheClock()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QJsonValue, status);
        QFETCH(bool, closed);
        Schedule* s = showSchedule({departure("1", time, status)}, date);
        QCOMPARE(TestBookingSchedule::closed(s, 0), closed);
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("labelText")).toString(), time);
        s->tap(QStringLiteral("timeSchedule0"));
        QCOMPARE(s->selectedTimeSchedule(), closed ? -1 : 0);
    }

    void slotsFillRowsOfThree()
    {
        QJsonArray seven;
        for (int i = 0; i < 7; ++i)
            seven.append(departure(QString::number(i + 1), QStringLiteral("1%1:00").arg(i + 1)));
        Schedule* s = showSchedule(seven, QStringLiteral("2026-12-24"));
        QCOMPARE(s->timeSchedules()->count(), 7);
        const QList<QPointF> expected{{0, 0},    {150, 0},  {300, 0}, {0, 75},
                                      {150, 75}, {300, 75}, {0, 150}};
        for (int i = 0; i < 7; ++i) {
            const QPointF at(s->timeSchedules()->value(i, QStringLiteral("slotX")).toDouble(),
                             s->timeSchedules()->value(i, QStringLiteral("slotY")).toDouble());
            QCOMPARE(at, expected.at(i));
        }
        QCOMPARE(s->contentHeight(), 3 * Schedule::ROW_HEIGHT);
    }

    // More departures than a day can have: the first ones are in the grid,
    // with a line saying so.
    void aLongDayStopsAtItsLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("at the limit") << 500 << QString();
        QTest::newRow("one over") << 501 << QStringLiteral("Showing the first 500 departures");
    }

    void aLongDayStopsAtItsLimit()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QJsonArray day;
        for (int i = 0; i < count; ++i)
            day.append(departure(QString::number(i + 1), QStringLiteral("10:00")));
        Schedule* s = showSchedule(day, QStringLiteral("2026-12-24"));
        QCOMPARE(s->timeSchedules()->count(), 500);
        QCOMPARE(s->textListCut(), line);
        QCOMPARE(s->timeSchedules()->value(499, QStringLiteral("manifestsId")).toString(),
                 QStringLiteral("500"));
        QCOMPARE(s->contentHeight(), 167 * Schedule::ROW_HEIGHT);
    }

    void choosingMovesAndNextAsksForTheSeats()
    {
        Schedule* s = showSchedule({departure("11", "12:00"), departure("12", "14:00")});
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 0); // nothing chosen
        s->tap(QStringLiteral("timeSchedule0"));
        s->tap(QStringLiteral("timeSchedule1"));
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("slotState")).toInt(), 1);
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("slotState")).toInt(), 2);

        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("loader"));
        QCOMPARE(f->t.http.count(), 1);
        const QUrlQuery query(f->t.http.last().url);
        QCOMPARE(query.queryItemValue(QStringLiteral("manifestId")), QStringLiteral("12"));
        QCOMPARE(query.queryItemValue(QStringLiteral("shelterDepartureId")), QStringLiteral("DU"));

        f->t.http.respond(200, R"({"bookingSeats":[{"seatNumber":3}]})");
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(label(), QStringLiteral("seat"));
        QCOMPARE(f->order->trip().manifestsId, QStringLiteral("12"));
        QCOMPARE(f->order->trip().tempTimeLabel, QStringLiteral("14:00"));
        QCOMPARE(f->order->trip().price, QStringLiteral("85000"));
        QCOMPARE(f->order->trip().tempSeat.size(), 1);
        QVERIFY(f->order->trip().scheduleMemory.isTempScheduleDataReady);
        QCOMPARE(f->order->trip().scheduleMemory.tempScheduleManifestsId, QStringLiteral("12"));
    }

    void aFailedSeatsRequestKeepsTheChoice()
    {
        Schedule* s = showSchedule({departure("11", "12:00")});
        s->tap(QStringLiteral("timeSchedule0"));
        s->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(500, R"({"message":"down"})");
        QCOMPARE(label(), QStringLiteral("schedule"));
        QCOMPARE(s->selectedTimeSchedule(), 0);
        QCOMPARE(f->order->trip().manifestsId, QString());
    }

    void aReplyWithoutSeatsMeansNoneTaken()
    {
        Schedule* s = showSchedule({departure("11", "12:00")});
        f->order->trip().tempSeat = QJsonArray{QJsonObject{{QStringLiteral("seatNumber"), 9}}};
        s->tap(QStringLiteral("timeSchedule0"));
        s->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, R"({"errorMessage":"ignored here"})");
        QCOMPARE(label(), QStringLiteral("seat"));
        QVERIFY(f->order->trip().tempSeat.isEmpty());
    }

    void theWayBackShowsTheChoiceAndBackForgetsIt()
    {
        const QJsonArray list{departure("11", "12:00"), departure("12", "14:00")};
        Schedule* s = showSchedule(list);
        s->tap(QStringLiteral("timeSchedule1"));
        s->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, "{}");

        s = showSchedule(list);
        QCOMPARE(s->selectedTimeSchedule(), 1);
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("slotState")).toInt(), 2);
        s->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), QStringLiteral("route"));
        QVERIFY(!f->order->trip().scheduleMemory.isTempScheduleDataReady);

        s = showSchedule(list);
        QCOMPARE(s->selectedTimeSchedule(), -1);
    }
};

QTEST_MAIN(TestBookingSchedule)
#include "tst_booking_schedule.moc"
