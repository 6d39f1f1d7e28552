/*
 * Plays an ATM-paid reschedule up to its result, flicks the first page with the ScrollList pointer
 * calls, then taps to the second page and checks where it rests. Both data rows take that path and
 * differ in how long the fixture's clock runs between release and tap. The fixture is rebuilt
 * around each row, so no scroll state carries over.
 */
#include "RescheduleFixture.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QtTest>

using movieclips::application::reschedule::ReOrderSuccess;
using utils::ScrollList;

// The result of a reschedule paid by ATM transfer: its second page, the steps
// at the ATM, opens at its top however the first page was left scrolling.
class TestResultScroll : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::RescheduleFixture> f;

    ReOrderSuccess* atmResult()
    {
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto& r = *f->reschedule;
        r.insufficientPayment = 85000;
        r.trip().paymentMethod = QStringLiteral("2");
        r.trip().ATMToken = QStringLiteral("929620196261");
        r.trip().ATMCompanyCode = QStringLiteral("10081");
        return f->open<ReOrderSuccess>(QStringLiteral("orderSuccess"));
    }

private slots:
    void init() { f = std::make_unique<testing::RescheduleFixture>(); }
    void cleanup() { f.reset(); }

    void secondPageOpensAtItsTop_data()
    {
        QTest::addColumn<qint64>("coastMs");
        QTest::newRow("the flick at rest") << qint64(15000);
        QTest::newRow("the flick still coasting") << qint64(200);
    }
    void secondPageOpensAtItsTop()
    {
        QFETCH(qint64, coastMs);
        ReOrderSuccess* result = atmResult();
        QVERIFY(result);
        utils::ScrollContent& page = *result->contentMc();
        page.setContentHeight(1400);
        // A quick flick up, towards the virtual account.
        QVERIFY(ScrollList::press(page, QPointF(240, 500)));
        // Five moves of 60 units, 16 ms apart, end at y = 200, so the finger lifts after 300 units
        // in 80 ms.
        for (int step = 1; step <= 5; ++step) {
            f->t.clock.advance(16);
            ScrollList::move(QPointF(240, 500 - 60 * step));
        }
        ScrollList::release();
        f->t.clock.advance(coastMs);
        // Shows that the first page really scrolled; a page that never moved would pass the checks
        // below.
        QVERIFY(page.offset() < 0);

        result->tap(QStringLiteral("nextBtn"));
        QCOMPARE(result->contentState(), 2);
        // Leaves time for a flick that outlived the tap to carry the page off its top.
        f->t.clock.advance(15000);
        QCOMPARE(page.y(), page.fullyUp());
        QVERIFY(!page.isFlinging());
    }
};

QTEST_MAIN(TestResultScroll)
#include "tst_result_scroll.moc"
