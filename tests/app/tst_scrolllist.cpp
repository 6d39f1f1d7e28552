/*
 * Checks how a scrolled content follows a finger, flings and stays in its range, on a clock moved
 * by hand so that nothing waits in real time. ScrollList works through static calls on one active
 * content: init() names it, then press, move and release act on it, and advancing the clock
 * carries a fling on. A test sets the content height before it places the content with setY(),
 * because the height decides the range. The active list is state shared between the tests, so it
 * is ended after each one.
 */
#include "platform/Clock.h"
#include "platform/Fling.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QtTest>

#include <algorithm>

using platform::ManualClock;
using utils::ScrollContent;
using utils::ScrollList;

namespace {

// A 400-unit window from y = 100 onto 1000 units of content: the content's
// top may rest anywhere from 100 (fully up) to -500 (fully down).
const QRectF viewport(0, 100, 480, 400);
constexpr double fullyUp = 100;
// The viewport's bottom less the content's height: 100 + 400 - 1000.
constexpr double fullyDown = -500;

// The tests here vary y alone; x stays in the middle of the 480-wide viewport.
QPointF at(double y)
{
    return {240, y};
}

// Presses at `from`, moves the finger in `steps` moves `stepMs` apart to
// `to` and lets go.
void drag(ScrollContent& content, ManualClock& clock, double from, double to, int steps,
          qint64 stepMs)
{
    // A failed QVERIFY returns from this helper, not from the test that called it; the test goes
    // on but counts as failed.
    QVERIFY(ScrollList::press(content, at(from)));
    for (int i = 1; i <= steps; ++i) {
        clock.advance(stepMs);
        // Worked out from both ends instead of added up step by step, so the last move lands
        // exactly on `to`. The release follows in the same millisecond as that move.
        ScrollList::move(at(from + (to - from) * i / steps));
    }
    ScrollList::release();
}

// Steps the clock until the fling ends, keeping the extremes reached.
std::pair<double, double> settle(ScrollContent& content, ManualClock& clock)
{
    double lowest = content.y();
    double highest = content.y();
    // At most 2000 frames of 16 ms, 32 seconds on the clock, so a fling without an end cannot hang
    // the test. A caller that needs the content at rest checks isFlinging() afterwards.
    for (int frames = 0; content.isFlinging() && frames < 2000; ++frames) {
        clock.advance(16);
        lowest = std::min(lowest, content.y());
        highest = std::max(highest, content.y());
    }
    return {lowest, highest};
}

} // namespace

class TestScrollList : public QObject
{
    Q_OBJECT
private slots:
    // Also runs when a failed check has left the test early, so the next test starts without an
    // active list.
    void cleanup() { ScrollList::destroy(); }

    // Inside the range the content follows the finger; past an end, half of it.
    void contentFollowsTheFinger_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("fingerMoves");
        QTest::addColumn<double>("expected");
        QTest::newRow("100 down from fully up") << fullyUp << 100.0 << fullyUp + 50;
        QTest::newRow("100 up from fully down") << fullyDown << -100.0 << fullyDown - 50;
        QTest::newRow("inside the range") << -200.0 << 120.0 << -80.0;
        // The first 40 units bring the content from 60 to the top at 100; the other 100 count
        // half, which gives 150.
        QTest::newRow("from inside to past the top") << 60.0 << 140.0 << fullyUp + 50;
    }

    void contentFollowsTheFinger()
    {
        QFETCH(double, start);
        QFETCH(double, fingerMoves);
        QFETCH(double, expected);
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(start);
        QVERIFY(ScrollList::press(content, at(300)));
        clock.advance(20);
        // In the last row this first move already crosses the top: 60 + 70 is 30 past it.
        ScrollList::move(at(300 + fingerMoves / 2));
        clock.advance(20);
        ScrollList::move(at(300 + fingerMoves));
        QCOMPARE(content.y(), expected);
        QVERIFY(ScrollList::isDragging());
    }

    void flickComesToRestInsideTheRange_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("rest");
        // 200 units in 60 ms: about 3300 units/s, far more than the range.
        QTest::newRow("quick flick up") << fullyUp << 400.0 << 200.0 << fullyDown;
        QTest::newRow("quick flick down") << fullyDown << 200.0 << 400.0 << fullyUp;
        // Pulled past the top and thrown further: comes back to the top.
        QTest::newRow("thrown past the top") << fullyUp << 200.0 << 400.0 << fullyUp;
    }

    void flickComesToRestInsideTheRange()
    {
        QFETCH(double, start);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, rest);
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(start);
        // Six moves 10 ms apart make the 60 ms on which the speeds of the rows are based.
        drag(content, clock, from, to, 6, 10);
        QVERIFY(content.isFlinging());
        const auto [lowest, highest] = settle(content, clock);
        QVERIFY(!content.isFlinging());
        QCOMPARE(content.y(), rest);
        // Taken from the list's own constants, so the limit follows when they are tuned.
        const double bound = platform::Fling::maxOvershoot(
            {ScrollList::RESISTANCE, ScrollList::MIN_FLING_MS, ScrollList::MAX_FLING_MS,
             ScrollList::OVERSHOOT_TOLERANCE});
        // The upper side allows at least 100 units: pulling 200 down from fully up puts the
        // content 100 past the top before any fling has begun.
        QVERIFY2(lowest >= fullyDown - bound && highest <= fullyUp + std::max(bound, 100.0),
                 qPrintable(QStringLiteral("%1..%2").arg(lowest).arg(highest)));
    }

    // The fling starts from the two newest samples, at most 50 ms apart:
    // a finger that rests a second before letting go throws nothing.
    void pauseBeforeReleaseFlingsAlmostNothing()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(-100);
        QVERIFY(ScrollList::press(content, at(300)));
        // Ten moves of 8 units take the content from -100 to -180, at about 267 units per second
        // right up to the pause.
        for (int i = 1; i <= 10; ++i) {
            clock.advance(30);
            ScrollList::move(at(300 - 8 * i));
        }
        const double released = content.y();
        QCOMPARE(released, -180.0);
        clock.advance(1000);
        ScrollList::release();
        settle(content, clock);
        QVERIFY2(std::abs(content.y() - released) < 2, qPrintable(QString::number(content.y())));
    }

    void releaseInTheSampleMillisecondHasNoVelocity()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(-100);
        QVERIFY(ScrollList::press(content, at(300)));
        ScrollList::move(at(250)); // same millisecond as the press
        // The samples are 50 units and 0 ms apart, so a plain distance over time would divide by
        // zero. The content has to stay where the finger left it, at -100 - 50.
        ScrollList::release();
        settle(content, clock);
        QCOMPARE(content.y(), -150.0);
    }

    void shortContentNeitherClipsNorDrags_data()
    {
        QTest::addColumn<double>("height");
        QTest::newRow("shorter") << 300.0;
        // The boundary case: content exactly as tall as the viewport still counts as short.
        QTest::newRow("as tall") << 400.0;
    }

    void shortContentNeitherClipsNorDrags()
    {
        QFETCH(double, height);
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(height);
        // It is init() that makes a list active, whatever its height; a short list is active and
        // yet refuses the press.
        QVERIFY(content.isActive());
        QVERIFY(!content.isClipped());
        QVERIFY(!ScrollList::press(content, at(300)));
        // Callers need not remember that the press was refused: a move and a release after it
        // leave the content at the top.
        ScrollList::move(at(400));
        ScrollList::release();
        QCOMPARE(content.y(), fullyUp);
        // Grown taller later, it clips and drags.
        content.setContentHeight(1000);
        QVERIFY(content.isClipped());
        QVERIFY(ScrollList::press(content, at(300)));
    }

    void pressOutsideTheViewportDoesNotDrag()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        // The viewport reaches from 100 to 500. The second point, 520, lies over the content,
        // which runs on to 1100, but outside the window, so it is the viewport that decides.
        QVERIFY(!ScrollList::press(content, at(50)));
        QVERIFY(!ScrollList::press(content, at(520)));
        QVERIFY(!ScrollList::isDragging());
    }

    void newerInitEndsTheOldList()
    {
        ManualClock clock;
        ScrollContent screen(clock);
        ScrollContent picker(clock);
        ScrollList::init(screen, viewport);
        screen.setContentHeight(1000);
        // Mid-fling past the top when the picker opens.
        screen.setY(fullyUp);
        // The pull of 200 leaves the content 100 past the top, so the fling starts outside the
        // range.
        drag(screen, clock, 200, 400, 6, 10);
        QVERIFY(screen.isFlinging());

        ScrollList::init(picker, QRectF(0, 80, 400, 300));
        picker.setContentHeight(600);
        QCOMPARE(ScrollList::active(), &picker);
        QVERIFY(!screen.isActive());
        QVERIFY(!screen.isFlinging());
        // Once ended, the list has no fling left to bring the content back, so ending it must put
        // the content inside its range at once.
        QVERIFY(screen.y() <= fullyUp && screen.y() >= fullyDown);
        QVERIFY(!ScrollList::press(screen, at(300)));
        QVERIFY(ScrollList::press(picker, QPointF(200, 200)));

        // Started again, it drags again.
        ScrollList::init(screen, viewport);
        QVERIFY(!picker.isActive());
        QVERIFY(ScrollList::press(screen, at(300)));
    }

    void destroyEndsTheListAndForgetsIt()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        QVERIFY(ScrollList::press(content, at(300)));
        ScrollList::destroy();
        QCOMPARE(ScrollList::active(), nullptr);
        QVERIFY(!ScrollList::isDragging());
        // The drag was given up together with the list: this move, 200 units from the press, must
        // not reach the content.
        ScrollList::move(at(500));
        QCOMPARE(content.y(), fullyUp);
    }

    void contentGoneMidDragLeavesNoActiveList()
    {
        ManualClock clock;
        auto content = std::make_unique<ScrollContent>(clock);
        ScrollList::init(*content, viewport);
        content->setContentHeight(1000);
        QVERIFY(ScrollList::press(*content, at(300)));
        // Held by a unique_ptr so that it can be destroyed while the finger is still down. The
        // list's static state must let go of it, or the calls below would use a dangling pointer.
        content.reset();
        QCOMPARE(ScrollList::active(), nullptr);
        ScrollList::move(at(400)); // must not touch the dead content
        ScrollList::release();
    }

    // Shorter content while scrolled far down comes back inside its range.
    void contentThatShrinksComesBackInsideItsRange()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(fullyDown);
        content.setContentHeight(600);
        // At 600 units the lowest rest is 100 + 400 - 600 = -100. At 100 units the content is
        // shorter than the viewport, so the top is its one resting place.
        QCOMPARE(content.y(), fullyUp - 200);
        content.setContentHeight(100);
        QCOMPARE(content.y(), fullyUp);
    }

    // The content keeps its place in the viewport when the viewport moves.
    void viewportMovesTheContentWithIt()
    {
        ManualClock clock;
        ScrollContent content(clock);
        ScrollList::init(content, viewport);
        content.setContentHeight(1000);
        content.setY(-200);
        // The offset is y measured from the viewport's top: -200 - 100. Moving the viewport to 150
        // keeps it, so y becomes 150 - 300 = -150.
        QCOMPARE(content.offset(), -300.0);
        ScrollList::init(content, viewport.translated(0, 50));
        QCOMPARE(content.y(), -150.0);
        QCOMPARE(content.offset(), -300.0);
    }
};

// No window is opened here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestScrollList)
#include "tst_scrolllist.moc"
