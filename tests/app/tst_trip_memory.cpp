/*
 * Fills a trip with one recognisable choice for each step, opens one screen of the booking or
 * reschedule flow, taps its back button, and checks which screen is shown next and which choices
 * survive. rememberEverything() writes fixed values and remembered() looks for those same values,
 * so the two must change together. Each data row names the one memory that its back step drops, or
 * none, and the test expects the rest of ALL to be intact.
 */
#include "BookingFixture.h"
#include "RescheduleFixture.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/TripState.h"

#include <QtTest>

using movieclips::application::PassengerMemory;
using movieclips::application::TripState;

namespace {

// remembered() adds its names in this same order, and the lists are compared as wholes, so a new
// memory needs the same place in both. With "seat" taken out, the expected list is route,
// schedule, passenger, payment.
const QStringList ALL{"route", "schedule", "seat", "passenger", "payment"};

// Every memory a trip can hold, each with a choice in it.
void rememberEverything(TripState& trip, PassengerMemory* passenger)
{
    // These plain fields agree with the memories below: manifest 55 and seat 3 appear in both
    // places.
    trip.tempQty = QStringLiteral("1");
    trip.classId = QStringLiteral("2");
    trip.manifestsId = QStringLiteral("55");
    trip.p1SeatId = QStringLiteral("3");
    // Emptied first because only two of its fields are set by name below; the other memories are
    // assigned whole.
    trip.routeMemory = {};
    trip.routeMemory.isTempRouteDataReady = true;
    trip.routeMemory.tempRouteRouteLabel = QStringLiteral("Blok M - Pasteur");
    trip.scheduleMemory = {true, QStringLiteral("55")};
    // A one-seat memory, so that the seat map keeps it.
    trip.seatMemory = {true, QString(), QStringLiteral("3"), QString()};
    trip.paymentMemory = {true, QStringLiteral("5")};
    // Null in the reschedule rows, which have no passenger memory to fill.
    if (passenger)
        *passenger = {true, QStringLiteral("HEMAT"), QStringLiteral("50,000"),
                      QStringLiteral("250,000"), false};
}

// The memories still held, each with the choice that was put in it.
QStringList remembered(const TripState& trip, const PassengerMemory* passenger)
{
    // A raised flag is not enough for a memory to count as held. Its text must still be the one
    // put in, so a choice that a screen overwrote is missing from the list too.
    QStringList held;
    if (trip.routeMemory.isTempRouteDataReady &&
        trip.routeMemory.tempRouteRouteLabel == QLatin1String("Blok M - Pasteur"))
        held << "route";
    if (trip.scheduleMemory.isTempScheduleDataReady &&
        trip.scheduleMemory.tempScheduleManifestsId == QLatin1String("55"))
        held << "schedule";
    if (trip.seatMemory.isTempSeatDataReady && trip.seatMemory.tempSeatP1 == QLatin1String("3"))
        held << "seat";
    // Without a passenger memory the name is still listed, so that the reschedule rows can be
    // compared with the same ALL list.
    if (!passenger || (passenger->isTempPassengerDataReady &&
                       passenger->tempPassengerPromoCode == QLatin1String("HEMAT")))
        held << "passenger";
    if (trip.paymentMemory.isTempPaymentDataReady &&
        trip.paymentMemory.tempPaymentMethod == QLatin1String("5"))
        held << "payment";
    return held;
}

void tapBack(QObject* screen)
{
    // QVERIFY returns from this helper alone. After a failure here the caller still runs its own
    // comparisons.
    QVERIFY(screen);
    // The screen is a plain QObject here, so tap is called by name; the call gives false if the
    // screen has no such invokable method.
    QVERIFY(QMetaObject::invokeMethod(screen, "tap", Q_ARG(QString, QStringLiteral("backBtn"))));
}

} // namespace

// Going back one screen forgets that screen's choices and keeps every other
// one, in both trip flows.
class TestTripMemory : public QObject
{
    Q_OBJECT

private slots:
    void backForgetsOnlyItsOwnMemory_data()
    {
        QTest::addColumn<bool>("reschedule");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<QString>("forgotten");
        QTest::newRow("booking schedule") << false << "schedule"
                                          << "route"
                                          << "schedule";
        QTest::newRow("booking seat") << false << "seat"
                                      << "schedule"
                                      << "seat";
        QTest::newRow("booking passenger data") << false << "enterPassengerData"
                                                << "seat"
                                                << "passenger";
        QTest::newRow("booking payment") << false << "paymentMethod"
                                         << "enterPassengerData"
                                         << "payment";
        QTest::newRow("reschedule route") << true << "route"
                                          << "termsAndConditions"
                                          << "route";
        QTest::newRow("reschedule schedule") << true << "schedule"
                                             << "route"
                                             << "schedule";
        QTest::newRow("reschedule seat") << true << "seat"
                                         << "schedule"
                                         << "seat";
        QTest::newRow("reschedule summary keeps everything") << true << "enterPassengerData"
                                                             << "seat" << QString();
    }
    void backForgetsOnlyItsOwnMemory()
    {
        QFETCH(bool, reschedule);
        QFETCH(QString, screen);
        QFETCH(QString, shownAfter);
        QFETCH(QString, forgotten);
        QStringList kept = ALL;
        // An empty name matches nothing in ALL, so the summary row expects all five memories to
        // survive.
        kept.removeAll(forgotten);
        if (reschedule) {
            testing::RescheduleFixture f;
            f.start(QStringLiteral("901"), QStringLiteral("1"));
            // Filled between start() and switchTo(), so that the screen is entered with its
            // choices already in place.
            rememberEverything(f.reschedule->trip(), nullptr);
            f.reschedule->switchTo(screen);
            tapBack(f.reschedule->screens()->screen());
            QCOMPARE(f.label(), shownAfter);
            QCOMPARE(remembered(f.reschedule->trip(), nullptr), kept);
        } else {
            testing::BookingFixture f;
            // The booking flow keeps the passenger memory on the order and not in the trip, hence
            // the second argument.
            rememberEverything(f.order->trip(), &f.order->passengerMemory);
            f.order->switchTo(screen);
            tapBack(f.order->screens()->screen());
            QCOMPARE(f.label(), shownAfter);
            QCOMPARE(remembered(f.order->trip(), &f.order->passengerMemory), kept);
        }
    }
};

QTEST_MAIN(TestTripMemory)
#include "tst_trip_memory.moc"
