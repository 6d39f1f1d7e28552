/*
 * Checks timed calls and frame ticks, first on a ManualClock that the tests move with advance,
 * then on a RealClock driven by the Qt event loop. The callbacks write into locals captured by
 * reference, so each test moves its clock first and reads the result afterwards.
 */
#include "platform/Clock.h"

#include <QtTest>

using platform::ManualClock;

class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void delayedCallRunsAtItsTimeNotBefore()
    {
        ManualClock clock;
        qint64 ranAt = -1;
        clock.callLater(1000, [&] { ranAt = clock.now(); });
        clock.advance(999);
        QCOMPARE(ranAt, -1);
        clock.advance(1);
        QCOMPARE(ranAt, 1000);
    }

    void callsRunInTimeOrderAndSeeTheirOwnTime()
    {
        ManualClock clock;
        QList<qint64> seen;
        clock.callLater(300, [&] { seen << clock.now(); });
        clock.callLater(100, [&] {
            seen << clock.now();
            clock.callLater(50, [&] { seen << clock.now(); });
        });
        // The step is as long as the whole span, so all three calls fall due within it. Each must
        // still see its own time: the call made at 100 for 50 later runs at 150, ahead of the one
        // at 300.
        clock.advance(1000, 1000);
        QCOMPARE(seen, (QList<qint64>{100, 150, 300}));
    }

    void cancelledAndOrphanedCallsDoNotRun()
    {
        ManualClock clock;
        int runs = 0;
        const auto id = clock.callLater(10, [&] { ++runs; });
        auto* context = new QObject;
        clock.callLater(
            10, [&] { ++runs; }, context);
        clock.cancel(id);
        delete context;
        clock.advance(20);
        QCOMPARE(runs, 0);
    }

    void advanceTicksEveryFrame()
    {
        ManualClock clock;
        QList<qint64> ticks;
        connect(&clock, &platform::Clock::ticked, this, [&](qint64 t) { ticks << t; });
        // Steps of 16 reach 16 and 32; the last is cut to 8 so that the clock stops at exactly 40.
        clock.advance(40, 16);
        QCOMPARE(ticks, (QList<qint64>{16, 32, 40}));
    }

    // The real clock's frames come every 16 ms; a call due now must not wait
    // for one, nor must a call that a due call makes for now.
    void realClockRunsADueCallWithoutWaitingForAFrame()
    {
        platform::RealClock clock;
        QStringList runs;
        clock.callLater(0, [&] {
            runs << "first";
            clock.callLater(0, [&] { runs << "second"; });
        });
        connect(&clock, &platform::Clock::ticked, this, [&] { runs << "frame"; });
        // The pass limit ends the test with a failed comparison if a call never runs.
        for (int i = 0; i < 3 && runs.size() < 2; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(runs, (QStringList{"first", "second"}));
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
