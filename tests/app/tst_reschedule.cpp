/*
 * Walks the reschedule screens with taps and canned HTTP replies, checking labels, dialogs,
 * request paths and bodies at each step. The steps share the fixture's Reschedule object: its trip
 * keeps the route, seat and payment memories between screens, and its booking ids tell the old
 * booking from the new one. The requests run in a fixed order, from the reschedule through the
 * payment check and the method list to the payment, and a reply has to be given before the next
 * one is sent. Helpers bring a test to the summary or the payment screen, so that each test begins
 * close to the rule it checks.
 */
#include "RescheduleFixture.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/order/paynow/MethodItem.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"
#include "movieclips/application/reschedule/ReRoute.h"
#include "movieclips/application/reschedule/ReSeat.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using movieclips::application::RouteMemory;
using movieclips::application::order::Route;
using namespace movieclips::application::reschedule;

namespace {

const QString RESCHEDULE_PATH = QStringLiteral("/mobile/manifest/reschedule");
const QString PAYMENT_CHECK_PATH = QStringLiteral("/mobile/manifest/check");
const QString RE_METHODS_PATH = QStringLiteral("/mobile/reschedule/payment/method");
const QString RE_PAYMENT_PATH = QStringLiteral("/mobile/manifest/reschedule/payment");

// The new booking is 902 while the flow starts from 901, so a later request shows by its id which
// of the two it uses. The 45000 returns on the result screen as IDR 45,000.
const QByteArray shortfall =
    R"({"errorCode":"0","booking":{"bookingId":902},"payment":{"insufficientPayment":45000}})";
const QByteArray twoMethods = R"([
    {"id":2,"paymentMethod":"ATM Transfer","description":"Virtual account","image":""},
    {"id":3,"paymentMethod":"GoPay","description":"In your browser","image":""}])";

} // namespace

// The reschedule flow on its controllers: the terms, the twins' own rules,
// the reschedule and what it leaves to pay, the payment and the result.
class TestReschedule : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::RescheduleFixture> f;

    // Jumps to the summary with a chosen trip instead of walking through route, schedule and seat.
    // The quantity goes to both the start and the trip, because the two have to agree.
    ReEnterPassengerData* summary(const QString& qty = QStringLiteral("1"))
    {
        f->start(QStringLiteral("901"), qty);
        f->chooseTrip(qty);
        auto* s = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        // A server that offers no quote: the summary asks once and goes on.
        if (f->t.http.pendingCount() == 1 &&
            f->t.http.last().url.path() == QStringLiteral("/mobile/reschedule/quote")) {
            // The 404 settles the quote request and the clear drops it from the record, so tests
            // that count requests after this helper begin at zero.
            f->t.http.respond(404);
            f->t.http.clear();
        }
        return s;
    }
    // The reschedule made with a shortfall, its dialog answered.
    void rescheduleWithShortfall(ReEnterPassengerData* s)
    {
        // QVERIFY leaves just the function it stands in, so a failure here is recorded but the
        // calling test carries on. Closing the dialog is what sends the payment check, hence the
        // reply comes before ok().
        s->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, shortfall));
        f->ok();
    }
    // Answers the payment check with the given body, then the method list if one is passed. Leave
    // methods empty when the check offers no payment now, since no list is requested then. QVERIFY
    // cannot be used here, because it returns without a value.
    RePaymentMethod* payment(const QByteArray& check, const QByteArray& methods = {})
    {
        auto* s = summary();
        rescheduleWithShortfall(s);
        f->t.http.respond(200, check);
        if (!methods.isEmpty())
            f->t.http.respond(200, methods);
        return f->shown<RePaymentMethod>();
    }

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so memories
    // written into the trip by one row do not reach the next.
    void init() { f = std::make_unique<testing::RescheduleFixture>(); }
    void cleanup() { f.reset(); }

    void termsNeedTheTickAndKeepItOnTheWayBack()
    {
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        QCOMPARE(f->reschedule->path(), QStringLiteral("reschedule/termsAndConditions"));
        auto* terms = f->shown<ReTermsAndConditions>();
        QVERIFY(terms);
        // State 1 is the empty box and 2 the ticked one; with the box empty, Next leaves the label
        // where it was.
        QCOMPARE(terms->checkBoxState(), 1);
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->label(), QStringLiteral("termsAndConditions"));

        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->label(), QStringLiteral("route"));
        f->shown<ReRoute>()->tap(QStringLiteral("backBtn"));
        // The route screen was left with Back, so the terms are shown again and the tick must come
        // from what the flow remembered.
        QCOMPARE(f->shown<ReTermsAndConditions>()->checkBoxState(), 2);

        // The spy counts from its construction, so it is set up before the tap. Backing out of the
        // terms hides the flow without the finished signal, which marks a completed reschedule.
        QSignalSpy finished(f->reschedule.get(), &movieclips::application::Reschedule::finished);
        f->shown<ReTermsAndConditions>()->tap(QStringLiteral("backBtn"));
        QVERIFY(!f->reschedule->isVisible());
        QCOMPARE(f->reschedule->path(), QString());
        QCOMPARE(finished.count(), 0);

        // A new start begins with an empty box: the tick lasts for the way back within one run,
        // not into the next.
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        QCOMPARE(f->shown<ReTermsAndConditions>()->checkBoxState(), 1);
    }

    void termsContentFollowsTheLastMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("state");
        // An unset method and method 2 both give content state 2, while the choice "0", left when
        // no method was offered, gives state 1.
        QTest::newRow("unset") << QString() << 2;
        QTest::newRow("none offered") << QStringLiteral("0") << 1;
        QTest::newRow("atm") << QStringLiteral("2") << 2;
    }
    void termsContentFollowsTheLastMethod()
    {
        QFETCH(QString, method);
        QFETCH(int, state);
        // Set before start, because the method is a leftover of an earlier payment and has to
        // survive the start of the new run.
        f->reschedule->trip().paymentMethod = method;
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        QCOMPARE(f->shown<ReTermsAndConditions>()->contentState(), state);
    }

    // The quantity belongs to the booking being moved. Each count is tried with and without a
    // remembered route, so a memory can neither supply nor replace it.
    void routeShowsTheBookingsQuantity_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("1 fresh") << QStringLiteral("1") << false;
        QTest::newRow("2 fresh") << QStringLiteral("2") << false;
        QTest::newRow("2 over a memory") << QStringLiteral("2") << true;
        QTest::newRow("1 over a memory") << QStringLiteral("1") << true;
    }
    void routeShowsTheBookingsQuantity()
    {
        QFETCH(QString, qty);
        QFETCH(bool, remembered);
        RouteMemory& memory = f->reschedule->trip().routeMemory;
        // The labels below are filled in for every row, so the flag alone decides whether they are
        // used: with false the route still reads as the select prompt.
        memory.isTempRouteDataReady = remembered;
        memory.tempRouteDateLabel = QStringLiteral("28 December 2026");
        memory.tempRouteCityLabel = QStringLiteral("Jakarta");
        memory.tempRouteLocationLabel = QStringLiteral("Blok M");
        memory.tempRouteRouteLabel = QStringLiteral("Blok M - Pasteur");
        f->start(QStringLiteral("901"), qty);
        auto* route = f->open<ReRoute>(QStringLiteral("route"));
        QCOMPARE(route->textQuantity(), qty);
        QVERIFY(!route->choosesQuantity());
        // The tap must open no picker, so the popup stays at its blank state.
        route->tap(QStringLiteral("quantityBtn"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(route->textRoute(),
                 remembered ? QStringLiteral("Blok M - Pasteur") : Route::SELECT_ROUTE);
    }

    void routeBackForgetsTheRoute()
    {
        // Held by reference, so the checks at the end see what the flow did to the trip's own
        // memory and not to a copy.
        RouteMemory& memory = f->reschedule->trip().routeMemory;
        memory.isTempRouteDataReady = true;
        memory.tempRouteDate = QStringLiteral("2026-12-28");
        memory.tempRouteDateLabel = QStringLiteral("28 December 2026");
        memory.tempRouteCity = QStringLiteral("1");
        memory.tempRouteCityLabel = QStringLiteral("Jakarta");
        memory.tempRouteDataCity = {{QStringLiteral("Jakarta"), QStringLiteral("1")}};
        memory.tempRouteLocation = QStringLiteral("BL");
        memory.tempRouteLocationLabel = QStringLiteral("Blok M");
        memory.tempRouteDataLocation = {{QStringLiteral("Blok M"), QStringLiteral("BL")}};
        memory.tempRouteRoute = QStringLiteral("3");
        memory.tempRouteRouteLabel = QStringLiteral("Blok M - Pasteur");
        memory.tempRouteDataRoute = {{QStringLiteral("Blok M - Pasteur"), QStringLiteral("3")}};
        memory.tempRouteClassId = QStringLiteral("2");
        memory.tempRouteDataClass = {QStringLiteral("2")};
        f->start(QStringLiteral("901"), QStringLiteral("2"));
        f->open<ReRoute>(QStringLiteral("route"))->tap(QStringLiteral("backBtn"));

        QCOMPARE(f->label(), QStringLiteral("termsAndConditions"));
        // The flag, the texts and the option lists are checked separately, since a text or list
        // left behind could reappear once the flag is set again.
        QVERIFY(!memory.isTempRouteDataReady);
        for (const QString* text :
             {&memory.tempRouteDate, &memory.tempRouteDateLabel, &memory.tempRouteCity,
              &memory.tempRouteCityLabel, &memory.tempRouteLocation, &memory.tempRouteLocationLabel,
              &memory.tempRouteRoute, &memory.tempRouteRouteLabel, &memory.tempRouteClassId})
            QVERIFY(text->isEmpty());
        QVERIFY(memory.tempRouteDataCity.isEmpty() && memory.tempRouteDataLocation.isEmpty() &&
                memory.tempRouteDataRoute.isEmpty() && memory.tempRouteDataClass.isEmpty());
        auto* again = f->open<ReRoute>(QStringLiteral("route"));
        QCOMPARE(again->textDate(), Route::SELECT_DATE);
        // The date is back to its prompt, yet the quantity is still 2, because it comes from the
        // booking and not from the forgotten memory.
        QCOMPARE(again->textQuantity(), QStringLiteral("2"));
    }

    // A later run in the same life of the booking list finds the route the
    // earlier one chose, with its class, and books its own seat count.
    void aLaterRunStartsFromTheEarlierRoute()
    {
        f->start(QStringLiteral("901"), QStringLiteral("2"));
        auto* route = f->open<ReRoute>(QStringLiteral("route"));
        // Each pick sends the request for the next list: the date asks for cities, the city for
        // locations and the location for routes. The replies must therefore alternate with the
        // picks.
        route->datePicked(QStringLiteral("28 December 2026"), QStringLiteral("2026-12-28"));
        QVERIFY(f->t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})"));
        route->cityPicked(0, QStringLiteral("Jakarta"), QStringLiteral("1"));
        // Every 200 lists the locations here, even one without a body.
        QVERIFY(f->t.http.respond(200));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        route->locationPicked(0, QStringLiteral("Blok M"), QStringLiteral("BL"));
        // The route brings its class along: routeClass 2 is what classId holds later, although no
        // class is picked by hand.
        QVERIFY(f->t.http.respond(
            200, R"({"routes":[{"id":3,"routeDescription":"Blok M - Pasteur","routeClass":2}]})"));
        route->routePicked(0, QStringLiteral("Blok M - Pasteur"), QStringLiteral("3"));
        route->tap(QStringLiteral("nextBtn"));
        // An empty schedule is enough to leave the route screen; the test needs the step reached,
        // not a departure.
        QVERIFY(f->t.http.respond(200, R"({"manifests":[]})"));
        QCOMPARE(f->label(), QStringLiteral("schedule"));
        QCOMPARE(f->reschedule->trip().tempQty, QStringLiteral("2"));
        QCOMPARE(f->reschedule->trip().classId, QStringLiteral("2"));

        // Hiding ends the run without going Back, which would have cleared the route. The second
        // run uses another booking with one seat, so a quantity of 2 here would be a leftover.
        f->reschedule->hide();
        f->start(QStringLiteral("905"), QStringLiteral("1"));
        auto* later = f->open<ReRoute>(QStringLiteral("route"));
        QCOMPARE(later->textRoute(), QStringLiteral("Blok M - Pasteur"));
        QCOMPARE(later->textQuantity(), QStringLiteral("1"));
        QCOMPARE(later->classId(), QStringLiteral("2"));
        later->tap(QStringLiteral("nextBtn"));
        // The restored class has to reach the request as well as the screen, or the schedule would
        // be asked for without the class of the remembered route.
        QCOMPARE(QUrlQuery(f->t.http.last().url).queryItemValue(QStringLiteral("vehicleClassId")),
                 QStringLiteral("2"));
    }

    // A memory of another run is used only where it fits this one: the same
    // seat count, and seats that are still free.
    void seatRestoresByTheBookingsCount_data()
    {
        // The columns give the booking's count, the passenger step stored in the memory, a seat
        // taken since then (0 for none), and the expected step, chosen seat, state of seat 3 and
        // fate of the memory. A seat state of 3 is the chosen seat, 2 a seat free to choose and 1
        // one that cannot be chosen.
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("memoryStep");
        QTest::addColumn<int>("takenSince");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("seat3");
        QTest::addColumn<bool>("kept");
        QTest::newRow("one seat, its own memory")
            << "1" << QString() << 0 << QString() << "3" << 3 << true;
        // The memory stopped at the second passenger, so seat 4 is the current choice and seat 3,
        // held by the first passenger, reads 1 instead of 3.
        QTest::newRow("two seats, their own memory") << "2"
                                                     << "2nd Passenger" << 0 << "2nd Passenger"
                                                     << "4" << 1 << true;
        QTest::newRow("two seats, a one-seat memory")
            << "2" << QString() << 0 << "The First Passenger" << QString() << 2 << false;
        QTest::newRow("one seat, a two-seat memory")
            << "1"
            << "2nd Passenger" << 0 << QString() << QString() << 2 << false;
        QTest::newRow("one seat, taken since")
            << "1" << QString() << 3 << QString() << QString() << 1 << false;
        // Losing seat 4 drops the whole memory: the choice restarts at the first passenger and
        // seat 3, though still free, is no longer held.
        QTest::newRow("two seats, the second taken since")
            << "2"
            << "2nd Passenger" << 4 << "The First Passenger" << QString() << 2 << false;
    }
    void seatRestoresByTheBookingsCount()
    {
        QFETCH(QString, qty);
        QFETCH(QString, memoryStep);
        QFETCH(int, takenSince);
        QFETCH(QString, step);
        QFETCH(QString, chosen);
        QFETCH(int, seat3);
        QFETCH(bool, kept);
        auto& r = *f->reschedule;
        r.trip().seatMemory.isTempSeatDataReady = true;
        r.trip().seatMemory.tempTextSequencePassenger = memoryStep;
        r.trip().seatMemory.tempSeatP1 = QStringLiteral("3");
        // An empty step describes a one-seat memory, so it has no second seat; otherwise the
        // memory holds seats 3 and 4.
        r.trip().seatMemory.tempSeatP2 = memoryStep.isEmpty() ? QString() : QStringLiteral("4");
        f->start(QStringLiteral("901"), qty);
        r.trip().classId = QStringLiteral("1");
        // Seat 8 is occupied in every row and collides with no remembered seat. A seat taken since
        // is added beside it, before the seat screen opens and compares its memory with the list.
        r.trip().tempSeat = {QJsonObject{{QStringLiteral("seatNumber"), 8}}};
        if (takenSince > 0)
            r.trip().tempSeat.append(QJsonObject{{QStringLiteral("seatNumber"), takenSince}});
        auto* seat = f->open<ReSeat>(QStringLiteral("seat"));
        QCOMPARE(seat->textSequencePassenger(), step);
        QCOMPARE(seat->chosenSeat(), chosen);
        QCOMPARE(seat->seatState(3), seat3);
        QCOMPARE(r.trip().seatMemory.isTempSeatDataReady, kept);
    }

    void theRescheduleSendsTheNewTrip_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total");
        // One seat costs 150,000, so two come to 300,000. The seats are joined with a comma in the
        // request but with an ampersand on the screen.
        QTest::newRow("one seat") << "1"
                                  << "3"
                                  << "3"
                                  << "IDR 150,000";
        QTest::newRow("two seats") << "2"
                                   << "3,4"
                                   << "3&4"
                                   << "IDR 300,000";
    }
    void theRescheduleSendsTheNewTrip()
    {
        QFETCH(QString, qty);
        QFETCH(QString, seat);
        QFETCH(QString, shown);
        QFETCH(QString, total);
        auto* s = summary(qty);
        QCOMPARE(s->textSeat(), shown);
        QCOMPARE(s->textTotal(), total);
        QCOMPARE(s->textNext(), QStringLiteral("Reschedule"));
        s->tap(QStringLiteral("addPromoCodeBtn"));
        QVERIFY(s->isPromoPanelOpen());
        s->textPromoCode()->setText(QStringLiteral("HEMAT20"));
        s->tap(QStringLiteral("applyPromoCodeBtn"));
        // Applying a code sends nothing, which relies on the summary helper having cleared the
        // quote request. The body checked below carries no promoCode either.
        QCOMPARE(f->t.http.count(), 0);

        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastPath(), RESCHEDULE_PATH);
        const QJsonObject body = f->lastBody();
        // The ids and the seat are read as strings; toString() gives an empty string for a JSON
        // number, so sending them as numbers would fail here.
        QCOMPARE(body.value(u"bookingId").toString(), QStringLiteral("901"));
        QCOMPARE(body.value(u"manifestId").toString(), QStringLiteral("77"));
        QCOMPARE(body.value(u"shelterDepartureId").toString(), QStringLiteral("BL"));
        QCOMPARE(body.value(u"seat").toString(), seat);
        QVERIFY(!body.contains(u"promoCode"));
    }

    void nothingToPayLeadsBackToTheList()
    {
        auto* s = summary();
        QSignalSpy finished(f->reschedule.get(), &movieclips::application::Reschedule::finished);
        s->tap(QStringLiteral("nextBtn"));
        // The error code is the number 0 here and the string "0" in other replies; both mean
        // success.
        QVERIFY(f->t.http.respond(200,
                                  R"({"errorCode":0,"payment":null,"booking":{"bookingId":902}})"));
        QCOMPARE(f->dialogText(), QStringLiteral("Reschedule success"));
        QCOMPARE(f->dialog()->header(), QString());
        // The flow ends when the dialog is answered, not when the reply arrives, so the count is
        // taken on both sides of ok().
        QCOMPARE(finished.count(), 0);
        f->ok();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!f->reschedule->isVisible());
        QCOMPARE(f->reschedule->path(), QString());
        // With nothing to pay, the 902 in the reply is not taken over and the flow keeps 901. The
        // single request shows that no payment check follows.
        QCOMPARE(f->reschedule->bookingId, QStringLiteral("901"));
        QVERIFY(f->reschedule->payment.isNull());
        QCOMPARE(f->t.http.count(), 1);
    }

    void aShortfallIsToldInMoney_data()
    {
        // Amounts may arrive as numbers or as numeric strings. An absent or null fee adds no line,
        // while a fee that is present but not numeric is shown as IDR 0.
        QTest::addColumn<QByteArray>("payment");
        QTest::addColumn<QString>("text");
        QTest::newRow("no fee") << QByteArray(R"({"insufficientPayment":45000})")
                                << "Reschedule success \nInsufficient Payment: IDR 45,000";
        QTest::newRow("null fee") << QByteArray(
                                         R"({"insufficientPayment":"45000","rescheduleFee":null})")
                                  << "Reschedule success \nInsufficient Payment: IDR 45,000";
        QTest::newRow("fee") << QByteArray(R"({"insufficientPayment":70000,"rescheduleFee":25000})")
                             << "Reschedule success \nInsufficient Payment: IDR 70,000"
                                "\nReschedule Fee: IDR 25,000";
        QTest::newRow("fee no number")
            << QByteArray(R"({"insufficientPayment":1250000,"rescheduleFee":"free"})")
            << "Reschedule success \nInsufficient Payment: IDR 1,250,000\nReschedule Fee: IDR 0";
    }
    void aShortfallIsToldInMoney()
    {
        QFETCH(QByteArray, payment);
        QFETCH(QString, text);
        auto* s = summary();
        s->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)" + payment + "}"));
        QCOMPARE(f->dialogText(), text);
        // With a shortfall the flow switches to the new booking, here sent as a string, and keeps
        // the old id beside it. Back disappears because the trip has already been moved.
        QCOMPARE(f->reschedule->bookingId, QStringLiteral("902"));
        QCOMPARE(f->reschedule->bookingIdOld, QStringLiteral("901"));
        QVERIFY(f->reschedule->payment.isObject());
        QVERIFY(!s->isBackShown());

        f->ok();
        QCOMPARE(f->lastPath(), PAYMENT_CHECK_PATH);
        // The check asks about the new trip's manifest, 77, the same one the reschedule was sent
        // with.
        QCOMPARE(QUrlQuery(f->t.http.last().url).queryItemValue(QStringLiteral("manifestId")),
                 QStringLiteral("77"));
    }

    void aRefusedOrLostRescheduleLeavesTheSummary_data()
    {
        // A refusal arrives with status 200 and speaks through errorMessage without a header. A
        // lost connection is status 0 with no body, so header and text come from the app.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << 200
                                 << QByteArray(
                                        R"({"errorCode":"1","errorMessage":"Seat 3 is taken"})")
                                 << QString() << "Seat 3 is taken";
        QTest::newRow("lost") << 0 << QByteArray() << "Connection lost"
                              << "Please make sure you have an internet connection and try again.";
    }
    void aRefusedOrLostRescheduleLeavesTheSummary()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, header);
        QFETCH(QString, text);
        auto* s = summary();
        s->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(status, reply));
        QCOMPARE(f->dialog()->header(), header);
        QCOMPARE(f->dialogText(), text);
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        // Nothing was moved, so the id stays 901, Back remains and Next sends the reschedule
        // again. That makes two requests, unlike after a shortfall, where a repeat would move the
        // trip twice.
        QCOMPARE(f->reschedule->bookingId, QStringLiteral("901"));
        QVERIFY(s->isBackShown());
        f->ok();
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->requestsTo(RESCHEDULE_PATH), 2);
    }

    // A failure after the trip was moved is tried again on Next; the trip is
    // never moved a second time.
    void nextRetriesWhatFailedAfterTheMove_data()
    {
        // The row picks which of the two requests after the move fails first: true breaks the
        // payment check, false lets it pass and breaks the method list.
        QTest::addColumn<bool>("checkFails");
        QTest::newRow("payment check") << true;
        QTest::newRow("method list") << false;
    }
    void nextRetriesWhatFailedAfterTheMove()
    {
        QFETCH(bool, checkFails);
        auto* s = summary();
        rescheduleWithShortfall(s);
        if (checkFails) {
            QVERIFY(f->t.http.respond(0));
        } else {
            QVERIFY(f->t.http.respond(200, R"({"showPayNow":1})"));
            QCOMPARE(f->lastPath(), RE_METHODS_PATH);
            // The status is 200, but the body is an object with a message where the list of
            // methods is expected, so it counts as a failure and its text is shown.
            QVERIFY(f->t.http.respond(200, R"({"errorMessage":"Try again later"})"));
            QCOMPARE(f->dialogText(), QStringLiteral("Try again later"));
        }
        f->ok();
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(s->textNext(), QStringLiteral("Continue to payment"));

        // The trip is already moved, so Back has to leave the summary in place; the changed label
        // on Next tells the user what remains.
        s->tap(QStringLiteral("backBtn"));
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        s->tap(QStringLiteral("nextBtn"));
        // Next resumes at the request that failed. After a failed list the check is not repeated,
        // so the list is the next request in that row.
        QCOMPARE(f->lastPath(), checkFails ? PAYMENT_CHECK_PATH : RE_METHODS_PATH);
        if (checkFails)
            QVERIFY(f->t.http.respond(200, R"({"showPayNow":"1"})"));
        QCOMPARE(f->lastPath(), RE_METHODS_PATH);
        // The method list is asked for with the old id, 901, while the payment itself is sent for
        // 902.
        QCOMPARE(QUrlQuery(f->t.http.last().url).queryItemValue(QStringLiteral("bookingId")),
                 QStringLiteral("901"));
        QVERIFY(f->t.http.respond(200, twoMethods));
        QCOMPARE(f->label(), QStringLiteral("paymentMethod"));
        // The rule in one number: after the failure and the retry, the reschedule was sent once.
        QCOMPARE(f->requestsTo(RESCHEDULE_PATH), 1);
        QCOMPARE(f->reschedule->trip().payNowList.size(), 2);
    }

    void paymentOffersNoPayLaterAndNoWayBack()
    {
        auto* p = payment(R"({"showPayNow":1})", twoMethods);
        QVERIFY(p);
        QCOMPARE(p->payNowItems().size(), 2);
        QVERIFY(!p->isPayLaterShown());
        QVERIFY(!p->isBackShown());
        // Both buttons are hidden, and tapping them anyway must change neither the screen nor the
        // choice, which is "0" until a method is picked.
        p->tap(QStringLiteral("backBtn"));
        p->tap(QStringLiteral("payLaterBtn"));
        QCOMPARE(f->label(), QStringLiteral("paymentMethod"));
        QCOMPARE(p->choice(), QStringLiteral("0"));
        // The button number is the position in the list and the choice is the method's id:
        // position 1 is the second entry, with id 3. Item state 2 marks the picked one.
        p->tap(QStringLiteral("payNowBtn1"));
        QCOMPARE(p->item(1)->state(), 2);
        QCOMPARE(p->choice(), QStringLiteral("3"));
    }

    void anAtmTransferShowsTheVirtualAccount()
    {
        auto* p = payment(R"({"showPayNow":1})", twoMethods);
        p->tap(QStringLiteral("payNowBtn0"));
        p->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastPath(), RE_PAYMENT_PATH);
        // The payment is made for the new booking, 902, whose id replaced 901 when the shortfall
        // was reported.
        QCOMPARE(f->lastBody().value(u"bookingId").toString(), QStringLiteral("902"));
        QCOMPARE(f->lastBody().value(u"paymentMethod").toString(), QStringLiteral("2"));
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":0,"payment":{"token":"58812","companyCode":"70012"}})"));
        // A transfer is completed outside the app, so no page is opened; the account number is
        // shown on the result instead.
        QVERIFY(f->t.device.openedUrls.isEmpty());
        QCOMPARE(f->reschedule->trip().paymentMemory.tempPaymentMethod, QStringLiteral("2"));

        auto* result = f->shown<ReOrderSuccess>();
        QVERIFY(result);
        // The account number is the company code followed by the token: 70012 and 58812 give
        // 7001258812. The two parts also appear separately below it.
        QCOMPARE(result->textNoVa(), QStringLiteral("7001258812"));
        QCOMPARE(result->textCode(), QStringLiteral(": 70012"));
        QCOMPARE(result->textNoBooking(), QStringLiteral(": 58812"));
        QCOMPARE(result->textInsufficientPayment(), QStringLiteral("IDR 45,000"));
        QCOMPARE(result->textNext(), QStringLiteral("Done"));
        QVERIFY(!result->isBackShown());
        // The result has two pages for a transfer. The first Next turns to content state 2, Back
        // does not return from there, and the second Next leaves for the main menu.
        result->tap(QStringLiteral("nextBtn"));
        QCOMPARE(result->contentState(), 2);
        QCOMPARE(result->textNext(), QStringLiteral("Done"));
        result->tap(QStringLiteral("backBtn"));
        QCOMPARE(result->contentState(), 2);
        result->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("mainMenu"));
    }

    void anotherMethodOpensTheReceiptPage_data()
    {
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("method");
        // With a method picked, its id 3 is sent; when none is offered, nothing is tapped and the
        // request carries "0". Both take the receipt route.
        QTest::newRow("gopay") << QByteArray(R"({"showPayNow":1})") << "payNowBtn1"
                               << "3";
        QTest::newRow("none offered") << QByteArray(R"({"showPayNow":0})") << QString() << "0";
    }
    void anotherMethodOpensTheReceiptPage()
    {
        QFETCH(QByteArray, check);
        QFETCH(QString, tap);
        QFETCH(QString, method);
        // A check body containing a 1 offers payment now and is followed by the method list; the
        // other row passes an empty list, so the helper answers no second request.
        auto* p = payment(check, check.contains("1") ? twoMethods : QByteArray());
        QVERIFY(p);
        if (!tap.isEmpty())
            p->tap(tap);
        p->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastBody().value(u"paymentMethod").toString(), method);
        // The slash and question mark in the token would split the address if inserted as they
        // are. They must arrive as %2F and %3F, keeping the token one path segment.
        QVERIFY(f->t.http.respond(200, R"({"errorCode":"0","payment":{"token":"a/b?c"}})"));
        QCOMPARE(f->t.device.openedUrls.size(), 1);
        QCOMPARE(f->t.device.openedUrls.first().toString(QUrl::FullyEncoded),
                 QStringLiteral("https://api.test.example/receipt/payment/a%2Fb%3Fc"));

        auto* result = f->shown<ReOrderSuccess>();
        QVERIFY(result);
        QVERIFY(!result->isAtmTransfer());
        QCOMPARE(result->textSeat(), QStringLiteral(": 3"));
        // The price is that of the trip, 150,000 for one seat, and not the 45,000 still to be
        // paid.
        QCOMPARE(result->textPrice(), QStringLiteral(": IDR 150,000"));
        QCOMPARE(result->textNext(), QStringLiteral("Done"));
        // Without the transfer's second page, a single Next leads to the main menu.
        result->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("mainMenu"));
    }

    void aRefusedPaymentKeepsTheChoice()
    {
        auto* p = payment(R"({"showPayNow":1})", twoMethods);
        p->tap(QStringLiteral("payNowBtn1"));
        p->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"errorCode":"1","errorMessage":"Payment closed"})"));
        QCOMPARE(f->dialogText(), QStringLiteral("Payment closed"));
        QCOMPARE(f->label(), QStringLiteral("paymentMethod"));
        // The refusal leaves GoPay selected on the same screen, and no receipt is opened for a
        // payment that was not accepted.
        QCOMPARE(p->choice(), QStringLiteral("3"));
        QVERIFY(f->t.device.openedUrls.isEmpty());
    }

    void aTwoSeatResultShowsBothSeats()
    {
        // Opens the result directly, without a start or a payment, so the method and the amount
        // that those steps would leave behind are set by hand before the screen is opened.
        f->chooseTrip(QStringLiteral("2"));
        f->reschedule->trip().paymentMethod = QStringLiteral("3");
        f->reschedule->insufficientPayment = 25000;
        auto* result = f->open<ReOrderSuccess>(QStringLiteral("orderSuccess"));
        QCOMPARE(result->textSeat(), QStringLiteral(": 3&4"));
        // Two seats at 150,000 make 300,000, while the 25,000 still to pay is shown on its own and
        // does not change the price.
        QCOMPARE(result->textPrice(), QStringLiteral(": IDR 300,000"));
        QCOMPARE(result->textInsufficientPayment(), QStringLiteral("IDR 25,000"));
        QCOMPARE(result->textCity(), QStringLiteral(": Jakarta"));
    }
};

QTEST_MAIN(TestReschedule)
#include "tst_reschedule.moc"
