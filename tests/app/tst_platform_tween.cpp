/*
 * Checks the easing curves against formulas worked out here, then drives a tween by hand. A
 * ManualClock stands in for real time: its advance() runs the tween's tick before it returns, so
 * the property of the Target can be checked on the very next line. The tests then follow a tween
 * through its life: start, ticks, end and done callback, and the ways out of it by restart, stop
 * or the death of the target.
 */
#include "platform/Clock.h"
#include "platform/Easing.h"
#include "platform/Tween.h"

#include <QtTest>

#include <cmath>
#include <memory>

using platform::Easing;
using platform::ManualClock;
using platform::Tween;

// QFETCH and addColumn carry values in a QVariant, which needs the enum known as a metatype; the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(platform::Easing)

namespace {

// A target with one property of each numeric kind a tween must drive.
class Target : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double x MEMBER x NOTIFY changed)
    Q_PROPERTY(int n MEMBER n NOTIFY changed)
public:
    double x = 0;
    int n = 0;
signals:
    void changed();
};

// Falls off with the fifth power of the time left: at t = 0.5 it gives 1 - 0.5^5 = 0.96875.
double strongOut(double t)
{
    return 1 - std::pow(1 - t, 5);
}

// Starts at 1 - 2.70158 + 1.70158 = 0 and ends at 1, but passes 1 on the way: near t = 0.58 it
// peaks at about 1.1.
double backOut(double t)
{
    return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2);
}

} // namespace

class TestTween : public QObject
{
    Q_OBJECT
private slots:
    void easingMatchesItsFormula_data()
    {
        QTest::addColumn<Easing>("easing");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        for (double t : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9, 1.0}) {
            const QByteArray at = QByteArray::number(t);
            QTest::newRow("linear " + at) << Easing::Linear << t << t;
            QTest::newRow("strong out " + at) << Easing::StrongOut << t << strongOut(t);
            QTest::newRow("back out " + at) << Easing::BackOut << t << backOut(t);
        }
    }

    void easingMatchesItsFormula()
    {
        QFETCH(Easing, easing);
        QFETCH(double, t);
        QFETCH(double, expected);
        // An absolute tolerance, since the relative one of QCOMPARE is of no use where the
        // expected value is 0 or a rounding error away from it.
        QVERIFY2(std::abs(platform::ease(easing, t) - expected) < 1e-9,
                 qPrintable(QString::number(platform::ease(easing, t), 'g', 12)));
    }

    void backOutPassesTheEndByAboutATenth()
    {
        double peak = 0;
        for (int i = 0; i <= 1000; ++i)
            peak = std::max(peak, platform::ease(Easing::BackOut, i / 1000.0));
        QVERIFY(peak > 1.09 && peak < 1.11);
    }

    void followsTheEasingOnEveryTickAndEndsExactly()
    {
        ManualClock clock;
        clock.advance(1000); // a start time other than 0
        // Declared before the tween so that it is destroyed after it: a target takes its tween
        // along when it dies, which must not happen to one on the stack.
        Target target;
        Tween tween(clock, &target, "x");
        int doneCalls = 0;
        tween.start(100, 300, 500, Easing::StrongOut, [&] { ++doneCalls; });
        QCOMPARE(target.x, 100.0);
        QVERIFY(tween.isRunning());
        // Runs 31 ticks, the last at 1496 where t = 0.992; the advance after the loop lands on
        // 1512, past the end at 1500, and must still give 300 and not a value beyond it.
        while (clock.now() < 1000 + 496) {
            clock.advance(16);
            const double t = (clock.now() - 1000) / 500.0;
            QVERIFY(std::abs(target.x - (100 + 200 * strongOut(t))) < 1e-9);
            QCOMPARE(doneCalls, 0);
        }
        clock.advance(16);
        QCOMPARE(target.x, 300.0);
        QCOMPARE(doneCalls, 1);
        QVERIFY(!tween.isRunning());
        clock.advance(100);
        QCOMPARE(doneCalls, 1);
    }

    void roundsIntegerProperties()
    {
        ManualClock clock;
        Target target;
        Tween tween(clock, &target, "n");
        tween.start(0, 10, 100, Easing::Linear);
        // 1.6 tells rounding from truncation, which would give 1; the 3.2 below tells it from
        // rounding up.
        clock.advance(16); // 1.6
        QCOMPARE(target.n, 2);
        clock.advance(16); // 3.2
        QCOMPARE(target.n, 3);
        clock.advance(100);
        QCOMPARE(target.n, 10);
    }

    void restartingReplacesTheRunningTweenWithoutItsDone()
    {
        ManualClock clock;
        Target target;
        Tween tween(clock, &target, "x");
        QStringList done;
        tween.start(0, 100, 200, Easing::Linear, [&] { done << "first"; });
        clock.advance(100);
        QCOMPARE(target.x, 50.0);
        // startTo() begins at the property's present value, so this runs from 50 to -50 and is at
        // 0 halfway.
        tween.startTo(-50, 100, Easing::Linear, [&] { done << "second"; });
        QCOMPARE(target.x, 50.0);
        clock.advance(50);
        QCOMPARE(target.x, 0.0);
        clock.advance(500);
        QCOMPARE(target.x, -50.0);
        QCOMPARE(done, QStringList{"second"});
    }

    void stopLeavesThePropertyAndDropsDone()
    {
        ManualClock clock;
        Target target;
        Tween tween(clock, &target, "x");
        bool done = false;
        tween.start(0, 100, 200, Easing::Linear, [&] { done = true; });
        clock.advance(100);
        tween.stop();
        QVERIFY(!tween.isRunning());
        clock.advance(500);
        QCOMPARE(target.x, 50.0);
        QVERIFY(!done);
    }

    void zeroDurationJumpsAtOnceAndCallsDoneOnTheNextTick()
    {
        ManualClock clock;
        Target target;
        Tween tween(clock, &target, "x");
        bool done = false;
        tween.start(10, 20, 0, Easing::StrongOut, [&] { done = true; });
        // The end value is written inside start(), but done waits for a tick, so it cannot run
        // before start() has returned to its caller.
        QCOMPARE(target.x, 20.0);
        QVERIFY(!done);
        clock.advance(1);
        QVERIFY(done);
        QCOMPARE(target.x, 20.0);
    }

    void doneMayRestartTheSameTween()
    {
        ManualClock clock;
        Target target;
        Tween tween(clock, &target, "x");
        bool second = false;
        tween.start(0, 10, 32, Easing::Linear,
                    [&] { tween.startTo(0, 32, Easing::Linear, [&] { second = true; }); });
        clock.advance(32);
        QCOMPARE(target.x, 10.0);
        // The restart happens inside the done of the first run, so the tween must not mark itself
        // finished after calling it.
        QVERIFY(tween.isRunning());
        clock.advance(32);
        QCOMPARE(target.x, 0.0);
        QVERIFY(second);
    }

    void diesWithItsTargetEvenFromDone()
    {
        ManualClock clock;
        auto target = std::make_unique<Target>();
        QPointer<Tween> tween = new Tween(clock, target.get(), "x");
        tween->start(0, 10, 100, Easing::Linear);
        clock.advance(50);
        target.reset();
        QVERIFY(tween.isNull());
        clock.advance(100); // no tick reaches the dead tween

        auto* owner = new Target;
        auto* last = new Tween(clock, owner, "x");
        // Deleting the owner destroys the tween whose callback is running, so nothing of the tween
        // may be touched once done returns. The last advance shows that the clock no longer ticks
        // it.
        last->start(0, 1, 16, Easing::Linear, [owner] { delete owner; });
        QPointer<Tween> watched = last;
        clock.advance(16);
        QVERIFY(watched.isNull());
        clock.advance(16);
    }
};

QTEST_GUILESS_MAIN(TestTween)
#include "tst_platform_tween.moc"
