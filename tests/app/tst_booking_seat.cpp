/*
 * Opens the seat map over a trip with a given passenger count, vehicle class and list of taken
 * seats, then taps seats, Next and Back by name and checks the seat states, the step text and what
 * the trip holds afterwards. One passenger goes straight on to the passenger screen, while two
 * choose one after the other on the same screen. The choices are also kept in the trip's seat
 * memory, which a later visit uses to restore the step and the seats. That memory is dropped by
 * Back in the first step, or when it belongs to another passenger count.
 */
#include "BookingFixture.h"
#include "Main.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/Seat.h"
#include "net/Connect.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using movieclips::application::Order;
using movieclips::application::order::Seat;

namespace {

// Gives the form `tempSeat` has in the trip, an array of objects with a `seatNumber` each. An
// empty list gives an empty array, meaning no seat is taken.
QJsonArray takenSeats(std::initializer_list<int> numbers)
{
    QJsonArray seats;
    for (int n : numbers)
        seats.append(QJsonObject{{QStringLiteral("seatNumber"), n}});
    return seats;
}

} // namespace

// The seat map: layouts by vehicle class, one and two passenger steps, Back,
// paging of the coach and the way back from the passenger screen.
class TestBookingSeat : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::BookingFixture> f;

    // Writes the passenger count to both `tempQty` and the route memory so that the two agree when
    // the screen opens. The seat memory is left alone, which lets a test plant one beforehand. By
    // default the vehicle is the 12-seat minibus with no seat taken.
    Seat* showSeat(const QString& qty, const QString& classId = QStringLiteral("2"),
                   const QJsonArray& taken = {})
    {
        f->order->trip().tempQty = qty;
        f->order->trip().routeMemory.tempRouteQty = qty;
        f->order->trip().classId = classId;
        f->order->trip().tempSeat = taken;
        f->order->trip().tempRouteLabel = QStringLiteral("Jakarta - Bandung");
        f->order->switchTo(QStringLiteral("seat"));
        return current();
    }
    // Looks up the screen shown now and gives null if it is not a Seat. Tests call it again after
    // each `switchTo` instead of keeping the earlier pointer.
    Seat* current() const { return qobject_cast<Seat*>(f->order->screens()->screen()); }
    QString label() const { return f->order->screens()->label(); }

private slots:
    void init() { f = std::make_unique<testing::BookingFixture>(); }
    void cleanup() { f.reset(); }

    void layoutFollowsTheVehicleClass_data()
    {
        QTest::addColumn<QString>("classId");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("seats");
        QTest::newRow("1: van") << "1"
                                << "toyotaHiace8" << 8;
        QTest::newRow("3: coach") << "3"
                                  << "mercedesSprinter40" << 40;
        QTest::newRow("2: minibus") << "2"
                                    << "mercedesSprinter12" << 12;
        QTest::newRow("anything else: minibus") << "7"
                                                << "mercedesSprinter12" << 12;
        QTest::newRow("unset: minibus") << ""
                                        << "mercedesSprinter12" << 12;
    }
    void layoutFollowsTheVehicleClass()
    {
        QFETCH(QString, classId);
        QFETCH(QString, layout);
        QFETCH(int, seats);
        Seat* seat = showSeat(QStringLiteral("1"), classId);
        QCOMPARE(seat->layout(), layout);
        QCOMPARE(seat->seats()->count(), seats);
        // Seats are numbered from 1 while rows count from 0, so the coach's row 39 has to carry
        // number 40.
        QCOMPARE(seat->seats()->value(seats - 1, QStringLiteral("number")).toInt(), seats);
        // The map fits between the top and the bottom bar, and never wider
        // than the design width.
        const double drawnHeight = seat->mapHeight() * seat->mapScale();
        // The small allowance covers floating-point rounding when the scale makes the map fill the
        // space exactly.
        QVERIFY(drawnHeight <= 800 - Seat::BOTTOM_SPACE + 1e-9);
        QVERIFY(seat->mapWidth() * seat->mapScale() <= Seat::DESIGN_WIDTH + 1e-9);
    }

    void takenSeatsCannotBeChosen()
    {
        Seat* seat = showSeat(QStringLiteral("1"), QStringLiteral("1"), takenSeats({2, 5}));
        QCOMPARE(seat->seatState(2), int(Seat::Taken));
        QCOMPARE(seat->seatState(5), int(Seat::Taken));
        QCOMPARE(seat->seatState(3), int(Seat::Free));
        // Tapping a taken seat chooses nothing, and with nothing chosen Next stays on this screen.
        seat->tap(QStringLiteral("seat2"));
        QCOMPARE(seat->chosenSeat(), QString());
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("seat"));
    }

    void aSecondTapMovesTheChoice()
    {
        Seat* seat = showSeat(QStringLiteral("1"));
        seat->tap(QStringLiteral("seat3"));
        // With one passenger only one seat can be chosen at a time, so choosing 7 frees 3 without
        // a tap on 3.
        seat->tap(QStringLiteral("seat7"));
        QCOMPARE(seat->seatState(3), int(Seat::Free));
        QCOMPARE(seat->seatState(7), int(Seat::Chosen));
        seat->tap(QStringLiteral("seat7")); // a chosen seat does nothing
        QCOMPARE(seat->chosenSeat(), QStringLiteral("7"));
    }

    void onePassengerMovesOnWithOneSeat()
    {
        Seat* seat = showSeat(QStringLiteral("1"));
        // The step text is empty for a single passenger, as there is no first or second to tell
        // apart.
        QCOMPARE(seat->textSequencePassenger(), QString());
        seat->tap(QStringLiteral("seat4"));
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(f->order->trip().p1SeatId, QStringLiteral("4"));
        QVERIFY(f->order->trip().seatMemory.isTempSeatDataReady);
        QCOMPARE(f->order->trip().seatMemory.tempSeatP1, QStringLiteral("4"));
        QCOMPARE(f->order->trip().seatMemory.tempSeatP2, QString());

        // Back from the passenger screen: the seat is chosen again and Next
        // leads on at once.
        f->order->switchTo(QStringLiteral("seat"));
        seat = current();
        QCOMPARE(seat->textSequencePassenger(), QString());
        QCOMPARE(seat->seatState(4), int(Seat::Chosen));
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));
    }

    // Walks through both steps, back to the first, forward again and then back from the passenger
    // screen. Seats 3 and 4 should end up with passengers 1 and 2 whatever the detour.
    void twoPassengersChooseInTwoSteps()
    {
        Seat* seat = showSeat(QStringLiteral("2"));
        QCOMPARE(seat->textSequencePassenger(), Seat::FIRST_PASSENGER);
        seat->tap(QStringLiteral("nextBtn")); // nothing chosen yet
        QCOMPARE(seat->textSequencePassenger(), Seat::FIRST_PASSENGER);

        seat->tap(QStringLiteral("seat3"));
        // The first Next stores seat 3 for the first passenger and changes the step, not the
        // screen, so `seat` can still be used. Seat 3 then counts as taken although the trip's own
        // list of taken seats is empty, which keeps the second passenger off it.
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("seat"));
        QCOMPARE(seat->textSequencePassenger(), Seat::SECOND_PASSENGER);
        QCOMPARE(f->order->trip().p1SeatId, QStringLiteral("3"));
        QCOMPARE(seat->seatState(3), int(Seat::Taken));
        QCOMPARE(seat->chosenSeat(), QString());
        seat->tap(QStringLiteral("seat3")); // the first passenger's seat
        QCOMPARE(seat->chosenSeat(), QString());

        // Back in the second step frees its seat and chooses the first again.
        seat->tap(QStringLiteral("seat4"));
        seat->tap(QStringLiteral("backBtn"));
        QCOMPARE(seat->textSequencePassenger(), Seat::FIRST_PASSENGER);
        QCOMPARE(seat->seatState(4), int(Seat::Free));
        QCOMPARE(seat->seatState(3), int(Seat::Chosen));

        // Seat 3 is chosen again after Back, so Next leads on without another tap. Seat 4 was
        // freed and has to be tapped anew.
        seat->tap(QStringLiteral("nextBtn"));
        seat->tap(QStringLiteral("seat4"));
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(f->order->trip().p1SeatId, QStringLiteral("3"));
        QCOMPARE(f->order->trip().p2SeatId, QStringLiteral("4"));
        // The step is remembered along with the seats, and the next visit is expected to open in
        // it.
        QCOMPARE(f->order->trip().seatMemory.tempTextSequencePassenger, Seat::SECOND_PASSENGER);

        // The way back re-enters the second step.
        f->order->switchTo(QStringLiteral("seat"));
        seat = current();
        QCOMPARE(seat->textSequencePassenger(), Seat::SECOND_PASSENGER);
        QCOMPARE(seat->seatState(3), int(Seat::Taken));
        QCOMPARE(seat->seatState(4), int(Seat::Chosen));
    }

    // Goes forward first so that there is a memory to clear, then returns and leaves with Back.
    // Both the ready flag and the stored seat must be gone, or a later visit could bring back seat
    // 2.
    void backInTheFirstStepForgetsTheSeats()
    {
        Seat* seat = showSeat(QStringLiteral("1"));
        seat->tap(QStringLiteral("seat2"));
        seat->tap(QStringLiteral("nextBtn"));
        f->order->switchTo(QStringLiteral("seat"));
        current()->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), QStringLiteral("schedule"));
        QVERIFY(!f->order->trip().seatMemory.isTempSeatDataReady);
        QCOMPARE(f->order->trip().seatMemory.tempSeatP1, QString());
    }

    // Class 3 is the 40-seat coach, whose map is split into seats 1 to 20 and 21 to 40. The second
    // page counts as seen only once it has been turned to. Seat 25 lies on it and stays chosen
    // while the first page is shown.
    void theCoachPagesWithoutLosingTheChoice()
    {
        Seat* seat = showSeat(QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(seat->isFirstPageShown());
        QVERIFY(!seat->isSecondPageSeen());
        seat->tap(QStringLiteral("seat21to40Btn"));
        QVERIFY(!seat->isFirstPageShown());
        QVERIFY(seat->isSecondPageSeen());
        seat->tap(QStringLiteral("seat25"));
        seat->tap(QStringLiteral("seat1to20Btn"));
        QVERIFY(seat->isFirstPageShown());
        QVERIFY(seat->isSecondPageSeen()); // once built, the page stays
        QCOMPARE(seat->seatState(25), int(Seat::Chosen));
    }

    void aMemoryOfAnotherSeatCountIsDropped()
    {
        // An earlier run chose two seats; this one books one.
        f->order->trip().seatMemory.isTempSeatDataReady = true;
        f->order->trip().seatMemory.tempTextSequencePassenger = Seat::SECOND_PASSENGER;
        f->order->trip().seatMemory.tempSeatP1 = QStringLiteral("3");
        f->order->trip().seatMemory.tempSeatP2 = QStringLiteral("4");
        // `showSeat` does not touch the seat memory, so the two-seat choice planted above is in
        // place when the screen opens for one passenger. Neither seat may come back as chosen, and
        // the ready flag must be cleared too.
        Seat* seat = showSeat(QStringLiteral("1"));
        QCOMPARE(seat->textSequencePassenger(), QString());
        QCOMPARE(seat->seatState(3), int(Seat::Free));
        QCOMPARE(seat->seatState(4), int(Seat::Free));
        QVERIFY(!f->order->trip().seatMemory.isTempSeatDataReady);
    }
};

QTEST_MAIN(TestBookingSeat)
#include "tst_booking_seat.moc"
