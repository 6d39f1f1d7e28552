/*
 * Answers a request whose screen has already gone, with a success, a refusal, a lost connection
 * and an expired token, and checks that the popup stays on the loader. Both tests share the table
 * in answers() and run the same course: reach one pending request, destroy the screen, then
 * respond. A reply given before the screen is gone would test its ordinary handling instead.
 */
#include "BookingFixture.h"
#include "RescheduleFixture.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/order/Route.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"

#include <QtTest>

using movieclips::application::order::Route;
using movieclips::application::reschedule::ReEnterPassengerData;

// A screen that is gone when its reply comes hears nothing of it: the flow
// it belonged to is not touched and no dialog covers what came after.
class TestScreenReplies : public QObject
{
    Q_OBJECT

    static void answers()
    {
        // One success body serves both flows: it has the cities next to the booking and payment
        // fields. Status 0 with an empty body is a request that got no answer.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("success") << 200 << QByteArray(R"({"errorCode":"0","shelterCities":[],
                                       "booking":{"bookingId":902},
                                       "payment":{"insufficientPayment":45000}})");
        QTest::newRow("refusal") << 200 << QByteArray(R"({"errorCode":1,"errorMessage":"No"})");
        QTest::newRow("lost") << 0 << QByteArray();
        QTest::newRow("expired") << 401 << QByteArray(R"({"message":"Token expired"})");
    }

private slots:
    void bookingRouteGoneBeforeItsCities_data() { answers(); }
    void bookingRouteGoneBeforeItsCities()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        testing::BookingFixture f;
        f.order->init();
        f.order->show();
        auto* route = f.shown<Route>();
        QVERIFY(route);
        route->datePicked(QStringLiteral("24 December 2026"), QStringLiteral("2026-12-24"));
        QCOMPARE(f.t.http.pendingCount(), 1);

        f.order.reset();
        QVERIFY(f.t.http.respond(status, body));
        // A blank popup or a dialog here would mean that the reply still reached a handler.
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("loader"));
    }

    void reschedulePassengerGoneBeforeTheReschedule_data() { answers(); }
    void reschedulePassengerGoneBeforeTheReschedule()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        testing::RescheduleFixture f;
        f.start(QStringLiteral("901"), QStringLiteral("1"));
        f.chooseTrip(QStringLiteral("1"));
        auto* screen = f.open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        QVERIFY(screen);
        screen->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f.t.http.pendingCount(), 1);

        // QPointer turns null when its object is destroyed, so the deletion can be checked without
        // touching freed memory.
        QPointer<ReEnterPassengerData> gone(screen);
        f.reschedule->switchTo(QStringLiteral("route"));
        // The old screen goes from the event loop, as the reply comes from it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        // Compared before the reply as well, so that a change made by the switch is not blamed on
        // the reply.
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("loader"));
        QVERIFY(f.t.http.respond(status, body));
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("loader"));
        // The reschedule state is as the screen left it.
        QCOMPARE(f.reschedule->bookingId, QStringLiteral("901"));
    }
};

QTEST_MAIN(TestScreenReplies)
#include "tst_screen_replies.moc"
