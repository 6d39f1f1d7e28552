/*
 * Drives the reschedule screens inside the test process and checks the outcome twice, on the
 * screens and in the seat lists asked afresh from the server. initTestCase signs in, looks up the
 * route and stores the day's departures, and both tests rely on what it leaves in the fields. Each
 * test books and pays seats on the first open departure, lets chooseTheNewTrip walk to the
 * summary, then finishes the move itself. The tests share one server, one Reschedule and the same
 * two departures, so they use different seats: 1 and 2 move to 5 and 6, 3 and 4 move to 7 and 8.
 */
#include "FakeDevice.h"
#include "Main.h"
#include "StandIn.h"
#include "Trips.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/order/paynow/MethodItem.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"
#include "movieclips/application/reschedule/ReRoute.h"
#include "movieclips/application/reschedule/ReSchedule.h"
#include "movieclips/application/reschedule/ReSeat.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"
#include "net/Connect.h"
#include "net/ReplyTest.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/QtHttpClient.h"
#include "platform/Storage.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using movieclips::application::Reschedule;
using net::Connect;
using net::Reply;
using testing::idOf;
using namespace movieclips::application::reschedule;

namespace {

// Used for the token, the bookings and Main alike, so the app acts for the customer who owns the
// booking.
const QString customer = QStringLiteral("081200000001");

// The reply the stand-in gives to one operation.
Reply answerTo(const std::function<void(net::ReplyHandler)>& send)
{
    // Nothing is checked here, so a caller that cares about a refusal has to look at the reply
    // itself, as paidBooking does.
    return testing::ask(send).reply;
}

} // namespace

// A paid booking moved to another trip through the reschedule screens, as
// the stand-in server answers them over real HTTP: once with nothing to pay,
// once with a shortfall paid by ATM transfer.
class TestE2eReschedule : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::StandIn> server;
    // The phone on a manual clock, so that no start-up step runs beside the flow.
    struct Phone
    {
        explicit Phone(const QString& storageDir) : storage(storageDir) {}
        platform::ManualClock clock;
        platform::QtHttpClient http{10000};
        platform::QtHttpClient tokenHttp{10000};
        testing::FakeDevice device;
        platform::Storage storage;
        // Stays last: members are built in the order they are declared, and this one is given the
        // five above it.
        platform::Platform platform{clock, http, tokenHttp, device, storage};
    };
    // Declared before the phone, so the directory is removed only after the storage that works in
    // it is gone.
    QTemporaryDir dir;
    // Main is built on the phone's platform and Reschedule on Main, so the three are declared in
    // the order they depend on each other and go in reverse.
    std::unique_ptr<Phone> phone;
    std::unique_ptr<Main> main;
    std::unique_ptr<Reschedule> reschedule;

    // Set once by initTestCase and only read after that. The same day is kept twice: date goes to
    // the server, dateLabel is the text handed to the date picker.
    QString date, dateLabel, cityId, departureId, routeId, classId;
    // Index in the server's route list, which the route screen takes as its row; -1 until the
    // route is found.
    int routeRow = -1;
    // The day's departures as they were before the first booking. Row numbers in the helpers are
    // indexes into this list, closed departures included.
    QJsonArray manifests;

    // Returns at once when no loader is up, so it belongs right after the step that starts a
    // request. A timeout marks the test as failed but leaves only this helper; the caller runs on.
    void idle()
    {
        QVERIFY(QTest::qWaitFor(
            [this] { return main->mainPopup()->state() != QLatin1String("loader"); }, 10000));
    }
    // Null when another kind of screen is up, which lets a caller check that a step really led to
    // the screen it expects.
    template <typename T> T* shown() const
    {
        return qobject_cast<T*>(reschedule->screens()->screen());
    }
    // Empty when no dialog is open. Mostly used as the message of a failed check, so that a
    // refusal by the server shows its reason in the test log.
    QString dialogText() const
    {
        return main->mainPopup()->state() == QLatin1String("confirmationDialog")
                   ? main->mainPopup()->confirmationDialog()->message()
                   : QString();
    }
    void ok() { main->mainPopup()->confirmationDialog()->tap(QStringLiteral("okBtn")); }

    // The open departure rows of the day, in the order the schedule lists them.
    QList<int> openRows() const
    {
        // Rows keep their place in the full list: with an open, a closed and an open departure the
        // result is 0 and 2, not 0 and 1, because the schedule buttons are numbered over all
        // departures.
        QList<int> rows;
        for (int i = 0; i < manifests.size(); ++i)
            if (Reply(manifests.at(i)).text(QStringLiteral("status")) == QLatin1String("true"))
                rows << i;
        return rows;
    }
    QString manifestAt(int row) const
    {
        return Reply(manifests.at(row)).text(QStringLiteral("id"));
    }
    // Asks the server and not the app, so the tests compare against what is really held there at
    // that moment.
    QStringList takenSeats(const QString& manifestId)
    {
        const Reply seats = answerTo([&](auto h) {
            Connect::order(QCoreApplication::instance(), "seats", cityId, departureId, routeId,
                           classId, date, manifestId, h);
        });
        QStringList taken;
        for (const QJsonValue& seat : seats.list(QStringLiteral("bookingSeats")))
            taken << Reply(seat).text(QStringLiteral("seatNumber"));
        return taken;
    }
    void payAtTheReceipt(const QString& token)
    {
        // The payment is made at the server, outside the app's screens, which is why the app has
        // to find out about it by asking.
        QVERIFY(testing::payAtTheReceipt(server->setup().HOST_NAME, token));
    }
    // A paid booking of two seats on the departure of `row`.
    QString paidBooking(int row, const QString& seats, const QString& promo)
    {
        const Reply booked = answerTo([&](auto h) {
            // The quantity is fixed at two, so seats has to name exactly two, such as 1,2.
            Connect::booking(QCoreApplication::instance(), customer, manifestAt(row), departureId,
                             QStringLiteral("2"), seats, promo, h);
        });
        // Logs the reply's own text, since the token and booking id read from it below would not
        // tell why a booking was refused.
        if (!net::ReplyTest::noErrorMessage(booked))
            qWarning("booking refused: %s", qPrintable(booked.toDebugText()));
        payAtTheReceipt(booked.text(QStringLiteral("token")));
        return booked.text(QStringLiteral("bookingId"));
    }
    // From the terms to the summary, choosing the departure of `row` and
    // seats 5 and 6.
    void chooseTheNewTrip(const QString& bookingId, int row, int firstSeat)
    {
        // Takes firstSeat and the one after it, so 7 picks seats 7 and 8. The booking and its two
        // passengers are set before show(), so that the flow opens on them.
        reschedule->bookingId = bookingId;
        reschedule->trip().tempQty = QStringLiteral("2");
        reschedule->show();
        shown<ReTermsAndConditions>()->tap(QStringLiteral("checkBoxBtn"));
        shown<ReTermsAndConditions>()->tap(QStringLiteral("nextBtn"));
        auto* route = shown<ReRoute>();
        QVERIFY(route);
        // The picks are handed to the screen directly instead of through its picker popups. The
        // date, the city and the location are each followed by a wait, so that what a pick loads
        // is there before the next pick is made.
        route->datePicked(dateLabel, date);
        idle();
        route->cityPicked(0, QStringLiteral("Jakarta"), cityId);
        idle();
        route->locationPicked(0, QStringLiteral("Blok M"), departureId);
        idle();
        // The city and the location pass row 0, but the route passes its real index from the
        // server's list.
        route->routePicked(routeRow, QStringLiteral("Blok M - Pasteur"), routeId);
        route->tap(QStringLiteral("nextBtn"));
        idle();
        auto* schedule = shown<ReSchedule>();
        // If the schedule was refused the screen has not changed, and the open dialog tells why.
        QVERIFY2(schedule, qPrintable(dialogText()));
        schedule->tap(QStringLiteral("timeSchedule%1").arg(row));
        schedule->tap(QStringLiteral("nextBtn"));
        idle();
        auto* seat = shown<ReSeat>();
        QVERIFY(seat);
        // Seats are chosen one passenger at a time, each confirmed with its own next. The same
        // seat screen serves both rounds, and the passenger data must be up after the second.
        for (int number : {firstSeat, firstSeat + 1}) {
            seat->tap(QStringLiteral("seat%1").arg(number));
            seat->tap(QStringLiteral("nextBtn"));
        }
        QVERIFY(shown<ReEnterPassengerData>());
        // The seats must come out in the order they were tapped, as 5,6 for a first seat of 5.
        QCOMPARE(reschedule->trip().seatsJoinedBy(QLatin1Char(',')),
                 QStringLiteral("%1,%2").arg(firstSeat).arg(firstSeat + 1));
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
        phone = std::make_unique<Phone>(dir.path());
        // Each request below goes through Connect, so it has to be attached before the token is
        // asked for.
        Connect::attach(server->setup(), phone->http, phone->tokenHttp);
        const Reply token =
            answerTo([](auto h) { Connect::token(QCoreApplication::instance(), customer, h); });
        // The app's own start-up does not run on the manual clock, so the token is stored by hand
        // here, and the number and name are set on Main below.
        Connect::storeToken(token.text(QStringLiteral("access_token")),
                            token.text(QStringLiteral("token_type")));
        main = std::make_unique<Main>(phone->platform);
        main->start(480, 800);
        main->setMobile(customer);
        main->setUserName(QStringLiteral("Dewi Lestari"));
        reschedule = std::make_unique<Reschedule>(*main, 700);

        // Route 3, Blok M - Pasteur, three days ahead: no fee, one fare all day.
        date = testing::travelDate(3);
        // The English locale is named outright, so the month does not change with the language of
        // the machine that runs the test.
        dateLabel = QLocale(QLocale::English)
                        .toString(testing::travelDay(3), QStringLiteral("d MMMM yyyy"));
        // Each lookup needs the ids found by the one before: city, then location, then route, then
        // schedule. What is not known yet is passed empty.
        cityId = idOf(answerTo([&](auto h) {
                          Connect::order(QCoreApplication::instance(), "city", {}, {}, {}, {}, date,
                                         {}, h);
                      }).list(QStringLiteral("shelterCities")),
                      QStringLiteral("cityName"), QStringLiteral("Jakarta"));
        departureId = idOf(answerTo([&](auto h) {
                               Connect::order(QCoreApplication::instance(), "location", cityId, {},
                                              {}, {}, date, {}, h);
                           }).list(QStringLiteral("shelterDepartures")),
                           QStringLiteral("shelterDepartureName"), QStringLiteral("Blok M"));
        const QJsonArray routes = answerTo([&](auto h) {
                                      Connect::order(QCoreApplication::instance(), "route", cityId,
                                                     departureId, {}, {}, date, {}, h);
                                  }).list(QStringLiteral("routes"));
        for (int i = 0; i < routes.size(); ++i)
            if (Reply(routes.at(i)).text(QStringLiteral("routeDescription")) ==
                QLatin1String("Blok M - Pasteur")) {
                // The index is kept beside the ids, because the route screen is told the row as
                // well as the id.
                routeRow = i;
                routeId = Reply(routes.at(i)).text(QStringLiteral("id"));
                classId = Reply(routes.at(i)).text(QStringLiteral("routeClass"));
            }
        // Without this stop the schedule would be asked for with an empty route and class.
        QVERIFY(routeRow >= 0);
        manifests = answerTo([&](auto h) {
                        Connect::order(QCoreApplication::instance(), "schedule", cityId,
                                       departureId, routeId, classId, date, {}, h);
                    }).list(QStringLiteral("manifests"));
        // One departure to leave and one to move to. A failure in initTestCase keeps both tests
        // from running.
        QVERIFY(openRows().size() >= 2);
    }
    void cleanupTestCase()
    {
        // Taken down in reverse: Reschedule was built on Main, and Connect lets go of the phone's
        // HTTP clients while the phone still exists.
        reschedule.reset();
        main.reset();
        Connect::detach();
    }

    void aMoveWithNothingToPayEndsAtTheList()
    {
        const int from = openRows().at(0);
        const int to = openRows().at(1);
        // Booked without a promo code at the day's one fare, so the new trip costs just what was
        // already paid.
        const QString bookingId = paidBooking(from, QStringLiteral("1,2"), {});
        chooseTheNewTrip(bookingId, to, 5);
        // A failed check inside a helper returns from the helper only. Without this test the next
        // line would call into a screen that may not be there.
        if (QTest::currentTestFailed())
            return;

        // Set up before the last tap, so that a signal sent at any point from here on is counted.
        QSignalSpy finished(reschedule.get(), &Reschedule::finished);
        shown<ReEnterPassengerData>()->tap(QStringLiteral("nextBtn"));
        idle();
        QCOMPARE(dialogText(), QStringLiteral("Reschedule success"));
        ok();
        // The flow reports its end once, after the dialog is confirmed, and hides itself.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!reschedule->isVisible());

        // With nothing left to pay the server frees the old seats and takes the new ones at once,
        // without a further payment.
        const QStringList oldSeats = takenSeats(manifestAt(from));
        QVERIFY(!oldSeats.contains(QStringLiteral("1")) && !oldSeats.contains(QStringLiteral("2")));
        const QStringList newSeats = takenSeats(manifestAt(to));
        QVERIFY(newSeats.contains(QStringLiteral("5")) && newSeats.contains(QStringLiteral("6")));
    }

    void aShortfallIsPaidByAtmTransfer()
    {
        const int from = openRows().at(0);
        const int to = openRows().at(1);
        // Paid with a fifth off, so the full fare of the new trip leaves a fifth to pay.
        const QString bookingId =
            paidBooking(from, QStringLiteral("3,4"), QStringLiteral("HEMAT20"));
        // With a fare of 100 a seat, 160 was paid and the new trip costs 200, which leaves 40 to
        // pay.
        chooseTheNewTrip(bookingId, to, 7);
        if (QTest::currentTestFailed())
            return;

        // The summary tells the amount before the move is made.
        auto* summary = shown<ReEnterPassengerData>();
        // The lines of the summary arrive from the server after the screen is up, so they are
        // waited for.
        QTRY_VERIFY_WITH_TIMEOUT(!summary->breakdown().isEmpty(), 10000);
        // The amount still to pay is the last line. Its name is a text key, not the words a
        // customer reads.
        const QVariantMap due = summary->breakdown().constLast().toMap();
        QCOMPARE(due.value(QStringLiteral("name")).toString(),
                 QStringLiteral("textInsufficientPayment"));
        const QString promised = due.value(QStringLiteral("value")).toString();
        // Copied now, to compare with the result page after the flow has left this screen.
        const QVariantList breakdown = summary->breakdown();
        // Makes sure the comparisons below are made with a real amount and not between two empty
        // texts.
        QVERIFY2(promised.startsWith(QStringLiteral("IDR ")), qPrintable(promised));

        summary->tap(QStringLiteral("nextBtn"));
        idle();
        // Only the start of the message is compared; what follows the amount is left open.
        QVERIFY2(dialogText().startsWith(
                     QStringLiteral("Reschedule success \nInsufficient Payment: ") + promised),
                 qPrintable(dialogText() + " / " + promised));
        QCOMPARE(reschedule->insufficientPaymentText(), promised);
        QVERIFY(reschedule->insufficientPayment > 0);
        // The move gives the trip a new booking id, and the flow keeps the old one beside it.
        QCOMPARE(reschedule->bookingIdOld, bookingId);
        QVERIFY(reschedule->bookingId != bookingId);
        // Confirming the same dialog ended the flow in the other test; with an amount due it goes
        // on to the payment methods.
        ok();
        idle();
        auto* payment = shown<RePaymentMethod>();
        QVERIFY2(payment, qPrintable(dialogText()));
        // The method is looked up by its id, 2, because the button is named by its row in the list
        // and not by the id.
        int atm = -1;
        for (int i = 0; i < payment->payNowItems().size(); ++i)
            if (payment->item(i)->idText() == QLatin1String("2"))
                atm = i;
        QVERIFY(atm >= 0);
        payment->tap(QStringLiteral("payNowBtn%1").arg(atm));
        payment->tap(QStringLiteral("nextBtn"));
        idle();
        auto* result = shown<ReOrderSuccess>();
        QVERIFY2(result, qPrintable(dialogText()));
        // Checked first, so that the comparison below cannot pass on two empty parts.
        QVERIFY(!reschedule->trip().ATMToken.isEmpty() &&
                !reschedule->trip().ATMCompanyCode.isEmpty());
        QCOMPARE(result->textNoVa(),
                 reschedule->trip().ATMCompanyCode + reschedule->trip().ATMToken);
        // The result adds up to the same amount, line for line.
        QCOMPARE(result->breakdown(), breakdown);
        // A transfer is paid outside the app, so no page may have been opened on the phone.
        QVERIFY(phone->device.openedUrls.isEmpty());

        // The old seats stay held until the new trip is paid.
        QVERIFY(takenSeats(manifestAt(from)).contains(QStringLiteral("3")));
        // The receipt takes the token alone, without the company code that stands before it on the
        // result page.
        payAtTheReceipt(reschedule->trip().ATMToken);
        const QStringList oldSeats = takenSeats(manifestAt(from));
        QVERIFY(!oldSeats.contains(QStringLiteral("3")) && !oldSeats.contains(QStringLiteral("4")));
        const QStringList newSeats = takenSeats(manifestAt(to));
        QVERIFY(newSeats.contains(QStringLiteral("7")) && newSeats.contains(QStringLiteral("8")));
    }
};

QTEST_MAIN(TestE2eReschedule)
#include "tst_e2e_reschedule.moc"
