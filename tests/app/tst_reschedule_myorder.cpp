/*
 * Runs one reschedule from inside the bookings list: it opens a paid booking, fills in the new
 * trip by hand, confirms it on the summary, and checks that closing the success dialog returns to
 * a freshly loaded list.
 */
#include "MyOrderFixture.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"

#include <QtTest>

using movieclips::application::Reschedule;
using namespace movieclips::application::reschedule;

// The reschedule flow as My bookings runs it: started from a paid booking's
// details, and a move with nothing to pay ending in a reloaded list.
class TestRescheduleInMyOrder : public QObject
{
    Q_OBJECT

private slots:
    void aMoveWithNothingToPayReloadsTheList()
    {
        testing::MyOrderFixture f;
        auto& myOrder = f.openWith();
        f.chooseStatus(QStringLiteral("paidBtn"));
        myOrder.tap(QStringLiteral("bookingRow1"));
        myOrder.tap(QStringLiteral("rescheduleBtn"));
        // The flow belongs to the bookings screen; the test works on that instance and makes none
        // of its own.
        Reschedule& flow = *myOrder.rescheduleMc();
        QCOMPARE(f.main->screenPath(),
                 QStringLiteral("main/myOrder/reschedule/termsAndConditions"));

        // The new trip as the choice screens leave it.
        flow.trip().manifestsId = QStringLiteral("77");
        flow.trip().fromId = QStringLiteral("BL");
        flow.trip().p1SeatId = QStringLiteral("5");
        flow.trip().p2SeatId = QStringLiteral("6");
        // Goes past the choice screens, so the trip's fields must be set before this.
        flow.switchTo(QStringLiteral("enterPassengerData"));
        QCOMPARE(f.main->screenPath(),
                 QStringLiteral("main/myOrder/reschedule/enterPassengerData"));
        qobject_cast<ReEnterPassengerData*>(flow.screens()->screen())
            ->tap(QStringLiteral("nextBtn"));
        // The trip fields above do not name the booking; its id comes from the one opened in the
        // list. The two seat ids travel joined by a comma.
        QCOMPARE(f.lastBody().value(u"bookingId").toString(), QStringLiteral("103"));
        QCOMPARE(f.lastBody().value(u"seat").toString(), QStringLiteral("5,6"));
        f.answer(R"({"errorCode":"0","payment":null})");
        QCOMPARE(f.dialogMessage(), QStringLiteral("Reschedule success"));
        // Taken before the dialog closes, so the reload must be exactly one request.
        const int sent = f.t.http.count();
        f.tapOk();

        QVERIFY(!flow.isVisible());
        QCOMPARE(f.t.http.count(), sent + 1);
        QCOMPARE(f.lastPath(), QStringLiteral("/mobile/customer/booking"));
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(f.main->screenPath(), QStringLiteral("main/myOrder"));
    }
};

QTEST_MAIN(TestRescheduleInMyOrder)
#include "tst_reschedule_myorder.moc"
