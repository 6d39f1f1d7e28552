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
    // How evenly steps fall on frames is timing, measured by bench/frames;
    // here the clock, following a window's frames, carries an animation to
    // its end and draws it there.
    void followingAWindowAnAnimationRunsToItsEnd()
    {
        testing::ViewTest view(QSize(480, 200));
        QVERIFY(view.loadSource("import QtQuick\nRectangle { color: \"#0B5FFF\" }"));
        QQuickWindow& window = view.window();
        platform::RealClock clock;
        clock.followFrames(&window);

        int frames = 0;
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { ++frames; });
        QQuickItem* box = view.root();
        platform::Tween slide(clock, box, "x");
        bool done = false;
        slide.start(0, 400, 400, platform::Easing::Linear, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(box->x(), 400.0);
        QVERIFY(frames > 0);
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
