/*
 * Plays the booking flow inside the loaded shell with taps and canned JSON replies, checking
 * screen labels, trip fields and the promo request on the way. The first test goes from the route
 * screen through the success screen to the main menu, once for each display size; the second fills
 * the trip by hand and jumps straight to the seat screen. Steps that need the server are a tap
 * followed by answer(), so the replies must come in the order in which the flow asks for them.
 * Both tests work on main, view and t, which are reached through FlowViewSteps, with the platform
 * started before and stopped after them.
 */
#include "FlowViewSteps.h"
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainApplication.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"

#include <QtTest>

using testing::ViewTest;

namespace {

const QByteArray cities =
    R"({"shelterCities":[{"id":1,"cityName":"Jakarta"},{"id":2,"cityName":"Bandung"}]})";
const QByteArray locations =
    R"({"shelterDepartures":[{"id":"BM","shelterDepartureName":"Blok M"},{"id":"KG","shelterDepartureName":"Kelapa Gading"}]})";
const QByteArray routes =
    R"({"routes":[{"id":7,"routeDescription":"Blok M - Dipati Ukur","routeClass":2}]})";
// Controls are named by position in this list, not by id: timeSchedule1 is id 52, and that id
// comes back in the promo request. Position 2 is closed by its status, and position 3 has one seat
// left, too few for the two passengers of the test.
const QByteArray departures = R"({"manifests":[
    {"id":51,"departureTime":"06:00:00","name":"06:00:00","price":150000,"status":true},
    {"id":52,"departureTime":"08:00:00","name":"08:00:00","price":150000,"status":true,
     "seatsLeft":7},
    {"id":53,"departureTime":"10:00:00","name":"10:00:00","price":150000,"status":false},
    {"id":54,"departureTime":"13:00:00","name":"13:00:00","price":150000,"status":true,
     "seatsLeft":1},
    {"id":55,"departureTime":"16:30:00","name":"16:30:00","price":165000,"status":true}]})";
// Seat 5 is tapped as a taken seat, so it must stay in this list, while 3 and 4 must stay out of
// it because the two passengers take them.
const QByteArray seatsTaken =
    R"({"bookingSeats":[{"seatNumber":1},{"seatNumber":5},{"seatNumber":6}]})";
// The third method has an empty description on purpose: the check of methodDescription(2) needs a
// card with nothing to say.
const QByteArray payNowMethods = R"([
    {"id":2,"paymentMethod":"ATM Transfer","description":"Pay to a virtual account at any ATM","image":""},
    {"id":3,"paymentMethod":"Card or e-wallet","description":"Pay on the payment page in your browser","image":""},
    {"id":4,"paymentMethod":"Bank transfer","description":"","image":""}])";

} // namespace

// The booking flow's views in the real shell, driven with real taps from the
// route to the success screen, with a picture of every screen.
class TestBookingViews : public QObject, public testing::FlowViewSteps
{
    Q_OBJECT

    movieclips::application::Order* order() const
    {
        // The cast gives null while any other screen is up, so order() and label() are for use
        // after main has shown its "main" screen.
        auto* frame = qobject_cast<movieclips::MainApplication*>(main->screen());
        return frame ? frame->orderMc() : nullptr;
    }
    QString label() const { return order()->screens()->label(); }
    // The description that the card of pay-now method `index` shows.
    QString methodDescription(int index) const
    {
        // The search starts at the button's parent, so it finds the text of this card and not that
        // of a neighbour. A hidden text counts as no description.
        const QQuickItem* card = view->item(QStringLiteral("payNowBtn%1").arg(index))->parentItem();
        const auto* text = card->findChild<QQuickItem*>(QStringLiteral("descriptionTxt"));
        return text && text->isVisible() ? text->property("text").toString() : QString();
    }
    // The passenger-step text as the seat screen shows it.
    QString passengerStep() const
    {
        // A hidden text reads as empty, which is what the coach test expects when there is a
        // single passenger.
        const QQuickItem* text = view->item(QStringLiteral("textSequencePassenger"));
        return text->isVisible() ? text->property("text").toString() : QString();
    }

public:
    TestBookingViews() : FlowViewSteps(QStringLiteral("booking")) {}

private:
    // A finger pushes the screen's content up, as far as it goes.
    void scrollToTheEnd()
    {
        // Each drag runs from 75% to 30% of the height: on a display 800 high that is 600 to 240,
        // or 360 per drag and at most 1080 for the three. Longer content would need more rounds.
        // Settling in between lets one movement end before the next begins.
        const QSize size = view->window().size();
        for (int i = 0; i < 3; ++i) {
            view->drag(QPointF(size.width() / 2.0, size.height() * 0.75),
                       QPointF(size.width() / 2.0, size.height() * 0.3), 12);
            settle();
        }
    }

private slots:
    // Qt Test calls init() and cleanup() around every data row as well, so the platform is started
    // and stopped once for each display size.
    void init() { startPlatform(); }
    void cleanup() { stopPlatform(); }

    void aWholeBookingThroughRealTaps_data() { displays(); }
    void aWholeBookingThroughRealTaps()
    {
        QFETCH(QSize, display);
        startMain(display);
        // The menu choice is set before show(), and the shell is then expected to open on the
        // route screen of the order.
        main->selectMenu = QStringLiteral("order");
        // Initial properties are applied while the QML root is created, so main has to be handed
        // over before the module is loaded.
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        QVERIFY(view->loadModuleFile(QStringLiteral("src/Shell.qml")));
        main->show(QStringLiteral("main"));
        settle();
        QCOMPARE(label(), QStringLiteral("route"));
        shot(QStringLiteral("1-route"));

        // Nothing has been filled in yet, so cityBtn brings up a dialog instead of a list of
        // cities. The dialog is removed before the test goes on to tap the route screen itself.
        tap(QStringLiteral("cityBtn"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("confirmationDialog"));
        main->mainPopup()->destroy();
        tap(QStringLiteral("nextBtn"));
        shot(QStringLiteral("2-route-marked"));

        chooseTrip(QStringLiteral("day24"), cities, locations, routes);
        tap(QStringLiteral("quantityBtn"));
        // Rows count from zero, so itemRow1 stands for two passengers; totalSeat=2 in the promo
        // request confirms it.
        tap(QStringLiteral("itemRow1"));
        shot(QStringLiteral("3-route-filled"));
        tap(QStringLiteral("nextBtn"));
        answer(departures);
        QCOMPARE(label(), QStringLiteral("schedule"));

        // Position 2 is the departure with status false. A selectedTimeSchedule of -1 means that
        // none is chosen, so the tap must leave it there.
        tap(QStringLiteral("timeSchedule2")); // closed
        QCOMPARE(order()->screens()->screen()->property("selectedTimeSchedule").toInt(), -1);
        // One seat left for two passengers: shown full, and no control at all.
        QVERIFY(!view->item(QStringLiteral("timeSchedule3"))->isEnabled());
        // Seven seats are enough for two passengers. This control being enabled shows that
        // timeSchedule3 is disabled for its own seat count and not along with the whole list.
        QVERIFY(view->item(QStringLiteral("timeSchedule1"))->isEnabled());
        tap(QStringLiteral("timeSchedule3"));
        QCOMPARE(order()->screens()->screen()->property("selectedTimeSchedule").toInt(), -1);
        tap(QStringLiteral("timeSchedule1"));
        shot(QStringLiteral("4-schedule"));
        tap(QStringLiteral("nextBtn"));
        answer(seatsTaken);
        QCOMPARE(label(), QStringLiteral("seat"));

        QCOMPARE(passengerStep(), QStringLiteral("The First Passenger"));
        tap(QStringLiteral("seat5")); // taken
        tap(QStringLiteral("seat3"));
        shot(QStringLiteral("5-seat-first"));
        // With two passengers the seat screen is used twice: the first nextBtn moves on to the
        // second passenger on the same screen, and the next one leaves for the passenger data.
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(passengerStep(), QStringLiteral("2nd Passenger"));
        tap(QStringLiteral("seat4"));
        shot(QStringLiteral("6-seat-second"));
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(order()->trip().p1SeatId, QStringLiteral("3"));
        QCOMPARE(order()->trip().p2SeatId, QStringLiteral("4"));
        shot(QStringLiteral("7-passenger"));

        scrollToTheEnd();
        tap(QStringLiteral("addPromoCodeBtn"));
        scrollToTheEnd();
        // Key events sent to the window go to the item that has the focus, so the field is tapped
        // before the letters are typed one by one.
        view->tap(QStringLiteral("textPromoCode"));
        for (char key : QByteArray("HEMAT"))
            QTest::keyClick(&view->window(), key);
        settle();
        shot(QStringLiteral("8-promo-entry"));
        tap(QStringLiteral("applyPromoCodeBtn"));
        // The whole query is compared, so the order of the parameters counts too. 52 is the id
        // behind timeSchedule1 and 2 the number of passengers.
        QCOMPARE(t->http.last().url.query(),
                 QStringLiteral("manifestId=52&promoCode=HEMAT&totalSeat=2"));
        // The amounts fit the trip: two seats at 150000 make 300000, and a discount of 30000
        // leaves 270000.
        answer(R"({"promoValid":"1","totalDiscount":"30000","totalPayment":"270000"})");
        shot(QStringLiteral("9-promo-accepted"));

        tap(QStringLiteral("nextBtn"));
        // One tap leads to two replies, first whether pay-now is offered and then the list of
        // methods. The label is checked after both.
        answer(R"({"showPayNow":1})");
        answer(payNowMethods);
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        QCOMPARE(methodDescription(0), QStringLiteral("Pay to a virtual account at any ATM"));
        QCOMPARE(methodDescription(2), QString()); // nothing made up for a method without one
        tap(QStringLiteral("payNowBtn0"));
        shot(QStringLiteral("10-payment"));
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        shot(QStringLiteral("11-terms"));
        scrollToTheEnd();
        tap(QStringLiteral("checkBoxBtn"));
        shot(QStringLiteral("12-terms-agreed"));
        tap(QStringLiteral("nextBtn"));
        answer(R"({"token":"8800123456"})");
        QCOMPARE(label(), QStringLiteral("orderSuccess"));
        shot(QStringLiteral("13-success"));
        scrollToTheEnd();
        shot(QStringLiteral("14-success-account"));
        // The first nextBtn on the success screen stays within it and is recorded by a picture;
        // the second leaves the flow. The last check therefore reads the label of main and not
        // that of the order's screens.
        tap(QStringLiteral("nextBtn"));
        shot(QStringLiteral("15-success-atm-steps"));
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
    }

    void theCoachPagesThroughRealTaps()
    {
        // Main is built on the platform that init() started, and the view gets the same 480 by 800
        // size that main starts with.
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        main->selectMenu = QStringLiteral("order");
        view = std::make_unique<ViewTest>(QSize(480, 800));
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        QVERIFY(view->loadModuleFile(QStringLiteral("src/Shell.qml")));
        main->show(QStringLiteral("main"));
        settle();
        // These fields stand in for the route and schedule steps and must be set before switchTo()
        // opens the seat screen. Seat 22 is taken, which leaves 25 on the second page free to
        // choose.
        order()->trip().classId = QStringLiteral("3");
        order()->trip().tempQty = QStringLiteral("1");
        order()->trip().tempRouteLabel = QStringLiteral("Bandung - Jakarta");
        order()->trip().tempSeat = QJsonArray{QJsonObject{{QStringLiteral("seatNumber"), 22}}};
        order()->switchTo(QStringLiteral("seat"));
        settle();
        QCOMPARE(passengerStep(), QString());
        view->saveScreenshot(QStringLiteral("booking-coach-first-page"));
        // The second page is built when it is first shown.
        QVERIFY(!view->root()->findChild<QQuickItem*>(QStringLiteral("seat25")));
        tap(QStringLiteral("seat21to40Btn"));
        tap(QStringLiteral("seat25"));
        view->saveScreenshot(QStringLiteral("booking-coach-second-page"));
        QCOMPARE(order()->screens()->screen()->property("chosenSeat").toString(),
                 QStringLiteral("25"));
        // Turning back to the first page must not drop the choice, although seat 25 belongs to the
        // other page.
        tap(QStringLiteral("seat1to20Btn"));
        QCOMPARE(order()->screens()->screen()->property("chosenSeat").toString(),
                 QStringLiteral("25"));
    }
};

// QTEST_MAIN sets up a GUI application, which the view's window needs. The moc output is included
// because the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestBookingViews)
#include "tst_booking_views.moc"
