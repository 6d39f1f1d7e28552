/*
 * Drives the departure grid of the booking flow: a list of departures goes into the trip held by
 * the order, the screen is switched to `schedule`, and the row model, texts and selection are
 * compared with what the list should give. Input goes in through `tap` with an element's name, and
 * the seats request waits until a test answers it through `f->t.http`, so the state before and
 * after the reply can be checked apart. The trip outlives a visit to the screen, which is how a
 * choice can be found again or forgotten. Each test starts from a new fixture and so from a new
 * trip.
 */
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

// Builds one departure that the grid accepts, which tests then spoil or extend field by field.
// `time` is given as hh:mm and gains seconds: "11:00" becomes a `departureTime` of "11:00:00" and
// a `name` that begins with the same text. The id goes through `toInt`, so text that is no number
// would become 0.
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

    // Fills the trip first and switches screens last, so the new visit finds the whole trip in
    // place. The default date is the day the clock rows below treat as today; tests that don't
    // care about past times pass the day after. The result is null if the screen shown is not a
    // Schedule. The passenger count is not set here, so a test that needs one sets it before
    // calling.
    Schedule* showSchedule(const QJsonArray& departures, const QString& date = "2026-12-23")
    {
        f->order->trip().tempSchedule = departures;
        f->order->trip().date = date;
        f->order->trip().originalId = QStringLiteral("1");
        // The seats request is expected to carry this value as `shelterDepartureId`.
        f->order->trip().fromId = QStringLiteral("DU");
        f->order->trip().routeId = QStringLiteral("7");
        // Class 2 is the one `textClass()` is expected to word as a 12-seat minibus.
        f->order->trip().classId = QStringLiteral("2");
        f->order->trip().tempRouteLabel = QStringLiteral("Dipati Ukur - Blok M");
        f->order->trip().tempDateLabel = QStringLiteral("23 December 2026");
        f->order->switchTo(QStringLiteral("schedule"));
        return qobject_cast<Schedule*>(f->order->screens()->screen());
    }
    QString label() const { return f->order->screens()->label(); }
    // Tests with a `closed` data column call this with the class name in front, because QFETCH
    // declares a local variable `closed` that hides the function.
    static bool closed(Schedule* s, int row)
    {
        return s->timeSchedules()->value(row, QStringLiteral("closed")).toBool();
    }

private slots:
    // Qt Test runs this before each test function and again for each data row, so request counts
    // and remembered choices start afresh and a row can expect exactly 0 or 1 requests.
    void init() { f = std::make_unique<testing::BookingFixture>(); }
    void cleanup() { f.reset(); }

    // A departure whose time or fare cannot be read is not offered; the good
    // ones around it are, with the fare as read.
    void unreadableDeparturesAreNotListed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("price -1") << "price" << QJsonValue(-1);
        QTest::newRow("price a word") << "price" << QJsonValue(QStringLiteral("cheap"));
        QTest::newRow("price NaN") << "price" << QJsonValue(QStringLiteral("NaN"));
        QTest::newRow("price 1e308") << "price" << QJsonValue(1e308);
        // A fraction is refused as a number and, in the next row, as text. The good departure's
        // "92000.00" is accepted, so it is a fraction other than zero that counts, not the decimal
        // point.
        QTest::newRow("price with half a rupiah") << "price" << QJsonValue(92000.5);
        QTest::newRow("price with half a rupiah as text")
            << "price" << QJsonValue(QStringLiteral("92000.50"));
        QTest::newRow("price an object") << "price" << QJsonValue(QJsonObject());
        // Undefined is the mark for an absent key: the test body removes the field instead of
        // inserting a value.
        QTest::newRow("price missing") << "price" << QJsonValue(QJsonValue::Undefined);
        // Only `departureTime` is spoilt here; `name` still begins with 12:00:00. The row being
        // dropped therefore shows that `departureTime` is checked in its own right.
        QTest::newRow("time 25:61") << "departureTime" << QJsonValue(QStringLiteral("25:61:00"));
        QTest::newRow("time a word") << "departureTime" << QJsonValue(QStringLiteral("soon"));
        QTest::newRow("time a number") << "departureTime" << QJsonValue(730);
        QTest::newRow("no id") << "id" << QJsonValue(QJsonValue::Null);
    }
    // Puts the spoilt departure between two good ones, so that a lost neighbour, a wrong order or
    // a gap in the grid would all show.
    void unreadableDeparturesAreNotListed()
    {
        QFETCH(QString, field);
        QFETCH(QJsonValue, value);
        QJsonObject bad = departure(QStringLiteral("2"), QStringLiteral("12:00"));
        if (value.isUndefined())
            bad.remove(field);
        else
            bad.insert(field, value);
        QJsonObject good = departure(QStringLiteral("3"), QStringLiteral("13:00"));
        // The fare comes as text with a zero fraction and is expected back as "92000", while the
        // first departure keeps its plain number.
        good.insert(QStringLiteral("price"), QStringLiteral("92000.00"));
        Schedule* s = showSchedule(
            {departure(QStringLiteral("1"), QStringLiteral("11:00")), bad, good}, "2026-12-24");
        QCOMPARE(s->timeSchedules()->count(), 2);
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("manifestsId")).toString(), "1");
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("manifestsId")).toString(), "3");
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("price")).toString(), "92000");
        // Departure 3 is second in the model, so it takes the second column, one column width from
        // the left. Two widths would mean that the dropped departure had left a hole.
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("slotX")).toDouble(),
                 double(Schedule::COLUMN_WIDTH));
    }

    // The past test reads the hour and minute from `name`; one that is no
    // time of day tells nothing, and on today's date the slot stays closed.
    void aNameThatIsNoTimeOfDay_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("closed");
        QTest::newRow("today") << "2026-12-23" << true;
        QTest::newRow("tomorrow") << "2026-12-24" << false;
    }
    void aNameThatIsNoTimeOfDay()
    {
        QFETCH(QString, date);
        QFETCH(bool, closed);
        // `departureTime` stays at 11:00, which is still ahead on the fixture's clock, so a slot
        // closed today can only come from the unreadable name.
        QJsonObject odd = departure(QStringLiteral("1"), QStringLiteral("11:00"));
        odd.insert(QStringLiteral("name"), QStringLiteral("25:61:00 Jakarta - Bandung"));
        Schedule* s = showSchedule({odd}, date);
        QCOMPARE(s->timeSchedules()->count(), 1);
        QCOMPARE(TestBookingSchedule::closed(s, 0), closed);
    }

    // The rows hold together with a clock at 10:30 on 2026-12-23. A slot closes once its minute
    // has passed: 10:29 is closed and 10:30 is still open. The 09:45 row has an earlier hour but a
    // later minute, so a check that wanted both parts to be earlier would wrongly leave it open.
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
        // The time is still ahead, so the status alone closes this slot.
        QTest::newRow("today, later but not bookable") << "2026-12-23"
                                                       << "11:00" << QJsonValue(false) << true;
        QTest::newRow("tomorrow, early") << "2026-12-24"
                                         << "06:00" << QJsonValue(true) << false;
        // The number 0 closes a slot just as false does, on a day when the clock closes nothing.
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
        // The label drops the seconds: "11:00:00" in the departure is shown as "11:00".
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("labelText")).toString(), time);
        // A closed slot stays in the grid but ignores the tap, which leaves the selection at -1,
        // the value for nothing chosen.
        s->tap(QStringLiteral("timeSchedule0"));
        QCOMPARE(s->selectedTimeSchedule(), closed ? -1 : 0);
    }

    // A departure is full when fewer seats are left than there are passengers: with one seat left
    // it is open for one passenger and full for two. A count sent as text is read as a number. One
    // that is negative or no number is treated as full, whereas a count that is not sent at all
    // leaves the slot open with no text.
    void aDepartureWithTooFewSeatsLeftIsFull_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QJsonValue>("seatsLeft");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one passenger, none left") << "1" << QJsonValue(0) << true << "Full";
        QTest::newRow("one passenger, one left") << "1" << QJsonValue(1) << false << "1 seat left";
        QTest::newRow("two passengers, one left") << "2" << QJsonValue(1) << true << "Full";
        QTest::newRow("two passengers, two left")
            << "2" << QJsonValue(2) << false << "2 seats left";
        QTest::newRow("two passengers, as text")
            << "2" << QJsonValue("5") << false << "5 seats left";
        QTest::newRow("not a count") << "1" << QJsonValue("many") << true << "Full";
        QTest::newRow("negative") << "1" << QJsonValue(-3) << true << "Full";
        QTest::newRow("not sent") << "2" << QJsonValue(QJsonValue::Undefined) << false << "";
    }

    void aDepartureWithTooFewSeatsLeftIsFull()
    {
        QFETCH(QString, qty);
        QFETCH(QJsonValue, seatsLeft);
        QFETCH(bool, full);
        QFETCH(QString, shown);
        QJsonObject tight = departure(QStringLiteral("41"), QStringLiteral("14:00"));
        if (!seatsLeft.isUndefined())
            tight.insert(QStringLiteral("seatsLeft"), seatsLeft);
        // Set before the screen opens, since `showSchedule` leaves the passenger count alone.
        f->order->trip().tempQty = qty;
        Schedule* s =
            showSchedule({tight, departure(QStringLiteral("42"), QStringLiteral("15:00"))},
                         QStringLiteral("2026-12-24"));
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("full")).toBool(), full);
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("seatsLeft")).toString(), shown);
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("fare")).toString(),
                 QStringLiteral("IDR 85,000 a seat"));
        s->tap(QStringLiteral("timeSchedule0"));
        QCOMPARE(s->selectedTimeSchedule(), full ? -1 : 0);
        // Next sends a request only when something is chosen. Departure 42 is not tapped, so a
        // request can only come from the first slot, and a full one gives none.
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), full ? 0 : 1);
    }

    void theVehicleIsNamedInWords()
    {
        Schedule* s = showSchedule({departure(QStringLiteral("1"), QStringLiteral("08:00"))});
        QCOMPARE(s->textClass(), QStringLiteral("12-seat minibus"));
        QCOMPARE(Schedule::classInWords(QStringLiteral("1")), QStringLiteral("8-seat van"));
        QCOMPARE(Schedule::classInWords(QStringLiteral("3")), QStringLiteral("40-seat coach"));
        // A class without a wording gives an empty text rather than a fallback vehicle.
        QCOMPARE(Schedule::classInWords(QStringLiteral("9")), QString());
    }

    void slotsFillRowsOfThree()
    {
        QJsonArray seven;
        // The pattern puts the counter after a fixed 1, so the seven times run from 11:00 to
        // 17:00.
        for (int i = 0; i < 7; ++i)
            seven.append(departure(QString::number(i + 1), QStringLiteral("1%1:00").arg(i + 1)));
        Schedule* s = showSchedule(seven, QStringLiteral("2026-12-24"));
        QCOMPARE(s->timeSchedules()->count(), 7);
        // Slot i stands in column i % 3 and row i / 3, at 150 by 75 a step: slot 5 is at (300, 75)
        // and slot 6 starts the third row at (0, 150).
        const QList<QPointF> expected{{0, 0},    {150, 0},  {300, 0}, {0, 75},
                                      {150, 75}, {300, 75}, {0, 150}};
        for (int i = 0; i < 7; ++i) {
            const QPointF at(s->timeSchedules()->value(i, QStringLiteral("slotX")).toDouble(),
                             s->timeSchedules()->value(i, QStringLiteral("slotY")).toDouble());
            QCOMPARE(at, expected.at(i));
        }
        // Seven slots need three rows, and the last row counts in full although it holds one slot.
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

    // Ids run from 1 upwards, so finding id 500 in row 499 shows that the cut takes departures off
    // the end and keeps the order. The line about the cut appears only when something was left
    // out: it is empty at exactly 500.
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
        // 166 full rows hold 498 slots, and the last two need one more row, which makes 167.
        QCOMPARE(s->contentHeight(), 167 * Schedule::ROW_HEIGHT);
    }

    // Follows a choice through to the seat screen. Both departures are later today than the
    // fixture's clock, so both slots are open.
    void choosingMovesAndNextAsksForTheSeats()
    {
        Schedule* s = showSchedule({departure("11", "12:00"), departure("12", "14:00")});
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 0); // nothing chosen
        s->tap(QStringLiteral("timeSchedule0"));
        s->tap(QStringLiteral("timeSchedule1"));
        // Choosing the second slot puts the first back to state 1, the open one; state 2 marks the
        // chosen slot, so only one slot has it.
        QCOMPARE(s->timeSchedules()->value(0, QStringLiteral("slotState")).toInt(), 1);
        QCOMPARE(s->timeSchedules()->value(1, QStringLiteral("slotState")).toInt(), 2);

        // The loader stays up until the reply is given below, and the request names the departure
        // chosen last, id 12.
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("loader"));
        QCOMPARE(f->t.http.count(), 1);
        const QUrlQuery query(f->t.http.last().url);
        QCOMPARE(query.queryItemValue(QStringLiteral("manifestId")), QStringLiteral("12"));
        QCOMPARE(query.queryItemValue(QStringLiteral("shelterDepartureId")), QStringLiteral("DU"));

        f->t.http.respond(200, R"({"bookingSeats":[{"seatNumber":3}]})");
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(label(), QStringLiteral("seat"));
        // The chosen departure's id, time and fare are in the trip after the good reply, together
        // with the memory that a return visit reads.
        QCOMPARE(f->order->trip().manifestsId, QStringLiteral("12"));
        QCOMPARE(f->order->trip().tempTimeLabel, QStringLiteral("14:00"));
        QCOMPARE(f->order->trip().price, QStringLiteral("85000"));
        QCOMPARE(f->order->trip().tempSeat.size(), 1);
        QVERIFY(f->order->trip().scheduleMemory.isTempScheduleDataReady);
        QCOMPARE(f->order->trip().scheduleMemory.tempScheduleManifestsId, QStringLiteral("12"));
    }

    // With a failed reply the screen stays, the slot remains chosen and the trip's `manifestsId`
    // is still empty, so a failure does not leave a half-made booking step behind.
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
        // A seat left from before is planted here, so that an empty list at the end proves the
        // reply replaced it. The reply has status 200, and its `errorMessage` does not stop the
        // move to the seat screen.
        f->order->trip().tempSeat = QJsonArray{QJsonObject{{QStringLiteral("seatNumber"), 9}}};
        s->tap(QStringLiteral("timeSchedule0"));
        s->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, R"({"errorMessage":"ignored here"})");
        QCOMPARE(label(), QStringLiteral("seat"));
        QVERIFY(f->order->trip().tempSeat.isEmpty());
    }

    // Makes three visits with the same list. The first stores the choice by going on to the seats,
    // the second finds row 1 chosen again and leaves with Back, and the third starts with nothing
    // chosen because Back cleared the memory. `s` is fetched anew each time, as each visit
    // switches the screen again.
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

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included below
// it, or its meta-object code would be missing at link time.
QTEST_MAIN(TestBookingSchedule)
#include "tst_booking_schedule.moc"
