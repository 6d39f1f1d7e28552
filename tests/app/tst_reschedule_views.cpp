/*
 * Loads the reschedule screens in a real QML view and taps through them from the terms to the ATM
 * page, once for each display size. The test answers each request with canned JSON, checks which
 * screen follows and saves pictures on the way. Controller and view are made inside the test,
 * because both depend on the display, and cleanup takes them down again.
 */
#include "FlowViewSteps.h"
#include "Main.h"
#include "ViewTest.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Reschedule.h"
#include "net/Connect.h"

#include <QQuickItem>
#include <QtTest>

using testing::ViewTest;

namespace {

// The reschedule container laid over a screen as My bookings lays it, scaled
// to the display, with the popup host above it.
const QByteArray shell = R"(
import QtQuick
import Vantora
Item {
    id: shell
    required property MainController main
    required property RescheduleController reschedule
    StageInput {
        anchors.fill: parent
        stage: shell.main.stage
    }
    Item {
        width: 480
        height: shell.reschedule.areaHeight
        scale: shell.main.screenScale
        transformOrigin: Item.TopLeft
        Reschedule {
            controller: shell.reschedule
        }
    }
    MainPopup {
        anchors.fill: parent
        popup: shell.main.mainPopup
    }
}
)";

const QByteArray cities = R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})";
const QByteArray locations =
    R"({"shelterDepartures":[{"id":"BL","shelterDepartureName":"Blok M"}]})";
const QByteArray routes =
    R"({"routes":[{"id":3,"routeDescription":"Blok M - Pasteur","routeClass":2}]})";
// The second departure has a false status; the test picks the third, 13:00:00, and looks for its
// time at the very end.
const QByteArray departures = R"({"manifests":[
    {"id":71,"departureTime":"05:00:00","name":"05:00:00","price":120000,"status":true},
    {"id":72,"departureTime":"10:00:00","name":"10:00:00","price":120000,"status":false},
    {"id":73,"departureTime":"13:00:00","name":"13:00:00","price":120000,"status":true}]})";
// The ATM transfer comes first, so payNowBtn0 is its button.
const QByteArray methods = R"([
    {"id":2,"paymentMethod":"ATM Transfer","description":"Pay to a virtual account at any ATM","image":""},
    {"id":3,"paymentMethod":"GoPay","description":"Pay in your browser","image":""}])";

} // namespace

// The reschedule screens in their views, driven with real taps from the
// terms to the result, with a picture of every screen.
class TestRescheduleViews : public QObject, public testing::FlowViewSteps
{
    Q_OBJECT
    std::unique_ptr<movieclips::application::Reschedule> reschedule;

    QString label() const { return reschedule->screens()->label(); }

public:
    TestRescheduleViews() : FlowViewSteps(QStringLiteral("reschedule")) {}

private slots:
    void init() { startPlatform(); }
    // The view goes first, since its QML holds pointers to the controller, and the controller goes
    // before the platform it runs on.
    void cleanup()
    {
        view.reset();
        reschedule.reset();
        stopPlatform();
    }

    // Supplies the display sizes, one row each, that the test fetches as display.
    void aWholeRescheduleThroughRealTaps_data() { displays(); }
    void aWholeRescheduleThroughRealTaps()
    {
        QFETCH(QSize, display);
        startMain(display);
        // The shell scales the container up, so the height is given in unscaled units: at a scale
        // of 1.5, a display 1200 high gives 800.
        reschedule = std::make_unique<movieclips::application::Reschedule>(
            *main, display.height() / main->screenScale());
        // The shell declares both as required properties, so they must be set before the source is
        // loaded.
        view->setInitialProperties(
            {{QStringLiteral("main"), QVariant::fromValue(main.get())},
             {QStringLiteral("reschedule"), QVariant::fromValue(reschedule.get())}});
        QVERIFY(view->loadSource(shell));
        // The booking and the quantity are set before show, so the flow opens with both in place.
        reschedule->bookingId = QStringLiteral("901");
        reschedule->trip().tempQty = QStringLiteral("2");
        reschedule->show();
        settle();

        // Tapped with the box still unticked, nextBtn must leave the terms on screen.
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        tap(QStringLiteral("checkBoxBtn"));
        shot(QStringLiteral("1-terms"));
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("route"));
        // The number of seats comes from the booking and cannot be changed here.
        QVERIFY(!view->item(QStringLiteral("quantityBtn"))->isEnabled());

        chooseTrip(QStringLiteral("day28"), cities, locations, routes);
        shot(QStringLiteral("2-route"));
        tap(QStringLiteral("nextBtn"));
        answer(departures);
        QCOMPARE(label(), QStringLiteral("schedule"));

        tap(QStringLiteral("timeSchedule2"));
        shot(QStringLiteral("3-schedule"));
        tap(QStringLiteral("nextBtn"));
        // Seat 1 is already taken, so the test picks seats 3 and 4.
        answer(R"({"bookingSeats":[{"seatNumber":1}]})");
        QCOMPARE(label(), QStringLiteral("seat"));
        const QQuickItem* step = view->item(QStringLiteral("textSequencePassenger"));
        QCOMPARE(step->property("text").toString(), QStringLiteral("The First Passenger"));
        tap(QStringLiteral("seat3"));
        tap(QStringLiteral("nextBtn"));
        // With two passengers, the first nextBtn moves on to the second one's seat on the same
        // screen; the next screen comes after both are chosen.
        QCOMPARE(step->property("text").toString(), QStringLiteral("2nd Passenger"));
        QVERIFY(step->isVisible());
        tap(QStringLiteral("seat4"));
        shot(QStringLiteral("4-seat"));
        tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));

        tap(QStringLiteral("addPromoCodeBtn"));
        QVERIFY(view->item(QStringLiteral("promoCodeMc"))->isVisible());
        shot(QStringLiteral("5-summary"));
        tap(QStringLiteral("nextBtn"));
        answer(R"({"errorCode":"0","booking":{"bookingId":902},)"
               R"("payment":{"insufficientPayment":70000,"rescheduleFee":50000}})");
        shot(QStringLiteral("6-shortfall"));
        tap(QStringLiteral("okBtn"));
        // Status 0 stands for a request that got no HTTP answer. The payment check fails this way,
        // and the second okBtn closes the message about it.
        QVERIFY(t->http.respond(0));
        settle();
        tap(QStringLiteral("okBtn"));
        // The booking has been moved by now, so the summary no longer offers a way back to the
        // choices.
        QVERIFY(!view->item(QStringLiteral("backBtn"))->isVisible());
        shot(QStringLiteral("7-summary-moved"));
        // Asks for the payment check again without a second move.
        tap(QStringLiteral("nextBtn"));
        answer(R"({"showPayNow":1})");
        answer(methods);
        QCOMPARE(label(), QStringLiteral("paymentMethod"));

        // The offer was to pay now, so the pay-later part stays hidden.
        QVERIFY(!view->item(QStringLiteral("payLaterMc"))->isVisible());
        tap(QStringLiteral("payNowBtn0"));
        shot(QStringLiteral("8-payment"));
        tap(QStringLiteral("nextBtn"));
        answer(R"({"errorCode":"0","payment":{"token":"58812","companyCode":"70012"}})");
        QCOMPARE(label(), QStringLiteral("orderSuccess"));
        QVERIFY(view->item(QStringLiteral("paymentDetailsMc"))->isVisible());
        shot(QStringLiteral("9-result"));
        // On the result, nextBtn leads on to the ATM page, which has no way back either.
        tap(QStringLiteral("nextBtn"));
        shot(QStringLiteral("10-atm"));
        QVERIFY(!view->item(QStringLiteral("backBtn"))->isVisible());
        // The departure's name, 13:00:00, is kept without its seconds.
        QCOMPARE(reschedule->trip().tempTimeLabel, QStringLiteral("13:00"));
    }
};

// One executable runs this class alone; the moc include below supplies the code for its Q_OBJECT.
QTEST_MAIN(TestRescheduleViews)
#include "tst_reschedule_views.moc"
