#include "ViewTest.h"
#include "platform/Clock.h"
#include "platform/Tween.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QtTest>

// The real clock steps animations from the window's frames: one step at the
// start of every frame, none in between while frames come.
class TestFramePacing : public QObject
{
    Q_OBJECT
private slots:
    void everyFrameOfAnAnimationIsOneStep()
    {
        testing::ViewTest view(QSize(480, 200));
        QVERIFY(view.loadSource("import QtQuick\nRectangle { color: \"#0B5FFF\" }"));
        QQuickWindow& window = view.window();

        bool inFrame = false;
        connect(&window, &QQuickWindow::afterAnimating, this, [&] { inFrame = true; });
        platform::RealClock clock;
        clock.followFrames(&window);
        connect(&window, &QQuickWindow::afterAnimating, this, [&] { inFrame = false; });

        QElapsedTimer wall;
        wall.start();
        qint64 lastFrame = 0;
        QList<int> stepsPerFrame;
        int steps = 0;
        QStringList strayed;
        connect(&clock, &platform::Clock::ticked, this, [&] {
            ++steps;
            if (!inFrame && wall.elapsed() - lastFrame < platform::RealClock::FRAME_SILENCE_MS)
                strayed << QString("a step %1 ms after a frame").arg(wall.elapsed() - lastFrame);
        });
        connect(&window, &QQuickWindow::frameSwapped, this, [&] {
            stepsPerFrame << std::exchange(steps, 0);
            lastFrame = wall.elapsed();
        });

        QQuickItem* box = view.root();
        platform::Tween slide(clock, box, "x");
        bool done = false;
        slide.start(0, 400, 300, platform::Easing::Linear, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);

        QCOMPARE(strayed, QStringList());
        QVERIFY2(stepsPerFrame.size() >= 3, qPrintable(QString::number(stepsPerFrame.size())));
        // Every frame drawn while it moved carried a step of its own.
        QString counts;
        for (int n : stepsPerFrame)
            counts += QString::number(n);
        QVERIFY2(!stepsPerFrame.contains(0), qPrintable("steps per frame: " + counts));
        QCOMPARE(box->x(), 400.0);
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
