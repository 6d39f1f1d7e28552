#include "ViewTest.h"
#include "platform/Clock.h"
#include "platform/Tween.h"

#include <QQuickItem>
#include <QtTest>

// The real clock steps animations in time with the window's frames: one step
// for every frame drawn while something moves.
class TestFramePacing : public QObject
{
    Q_OBJECT
private slots:
    void everyFrameOfAnAnimationIsOneStep()
    {
        testing::ViewTest view(QSize(480, 200));
        QVERIFY(view.loadSource("import QtQuick\nRectangle { color: \"#0B5FFF\" }"));
        QQuickWindow& window = view.window();
        platform::RealClock clock;
        clock.followFrames(&window);

        QList<int> stepsPerFrame;
        int steps = 0;
        connect(&clock, &platform::Clock::ticked, this, [&] { ++steps; });
        connect(&window, &QQuickWindow::frameSwapped, this,
                [&] { stepsPerFrame << std::exchange(steps, 0); });

        QQuickItem* box = view.root();
        platform::Tween slide(clock, box, "x");
        bool done = false;
        slide.start(0, 400, 400, platform::Easing::Linear, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(box->x(), 400.0);

        // The first frames tell the clock how this window draws; from then
        // on a frame drawn while it moved carries one step. A machine under
        // load may delay a frame past the next step now and then, so a few
        // frames are let off.
        QVERIFY2(stepsPerFrame.size() >= 8, qPrintable(QString::number(stepsPerFrame.size())));
        const QList<int> settled = stepsPerFrame.mid(4);
        QString counts;
        for (int n : settled)
            counts += QString::number(n);
        QVERIFY2(settled.count(1) >= settled.size() * 9 / 10,
                 qPrintable("steps per frame: " + counts));
    }

    void withoutAWindowTheTimerKeepsTimeMoving()
    {
        platform::RealClock clock;
        QObject target;
        target.setProperty("x", 0.0);
        platform::Tween slide(clock, &target, "x");
        bool done = false;
        slide.start(0, 1, 50, platform::Easing::Linear, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(target.property("x").toDouble(), 1.0);
    }
};

QTEST_MAIN(TestFramePacing)
#include "tst_frame_pacing.moc"
