/*
 * Works the route screen as a customer would and plays the server beside it: a pick or a tap, then
 * a written reply through the fixture's http, then a look at the dialog, the last request or the
 * trip. The order of calls counts, because each list is asked for by the pick before it: the date
 * brings the cities, the city its locations, the location its routes, and Next the departures.
 * pickThrough() runs this chain up to the route for the tests that begin at Next. Many tests
 * compare the number of requests before and after a step to show whether it sent one.
 */
#include "BookingFixture.h"
#include "Main.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/ItemList.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/Route.h"
#include "net/Connect.h"

#include <QUrlQuery>
#include <QtTest>

using movieclips::application::Order;
using movieclips::application::order::Route;

// The route screen: prerequisite dialogs, the picker steps and their
// requests, the Tangerang and Pasteur rules, Next's checks, the departures
// reply and the way back from the schedule.
class TestBookingRoute : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::BookingFixture> f;

    // Looked up on every call, so it follows the switcher. The cast gives null while another
    // screen, such as the schedule, is up.
    Route* route() const { return qobject_cast<Route*>(f->order->screens()->screen()); }
    mobile::popup::MainPopup* popup() const { return f->main->mainPopup(); }
    QString dialogText() const
    {
        // Without a dialog the text is empty, so a test that expected one fails on the comparison
        // and not on a null pointer.
        return popup()->confirmationDialog() ? popup()->confirmationDialog()->message() : QString();
    }
    QUrlQuery lastQuery() const { return QUrlQuery(f->t.http.last().url); }
    QString lastMethodPath() const { return f->t.http.last().url.path(); }

    // Date, city, location and route picked, each answered by the server.
    void pickThrough(const QString& city = "Jakarta", const QString& location = "Blok M",
                     const QString& locationId = "BM")
    {
        Route* r = route();
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        // A failed QVERIFY returns from this helper only. The calling test is marked as failed but
        // still runs on from where it called.
        QVERIFY(f->t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"},
                                                          {"id":2,"cityName":"Tangerang"}]})"));
        // Any city but Jakarta goes with id 2, so the Bandung of the Pasteur test does too.
        r->cityPicked(0, city, city == QLatin1String("Jakarta") ? "1" : "2");
        // The one location in the reply is the one picked next. The two-text arg() fills both
        // places in one pass, so a percent sign in a name would not be filled again.
        QVERIFY(f->t.http.respond(
            200,
            QStringLiteral(R"({"shelterDepartures":[{"id":"%1","shelterDepartureName":"%2"}]})")
                .arg(locationId, location)
                .toUtf8()));
        r->locationPicked(0, location, locationId);
        QVERIFY(f->t.http.respond(200, R"({"routes":[
            {"id":7,"routeDescription":"Blok M - Dipati Ukur","routeClass":3},
            {"id":8,"routeDescription":"Blok M - Pasteur","routeClass":1}]})"));
        // The pick hands over no class. The class 3 that Next later sends comes from this route's
        // entry in the reply above.
        r->routePicked(0, QStringLiteral("Blok M - Dipati Ukur"), QStringLiteral("7"));
    }

private slots:
    void init()
    {
        // Leaves the route screen open with no request sent, which the test of the prerequisites
        // relies on when it expects a count of 0.
        f = std::make_unique<testing::BookingFixture>();
        f->order->init();
        f->order->show();
    }
    void cleanup() { f.reset(); }

    void showOpensOnTheRoute()
    {
        QCOMPARE(f->order->screens()->label(), QStringLiteral("route"));
        // The quantity starts at 1 without a pick, which is why Next finds it valid in the test of
        // what is missing.
        QCOMPARE(route()->textQuantity(), QStringLiteral("1"));
        QCOMPARE(route()->textDate(), Route::SELECT_DATE);
    }

    // Nothing is picked in any row, yet each button names the step directly before its own and not
    // the first one that is open.
    void prerequisitesComeFirst_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("city") << "cityBtn"
                              << "Please Select Date first";
        QTest::newRow("location") << "locationBtn"
                                  << "Please Select city first";
        QTest::newRow("route") << "routeBtn"
                               << "Please Select location first";
    }
    void prerequisitesComeFirst()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        route()->tap(control);
        QCOMPARE(popup()->state(), QStringLiteral("confirmationDialog"));
        QCOMPARE(dialogText(), text);
        // These dialogs have no title, unlike the "Info" of the Tangerang rule and the "Connection
        // lost" of a lost reply.
        QCOMPARE(popup()->confirmationDialog()->header(), QString());
        QCOMPARE(f->t.http.count(), 0);
    }

    void eachPickAsksForTheNextList()
    {
        Route* r = route();
        // The second text is the one that goes into the query; the first is the same day written
        // out.
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        QCOMPARE(lastQuery().query(), QStringLiteral("date=2026-12-24"));
        f->t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})");
        // The reply opens nothing by itself. The list comes up when the city button is tapped.
        QCOMPARE(popup()->state(), QStringLiteral("blank"));

        r->tap(QStringLiteral("cityBtn"));
        QCOMPARE(popup()->state(), QStringLiteral("itemList"));
        // The pick below is made on the screen and not through the list, so the list is taken down
        // by hand.
        popup()->destroy();
        r->cityPicked(0, QStringLiteral("Jakarta"), QStringLiteral("1"));
        // Compared as one text, so the order of the parameters is checked along with their values.
        QCOMPARE(lastQuery().query(), QStringLiteral("shelterCityId=1&date=2026-12-24"));

        // The same pick again sends nothing and clears nothing.
        f->t.http.respond(200,
                          R"({"shelterDepartures":[{"id":"BM","shelterDepartureName":"Blok M"}]})");
        const int sent = f->t.http.count();
        r->cityPicked(0, QStringLiteral("Jakarta"), QStringLiteral("1"));
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        QCOMPARE(f->t.http.count(), sent);
        QCOMPARE(r->textCity(), QStringLiteral("Jakarta"));
    }

    void anEmptyRouteListSaysSo()
    {
        Route* r = route();
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        f->t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})");
        r->cityPicked(0, QStringLiteral("Jakarta"), QStringLiteral("1"));
        f->t.http.respond(200,
                          R"({"shelterDepartures":[{"id":"BM","shelterDepartureName":"Blok M"}]})");
        r->locationPicked(0, QStringLiteral("Blok M"), QStringLiteral("BM"));
        // An empty list that did arrive is told apart from a location not yet chosen: the same
        // button says "Please Select location first" when nothing has been picked.
        f->t.http.respond(200, R"({"routes":[]})");
        r->tap(QStringLiteral("routeBtn"));
        QCOMPARE(dialogText(), QStringLiteral("Route not found for this location"));
    }

    void aCitiesReplyWithoutCitiesLeavesNone()
    {
        route()->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        // The request succeeds but names no cities. The city button then answers as it does before
        // any date is picked, although one was.
        f->t.http.respond(200, "{}");
        route()->tap(QStringLiteral("cityBtn"));
        QCOMPARE(dialogText(), QStringLiteral("Please Select Date first"));
    }

    // Both rows use city id 2 and the same location; only the city's name differs, so the name
    // decides whether the location is taken.
    void tangerangTerminalIsNotTaken_data()
    {
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Tangerang") << "Tangerang" << false;
        QTest::newRow("another city") << "Jakarta" << true;
    }
    void tangerangTerminalIsNotTaken()
    {
        QFETCH(QString, city);
        QFETCH(bool, taken);
        Route* r = route();
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        f->t.http.respond(200, R"({"shelterCities":[{"id":2,"cityName":"Tangerang"}]})");
        r->cityPicked(0, city, QStringLiteral("2"));
        f->t.http.respond(200,
                          R"({"shelterDepartures":[{"id":"SH","shelterDepartureName":"Soetta"}]})");
        const int sent = f->t.http.count();
        r->locationPicked(0, QStringLiteral("Soetta"), QStringLiteral("SH"));
        QCOMPARE(r->textLocation() == QLatin1String("Soetta"), taken);
        // A location that is taken asks for its routes, one request more. A refused one sends
        // nothing.
        QCOMPARE(f->t.http.count(), sent + (taken ? 1 : 0));
        if (!taken) {
            QCOMPARE(popup()->confirmationDialog()->header(), QStringLiteral("Info"));
            QCOMPARE(dialogText(), QStringLiteral("Please approach our ticketing staff directly at "
                                                  "the Terminal upon your arrival"));
        }
    }

    void pasteurTravelsAsDipatiUkur()
    {
        pickThrough(QStringLiteral("Bandung"), QStringLiteral("Pasteur"), QStringLiteral("PS"));
        QCOMPARE(route()->textLocation(), QStringLiteral("Pasteur"));
        route()->tap(QStringLiteral("nextBtn"));
        // The screen goes on showing Pasteur, picked with the id PS, while the request for
        // departures carries DU.
        QCOMPARE(lastQuery().queryItemValue(QStringLiteral("shelterDepartureId")),
                 QStringLiteral("DU"));
        f->t.http.respond(200, R"({"manifests":[]})");
        // The trip holds the replaced id as well, here after a reply without a single departure.
        QCOMPARE(f->order->trip().fromId, QStringLiteral("DU"));
    }

    void nextMarksWhatIsMissing()
    {
        Route* r = route();
        r->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        f->t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})");
        r->cityPicked(0, QStringLiteral("Jakarta"), QStringLiteral("1"));
        f->t.http.respond(200,
                          R"({"shelterDepartures":[{"id":"BM","shelterDepartureName":"Blok M"}]})");
        r->locationPicked(0, QStringLiteral("Blok M"), QStringLiteral("BM"));
        // With no route to pick, the route is the one thing left open: date, city and location are
        // chosen and the quantity has its default.
        f->t.http.respond(200, R"({"routes":[]})");
        const int sent = f->t.http.count();
        r->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), sent);
        QCOMPARE(r->alertRoute()->state(), QStringLiteral("invalid"));
        // Next marks the fields it accepts as valid and does not stop at the one it refuses.
        QCOMPARE(r->alertDate()->state(), QStringLiteral("valid"));
        QCOMPARE(r->alertQuantity()->state(), QStringLiteral("valid"));
        QVERIFY(r->alertRoute()->isVisible());
    }

    void departuresLeadToTheScheduleWithTheRoutesClass()
    {
        pickThrough();
        // The quantity is not part of the query below. It reaches the next screens as the trip's
        // tempQty.
        route()->quantityPicked(1, QStringLiteral("2"), {});
        route()->tap(QStringLiteral("nextBtn"));
        // Shelter city 1, departure BM and route 7 are the picked ids; class 3 is the routeClass
        // of route 7 in the routes reply.
        QCOMPARE(lastQuery().query(),
                 QStringLiteral("shelterCityId=1&shelterDepartureId=BM&routeId=7&vehicleClassId=3"
                                "&date=2026-12-24"));
        f->t.http.respond(200, R"({"manifests":[{"id":5,"departureTime":"08:00:00"}]})");
        QCOMPARE(f->order->screens()->label(), QStringLiteral("schedule"));
        QCOMPARE(f->order->trip().classId, QStringLiteral("3"));
        QCOMPARE(f->order->trip().tempQty, QStringLiteral("2"));
        QCOMPARE(f->order->trip().tempSchedule.size(), 1);
        QCOMPARE(f->order->trip().tempRouteLabel, QStringLiteral("Blok M - Dipati Ukur"));
        // Set once the departures have been taken over; the test of refused departures finds it
        // unset.
        QVERIFY(f->order->trip().routeMemory.isTempRouteDataReady);

        // Back on the route screen every choice and list is there again,
        // and the departures asked for again are the same route's.
        f->order->switchTo(QStringLiteral("route"));
        // Taken after the switch back, since route() gives null while the schedule is shown.
        Route* r = route();
        QCOMPARE(r->textRoute(), QStringLiteral("Blok M - Dipati Ukur"));
        QCOMPARE(r->textQuantity(), QStringLiteral("2"));
        QCOMPARE(r->classId(), QStringLiteral("3"));
        const int sent = f->t.http.count();
        r->tap(QStringLiteral("routeBtn"));
        QCOMPARE(popup()->state(), QStringLiteral("itemList"));
        // The list opens from what was remembered, without a new request.
        QCOMPARE(f->t.http.count(), sent);
        popup()->destroy();
        // Route 8 is the second entry of the routes reply that came before the schedule. Its class
        // 1 can be found only if the whole list was kept, not just the chosen route.
        r->routePicked(1, QStringLiteral("Blok M - Pasteur"), QStringLiteral("8"));
        QCOMPARE(r->classId(), QStringLiteral("1"));
    }

    void refusedDeparturesSayWhyAndStay_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        // Both bodies are sent with status 200, so the refusal has to be read from the body. Here
        // the message is the first entry of a list under a field's name.
        QTest::newRow("message in a list")
            << QByteArray(R"({"errors":{"date":["The date is closed."]}})")
            << "The date is closed.";
        // The errors are an empty array and not an object, so there is no message to take and the
        // general text is shown.
        QTest::newRow("nothing to show") << QByteArray(R"({"errors":[]})")
                                         << "Sorry our system has experienced an internal error, "
                                            "we will fix it as soon possible.";
    }
    void refusedDeparturesSayWhyAndStay()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        pickThrough();
        route()->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, body);
        QCOMPARE(f->order->screens()->label(), QStringLiteral("route"));
        QCOMPARE(popup()->state(), QStringLiteral("confirmationDialog"));
        QCOMPARE(popup()->confirmationDialog()->header(), QString());
        QCOMPARE(dialogText(), text);
        QVERIFY(!f->order->trip().routeMemory.isTempRouteDataReady);
    }

    void lostDeparturesAreTitledConnectionLost()
    {
        pickThrough();
        route()->tap(QStringLiteral("nextBtn"));
        // Status 0 stands for a request that got no HTTP answer. The title, not only the text,
        // sets it apart from a refusal.
        f->t.http.respond(0);
        QCOMPARE(popup()->confirmationDialog()->header(), QStringLiteral("Connection lost"));
    }
};

QTEST_MAIN(TestBookingRoute)
#include "tst_booking_route.moc"
