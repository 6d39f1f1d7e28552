/*
 * Runs flings on a plain object's property with a clock moved by hand, and compares the frames
 * with the plan computed from the same inputs. runFling plays one fling to its end and records the
 * value after each frame and the done calls; the table test checks bounds, end and duration on
 * that record. The other tests pin exact numbers, stopping and restarting. Nothing waits for real
 * time, so the results don't depend on the machine.
 */
#include "platform/Clock.h"
#include "platform/Fling.h"

#include <QtTest>

#include <cmath>

using platform::Fling;
using platform::ManualClock;

namespace {

// The fling writes y by its property name. A write through the property emits changed when the
// value differs; setting the member directly, as runFling does for the start, emits nothing.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double y MEMBER y NOTIFY changed)
public:
    double y = 0;
signals:
    void changed();
};

// The drag-scroll list's settings: 300 units/s², 0.3 s to 10 s, 1 s overshoot.
const Fling::Params list{300, 300, 10000, 1.0};

struct Run
{
    QList<double> values;
    // Stays -1 if done is never called.
    qint64 doneAt = -1;
    int doneCalls = 0;
};

Run runFling(double start, double velocity, double low, double high, const Fling::Params& params)
{
    ManualClock clock;
    Target target;
    target.y = start;
    Fling fling(clock, &target, "y");
    Run run;
    fling.start(velocity, low, high, params, [&] {
        ++run.doneCalls;
        run.doneAt = clock.now();
    });
    // The limit of 60 s of clock time keeps a fling that never ends from hanging the test.
    while (fling.isRunning() && clock.now() < 60000) {
        clock.advance(16);
        run.values << target.y;
    }
    // Time goes on after the end, so that a second done call would show up in doneCalls.
    clock.advance(100);
    return run;
}

} // namespace

class TestFling : public QObject
{
    Q_OBJECT
private slots:
    void restsInsideAndNeverPassesTheBound_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("overshoots");
        // A fling coasts v²/(2·300) units: 300²/600 = 150, so it goes from -200 to -350 and stays
        // inside.
        QTest::newRow("gentle, stays inside") << -200.0 << -300.0 << -1000.0 << 0.0 << false;
        QTest::newRow("quick flick up") << -200.0 << -3000.0 << -1000.0 << 0.0 << true;
        QTest::newRow("quick flick down") << -800.0 << 2500.0 << -1000.0 << 0.0 << true;
        // 200²/600 is about 67 units, so the natural end is near -1017, just past the bound of
        // -1000.
        QTest::newRow("barely past the end") << -950.0 << -200.0 << -1000.0 << 0.0 << true;
        QTest::newRow("very fast: duration capped") << 0.0 << -9000.0 << -5000.0 << 0.0 << true;
        QTest::newRow("still, inside") << -400.0 << 0.0 << -1000.0 << 0.0 << false;
        // Already 60 past the top with no speed. It has to come back, but never goes farther out,
        // so it doesn't count as an overshoot.
        QTest::newRow("still, pulled past the top") << 60.0 << 0.0 << -1000.0 << 0.0 << false;
        // The 150 units carry it from 60 to -90, back inside the range.
        QTest::newRow("pulled past, thrown back in") << 60.0 << -300.0 << -1000.0 << 0.0 << false;
        QTest::newRow("pulled past, thrown further") << 60.0 << 900.0 << -1000.0 << 0.0 << true;
        QTest::newRow("no range at all") << 0.0 << -2000.0 << 0.0 << 0.0 << true;
    }

    void restsInsideAndNeverPassesTheBound()
    {
        QFETCH(double, start);
        QFETCH(double, velocity);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, overshoots);
        const Fling::Plan plan = Fling::plan(start, velocity, low, high, list);
        const Run run = runFling(start, velocity, low, high, list);
        const double bound = Fling::maxOvershoot(list);
        QCOMPARE(bound, 150.0);

        QCOMPARE(run.doneCalls, 1);
        QVERIFY(!run.values.isEmpty());
        const double end = run.values.last();
        QCOMPARE(end, plan.end);
        QVERIFY(end >= low && end <= high);
        const double startPast = std::abs(start - std::clamp(start, low, high));
        // A start farther out than the allowed overshoot sets the limit itself. Here the largest
        // startPast is 60, so the limit stays at 150.
        const double outer = std::max(startPast, bound);
        double farthestPast = 0;
        for (double v : run.values) {
            QVERIFY2(v >= low - outer - 1e-9 && v <= high + outer + 1e-9,
                     qPrintable(QString::number(v)));
            // Inside the range both differences are zero or negative, so the maximum stays at 0
            // until a value leaves it.
            farthestPast = std::max(farthestPast, std::max(low - v, v - high));
        }
        // Compared with the start's own distance outside, so that only moving farther out counts.
        // The tiny margin absorbs rounding.
        QCOMPARE(farthestPast > startPast + 1e-9, overshoots);
        QCOMPARE(plan.backMs > 0, overshoots);

        // Done on the first 16 ms frame at or after the planned end.
        QVERIFY(run.doneAt >= plan.durationMs() && run.doneAt < plan.durationMs() + 16);
        QVERIFY(plan.durationMs() >= list.minDurationMs);
        // An overshooting fling may take up to one second more for the way back.
        QVERIFY(plan.durationMs() <= list.maxDurationMs + (overshoots ? 1000 : 0));
    }

    void coastsTheNaturalDistanceWithAStrongEaseOut()
    {
        // 600 units/s against 300 units/s²: two seconds, 600 units.
        const Fling::Plan plan = Fling::plan(0, -600, -5000, 0, list);
        QCOMPARE(plan.end, -600.0);
        QCOMPARE(plan.outMs, qint64(2000));
        QCOMPARE(plan.backMs, qint64(0));

        ManualClock clock;
        Target target;
        Fling fling(clock, &target, "y");
        fling.start(-600, -5000, 0, list);
        clock.advance(1000, 1000);
        // Halfway through the two seconds the ease-out has covered 1 - 0.5^5 = 0.96875 of the way,
        // so y is -581.25.
        QVERIFY(std::abs(target.y - -600 * (1 - std::pow(0.5, 5))) < 1e-9);
    }

    void shortFlingsLastTheMinimumAndLongOnesTheMaximum()
    {
        // 30 units/s would stop after 0.1 s and is stretched to the minimum of 0.3 s.
        QCOMPARE(Fling::plan(0, -30, -5000, 0, list).durationMs(), qint64(300));
        // 6000/300 gives 20 s, cut to 10 s. The far lower bound keeps the range from shortening
        // the distance.
        const Fling::Plan fast = Fling::plan(0, -6000, -1e9, 0, list);
        QCOMPARE(fast.durationMs(), qint64(10000));
        QCOMPARE(fast.end, -60000.0); // the distance still follows the velocity
    }

    void stopHoldsTheValueAndDropsDone()
    {
        ManualClock clock;
        Target target;
        Fling fling(clock, &target, "y");
        bool done = false;
        fling.start(-1200, -5000, 0, list, [&] { done = true; });
        // At 1200 units/s the fling lasts 4 s, so it is still well under way here.
        clock.advance(500);
        const double held = target.y;
        QVERIFY(held < 0);
        fling.stop();
        QVERIFY(!fling.isRunning());
        // Longer than the rest of the fling, so one that had not really stopped would move y and
        // call done.
        clock.advance(5000);
        QCOMPARE(target.y, held);
        QVERIFY(!done);
    }

    void restartingFromWhereItIsReplacesTheOldFling()
    {
        ManualClock clock;
        Target target;
        Fling fling(clock, &target, "y");
        QStringList done;
        fling.start(-1200, -5000, 0, list, [&] { done << "first"; });
        clock.advance(500);
        const double from = target.y;
        // With no speed and a start inside the range, the new fling ends where it began, so any
        // change of y would come from the old one.
        fling.start(0, -5000, 0, list, [&] { done << "second"; });
        QCOMPARE(target.y, from);
        // Past the 300 ms minimum, so the second fling is done. The first one's callback is
        // dropped, not called early.
        clock.advance(400);
        QCOMPARE(target.y, from);
        QCOMPARE(done, QStringList{"second"});
    }
};

QTEST_GUILESS_MAIN(TestFling)
#include "tst_platform_fling.moc"
