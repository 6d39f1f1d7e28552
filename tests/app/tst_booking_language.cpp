/*
 * Puts a booking screen up in one language, switches the language while the screen stays open, and
 * compares its texts before and after. A new BookingFixture is made before each test, and the
 * tests reach the screens, the trip and the last request through it. Most tests fill the shared
 * trip before they open a screen, since the screen forms its texts from what the trip holds; the
 * route test picks its day on the calendar popup instead. A signal spy is attached after the
 * screen is open and before the switch, so it counts what the switch itself emits.
 */
#include "BookingFixture.h"
#include "Main.h"
#include "mobile/popup/Calender.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/EnterPassengerData.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/Route.h"
#include "movieclips/application/order/Schedule.h"
#include "movieclips/application/order/Seat.h"
#include "platform/Language.h"
#include "platform/RowModel.h"
#include "utils/TripTime.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

using platform::Language;
using namespace movieclips::application::order;

// The booking screens on a language change: what they form themselves (the
// chosen day, amounts, deadlines, their own words) follows at once on the
// screen the customer is on, while what they keep and send stays one form.
class TestBookingLanguage : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::BookingFixture> f;

    void apply(Language::Code code) { f->main->language()->apply(code); }
    // A trip chosen up to its departure, on a 12-seat minibus for two.
    void fillTrip()
    {
        // Bound by reference, so the values land in the order's own trip. The price is for one
        // seat: 150000 with a quantity of 2 is the 300,000 that the summary and success tests
        // expect.
        auto& trip = f->order->trip();
        // The day is kept twice. The Indonesian text expected later names a weekday, Sabtu, which
        // the English label does not have, so it has to be formed from this date and not from the
        // label.
        trip.date = QStringLiteral("2026-12-26");
        trip.tempDateLabel = QStringLiteral("26 December 2026");
        trip.tempRouteLabel = QStringLiteral("Blok M - Dipati Ukur");
        trip.tempCityLabel = QStringLiteral("Jakarta");
        trip.tempTimeLabel = QStringLiteral("08:00");
        trip.classId = QStringLiteral("2");
        // Two passengers make the seat screen ask for the seats in two steps.
        trip.tempQty = QStringLiteral("2");
        trip.price = QStringLiteral("150000");
        trip.manifestsId = QStringLiteral("52");
        trip.p1SeatId = QStringLiteral("3");
        trip.p2SeatId = QStringLiteral("4");
    }

private slots:
    void init() { f = std::make_unique<testing::BookingFixture>(); }
    void cleanup()
    {
        // Goes back to English while the fixture still exists, since apply() works through its
        // Main. The tests compare English texts at their start without setting the language
        // themselves. The check covers an init() that did not get as far as making a fixture.
        if (f)
            apply(Language::English);
        f.reset();
    }

    // The day picked on the calendar is written again in the new language;
    // the query it was sent with, and the placeholders it is checked by, stay.
    void theRouteWritesItsDayAgain()
    {
        f->order->init();
        f->order->show();
        auto* route = f->shown<Route>();
        QVERIFY(route);
        QCOMPARE(route->textCity(), Route::DEPARTURE_CITY);
        route->tap(QStringLiteral("dateBtn"));
        mobile::popup::Calender* calender = f->main->mainPopup()->calender();
        QVERIFY(calender);
        // The cell is asked from the calendar and its day is read back from the request below, so
        // the test is tied to no fixed date.
        calender->press(QStringLiteral("dateCell_") + QString::number(calender->dateNowCell()));
        calender->tap(QStringLiteral("setBtn"));
        const QString sent = f->lastQuery().queryItemValue(QStringLiteral("date"));
        // The format reads month and day without a leading zero, as in 2026-3-7. The validity
        // check stops the test here, before an invalid day could be written out and compared.
        const QDate day = QDate::fromString(sent, QStringLiteral("yyyy-M-d"));
        QVERIFY(day.isValid());
        QCOMPARE(route->textDate(), utils::TripTime::longDate(day, Language::English));

        QSignalSpy changed(route, &Route::fieldsChanged);
        apply(Language::Indonesian);
        // One signal or more will do here; the schedule, seat, summary and success tests ask for
        // exactly one.
        QVERIFY(changed.count() > 0);
        QCOMPARE(route->textDate(), utils::TripTime::longDate(day, Language::Indonesian));
        QCOMPARE(route->textCity(), QStringLiteral("Kota Keberangkatan"));

        // Next still sees the city as not chosen, in either language.
        route->tap(QStringLiteral("nextBtn"));
        // The field now reads "Kota Keberangkatan". A check that compared the shown text with
        // DEPARTURE_CITY would take that for a chosen city, and the alert would not turn invalid.
        QCOMPARE(route->alertCity()->state(), QStringLiteral("invalid"));
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("date")), sent);
        // The way back matters too: the day and the placeholder must return exactly, so neither
        // may have been replaced by its Indonesian text.
        apply(Language::English);
        QCOMPARE(route->textCity(), Route::DEPARTURE_CITY);
        QCOMPARE(route->textDate(), utils::TripTime::longDate(day, Language::English));
    }

    void theScheduleFormsItsSlotsAgain()
    {
        fillTrip();
        // The slot's price, 85000, differs from the trip's 150000, so the fare compared below can
        // come only from the slot.
        f->order->trip().tempSchedule = QJsonArray{QJsonObject{
            {QStringLiteral("id"), 52},
            {QStringLiteral("departureTime"), QStringLiteral("08:00:00")},
            {QStringLiteral("name"), QStringLiteral("08:00:00")},
            {QStringLiteral("price"), 85000},
            {QStringLiteral("status"), true},
            {QStringLiteral("seatsLeft"), 5},
        }};
        auto* schedule = f->open<Schedule>(QStringLiteral("schedule"));
        QVERIFY(schedule);
        // Asks the row model anew on each call, so the same lambda gives the text before and after
        // the switch.
        const auto slot = [schedule](const char* role) {
            return schedule->timeSchedules()->value(0, QString::fromLatin1(role)).toString();
        };
        QCOMPARE(slot("fare"), QStringLiteral("IDR 85,000 a seat"));
        QCOMPARE(slot("seatsLeft"), QStringLiteral("5 seats left"));
        QCOMPARE(schedule->textDate(), QStringLiteral("26 December 2026"));

        QSignalSpy texts(schedule, &Schedule::textsChanged);
        apply(Language::Indonesian);
        // Several texts change, yet one switch gives a single signal.
        QCOMPARE(texts.count(), 1);
        QCOMPARE(slot("fare"), QStringLiteral("Rp85.000/kursi"));
        QCOMPARE(slot("seatsLeft"), QStringLiteral("Sisa 5 kursi"));
        QCOMPARE(schedule->textDate(), QStringLiteral("Sabtu, 26 Desember 2026"));
        QCOMPARE(schedule->textClass(), QStringLiteral("minibus 12 kursi"));
    }

    // The step is kept in one form, so the second passenger's turn comes
    // whichever language the first seat was chosen in.
    void theSeatStepsWorkInIndonesian()
    {
        fillTrip();
        // Switched before the screen opens, so the first step is already formed in Indonesian.
        apply(Language::Indonesian);
        auto* seat = f->open<Seat>(QStringLiteral("seat"));
        QVERIFY(seat);
        QCOMPARE(seat->textSequencePassenger(), QStringLiteral("Penumpang Pertama"));
        QVERIFY(seat->isChoosingFirstOfTwo());
        seat->tap(QStringLiteral("seat3"));
        seat->tap(QStringLiteral("nextBtn"));
        // Next with the first seat chosen stays on the seat screen and moves on to the second
        // passenger; the second Next is the one that leaves.
        QCOMPARE(f->label(), QStringLiteral("seat"));
        QCOMPARE(seat->textSequencePassenger(), QStringLiteral("Penumpang Ke-2"));
        QVERIFY(!seat->isChoosingFirstOfTwo());

        QSignalSpy step(seat, &Seat::stepChanged);
        apply(Language::English);
        QCOMPARE(step.count(), 1);
        QCOMPARE(seat->textSequencePassenger(), Seat::SECOND_PASSENGER);
        seat->tap(QStringLiteral("seat7"));
        seat->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        // The step was reached in Indonesian but is remembered as the English constant, which is
        // the one form kept.
        QCOMPARE(f->order->trip().seatMemory.tempTextSequencePassenger, Seat::SECOND_PASSENGER);
    }

    // A promo result remembered in one language comes back in the other,
    // with its amounts as they were.
    void thePassengerSummaryFormsItsAmountsAgain()
    {
        fillTrip();
        // Filled by position, so a change in the order of the fields would shift the values. The
        // amounts fit the trip: 2 x 150000 = 300000, less 30000 is 270000.
        f->order->passengerMemory = {true, QStringLiteral("HEMAT"), QStringLiteral("30000"),
                                     QStringLiteral("270000"), false};
        auto* passenger = f->open<EnterPassengerData>(QStringLiteral("enterPassengerData"));
        QVERIFY(passenger);
        QCOMPARE(passenger->textPrice(), QStringLiteral("IDR 150,000"));
        QCOMPARE(passenger->textTotal(), QStringLiteral("IDR 300,000"));
        QCOMPARE(passenger->textTotalDiscount(), QStringLiteral("IDR 30,000"));
        QCOMPARE(passenger->textTotalPayment(), QStringLiteral("IDR 270,000"));
        QCOMPARE(passenger->textNext(), QStringLiteral("Choose payment"));

        // Each signal has its own spy, so a switch that told of the texts but not of the promo or
        // the bar would fail.
        QSignalSpy texts(passenger, &PassengerSummary::textsChanged);
        QSignalSpy promo(passenger, &PassengerSummary::promoChanged);
        QSignalSpy bar(passenger, &PassengerSummary::barChanged);
        apply(Language::Indonesian);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(promo.count(), 1);
        QCOMPARE(bar.count(), 1);
        QCOMPARE(passenger->textPrice(), QStringLiteral("Rp150.000"));
        QCOMPARE(passenger->textTotal(), QStringLiteral("Rp300.000"));
        QCOMPARE(passenger->textTotalDiscount(), QStringLiteral("Rp30.000"));
        QCOMPARE(passenger->textTotalPayment(), QStringLiteral("Rp270.000"));
        QCOMPARE(passenger->textDate(), QStringLiteral("Sabtu, 26 Desember 2026"));
        QCOMPARE(passenger->textNext(), QStringLiteral("Pilih pembayaran"));
    }

    void theSuccessPageFormsItsAmountsAndDeadlineAgain()
    {
        fillTrip();
        auto& trip = f->order->trip();
        trip.paymentMethod = QStringLiteral("2");
        trip.booked.totalPayment = 270000;
        // The deadline carries its offset: 19:30 at +07:00 is 12:30 UTC. The expected texts come
        // from the same helper, so the test does not fix their wording.
        trip.booked.payBefore =
            utils::TripTime::readIso(QStringLiteral("2026-12-24T19:30:00+07:00"));
        auto* success = f->open<OrderSuccess>(QStringLiteral("orderSuccess"));
        QVERIFY(success);
        QCOMPARE(success->textTotalPayment(), QStringLiteral("IDR 270,000"));
        QCOMPARE(success->textPrice(), QStringLiteral(": IDR 300,000"));
        // Kept from before the switch for the last comparison: if dateAndTime() gave the same text
        // for both languages, the two checks against it would still pass.
        const QString englishDeadline = success->textPayBefore();
        QCOMPARE(englishDeadline,
                 utils::TripTime::dateAndTime(trip.booked.payBefore, Language::English));

        QSignalSpy texts(success, &OrderSuccess::textsChanged);
        apply(Language::Indonesian);
        QCOMPARE(texts.count(), 1);
        QCOMPARE(success->textTotalPayment(), QStringLiteral("Rp270.000"));
        QCOMPARE(success->textPrice(), QStringLiteral(": Rp300.000"));
        QCOMPARE(success->textDate(), QStringLiteral(": Sabtu, 26 Desember 2026"));
        QCOMPARE(success->textPayBefore(),
                 utils::TripTime::dateAndTime(trip.booked.payBefore, Language::Indonesian));
        QVERIFY(success->textPayBefore() != englishDeadline);
        QCOMPARE(success->textNext(), QStringLiteral("Lanjut"));
    }

    // A label the trip was given (a booking listed earlier, without a day
    // the calendar chose) is shown as it came.
    void aGivenDayLabelIsShownAsItCame()
    {
        fillTrip();
        // Clearing the date is what brings the label in: with 2026-12-26 still set, this screen
        // writes "Sabtu, 26 Desember 2026", as the test above expects.
        f->order->trip().date.clear();
        f->order->trip().tempDateLabel = QStringLiteral("Sat, 26 Dec 2026");
        apply(Language::Indonesian);
        auto* success = f->open<OrderSuccess>(QStringLiteral("orderSuccess"));
        QVERIFY(success);
        QCOMPARE(success->textDate(), QStringLiteral(": Sat, 26 Dec 2026"));
    }
};

// The test class is declared in a .cpp, so its moc output has to be included below for Q_OBJECT to
// link.
QTEST_MAIN(TestBookingLanguage)
#include "tst_booking_language.moc"
