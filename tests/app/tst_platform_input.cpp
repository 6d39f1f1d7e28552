/*
 * Plays mouse and touch strokes into small QML scenes and checks which controls report a tap and
 * what a Stage hears. Tappable controls pass their name to the Controller, whose list of taps is
 * compared with the expected names. A StageInput laid over the whole scene feeds the Stage, which
 * reports through signals and keeps the last pointer position. The scenes declare the controller
 * and the stage as required properties, so these must be set before the source is loaded.
 */
#include "ViewTest.h"
#include "platform/Stage.h"
#include "platform/Tappable.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using platform::Stage;
using testing::ViewTest;

namespace {

// Records the names its controls report; may act on a tap.
class Controller : public QObject
{
    Q_OBJECT
public:
    QStringList taps;
    // Empty unless a test sets it, in which case it runs inside the control's own call to tap.
    std::function<void(const QString&)> onTap;
    // Invokable, so that QML can call it by name.
    Q_INVOKABLE void tap(const QString& name)
    {
        // Recorded before onTap runs, so the name is kept even if the handler destroys the control
        // that reported it.
        taps << name;
        if (onTap)
            onTap(name);
    }
};

// Two controls side by side, a child control inside the left one and a
// control lying over the right one's lower half.
const QByteArray controls = R"(
import QtQuick
import Vantora
Item {
    id: screen
    required property QtObject controller
    property bool coverEnabled: true
    Tappable {
        objectName: "leftBtn"; name: "leftBtn"; controller: screen.controller
        x: 0; y: 0; width: 200; height: 200
        Tappable {
            objectName: "innerBtn"; name: "innerBtn"; controller: screen.controller
            x: 120; y: 120; width: 60; height: 60
        }
    }
    Tappable {
        objectName: "rightBtn"; name: "rightBtn"; controller: screen.controller
        x: 240; y: 0; width: 200; height: 200
    }
    Tappable {
        objectName: "coverBtn"; name: "coverBtn"; controller: screen.controller
        enabled: screen.coverEnabled
        x: 240; y: 100; width: 200; height: 100
    }
}
)";

// StageInput is declared last and so lies above the button. The tests need it to see the press and
// still let the button have it.
const QByteArray stageOverControl = R"(
import QtQuick
import Vantora
Item {
    id: screen
    required property QtObject controller
    required property Stage stage
    Tappable {
        objectName: "okBtn"; name: "okBtn"; controller: screen.controller
        x: 100; y: 100; width: 200; height: 100
    }
    StageInput { stage: screen.stage; anchors.fill: parent }
}
)";

struct Stroke
{
    QList<QPointF> points;
};

} // namespace

Q_DECLARE_METATYPE(Stroke)

class TestPlatformInput : public QObject
{
    Q_OBJECT
    // One touch screen for every test: a device stays registered with the
    // window system until it is deleted.
    std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice()};

private slots:
    // Uses the Stage alone, without a view, so the rules for one pointer are checked apart from
    // event delivery.
    void stageKeepsPressMovesReleaseInOrder()
    {
        Stage stage;
        QStringList seen;
        connect(&stage, &Stage::pressed, this,
                [&](QPointF p) { seen << QString("p%1").arg(p.x()); });
        connect(&stage, &Stage::moved, this, [&](QPointF p) { seen << QString("m%1").arg(p.x()); });
        connect(&stage, &Stage::released, this,
                [&](QPointF p) { seen << QString("r%1").arg(p.x()); });
        stage.release({1, 0}); // not down: nothing to end
        stage.press({2, 0});
        QVERIFY(stage.isDown());
        stage.press({3, 0}); // a second finger is only a move
        stage.release({4, 0});
        QVERIFY(!stage.isDown());
        // The pointer keeps its last position after the release.
        QCOMPARE(stage.pointer(), QPointF(4, 0));
        // There is no r1, since the first release came while nothing was down, and the second
        // press shows up as m3, not as p3.
        QCOMPARE(seen, (QStringList{"p2", "m3", "r4"}));
    }

    // In the scene the left button covers 0 to 200 on both axes and its child 120 to 180. The
    // right button spans x 240 to 440, with the cover on its half below y 100. Between x 200 and
    // 240 there is nothing.
    void releaseInsideAfterPressInsideTaps_data()
    {
        QTest::addColumn<QList<QPointF>>("stroke");
        QTest::addColumn<QStringList>("taps");
        QTest::newRow("tap") << QList<QPointF>{{50, 50}} << QStringList{"leftBtn"};
        QTest::newRow("wobble inside")
            << QList<QPointF>{{50, 50}, {80, 60}, {150, 20}} << QStringList{"leftBtn"};
        // x 230 lies in the gap, so the release happens outside the button.
        QTest::newRow("dragged out")
            << QList<QPointF>{{50, 50}, {150, 50}, {230, 50}} << QStringList{};
        // Leaving doesn't cancel the press for good: only where the finger is at the release
        // decides.
        QTest::newRow("dragged out and back")
            << QList<QPointF>{{50, 50}, {230, 50}, {60, 60}} << QStringList{"leftBtn"};
        // Neither control reports: the left one lost the finger and the right one never had the
        // press.
        QTest::newRow("dragged onto another control")
            << QList<QPointF>{{50, 50}, {300, 50}} << QStringList{};
        // The press starts in the gap at x 220, so the right button doesn't own it when the finger
        // arrives.
        QTest::newRow("pressed outside, released inside")
            << QList<QPointF>{{220, 50}, {300, 50}} << QStringList{};
        QTest::newRow("child wins") << QList<QPointF>{{150, 150}} << QStringList{"innerBtn"};
        // x 110 is just left of the child's edge at 120, so the parent gets the tap.
        QTest::newRow("parent around the child")
            << QList<QPointF>{{110, 150}} << QStringList{"leftBtn"};
        QTest::newRow("item above wins") << QList<QPointF>{{300, 150}} << QStringList{"coverBtn"};
        QTest::newRow("uncovered part") << QList<QPointF>{{300, 50}} << QStringList{"rightBtn"};
    }

    void releaseInsideAfterPressInsideTaps()
    {
        QFETCH(QList<QPointF>, stroke);
        QFETCH(QStringList, taps);
        Controller controller;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view.loadSource(controls));
        // A stroke of a single point skips the loop and is pressed and released in the same place.
        view.press(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i)
            view.move(stroke[i]);
        view.release(stroke.last());
        QCOMPARE(controller.taps, taps);
    }

    void pressedShowsWhileHeldInside()
    {
        Controller controller;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view.loadSource(controls));
        QQuickItem* left = view.item("leftBtn");
        QVERIFY(left);
        view.press({50, 50});
        QVERIFY(left->property("pressed").toBool());
        // Still held, but in the gap, so the pressed look goes away until the finger comes back.
        view.move({230, 50});
        QVERIFY(!left->property("pressed").toBool());
        view.move({60, 50});
        QVERIFY(left->property("pressed").toBool());
        view.release({60, 50});
        QVERIFY(!left->property("pressed").toBool());
    }

    void aDisabledControlLetsThePressThroughToTheOneBelow()
    {
        Controller controller;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view.loadSource(controls));
        view.root()->setProperty("coverEnabled", false);
        // Aims at the disabled cover. The press has to fall through to the right button, which
        // lies under it.
        view.tap("coverBtn");
        QCOMPARE(controller.taps, QStringList{"rightBtn"});
    }

    void aControllerMayDestroyTheViewInItsTap()
    {
        Controller controller;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view.loadSource(controls));
        // The QPointer turns null when the item is deleted, which lets the test see the deletion.
        QPointer<QQuickItem> left = view.item("leftBtn");
        // Deletes the control at once, while its call to the controller is still running, so the
        // control must not touch itself after that call. On the later tap of the right button the
        // pointer is already null and the delete does nothing.
        controller.onTap = [&](const QString&) { delete left.data(); };
        view.tap("leftBtn");
        QCOMPARE(controller.taps, QStringList{"leftBtn"});
        QVERIFY(left.isNull());
        view.press({300, 50}); // the view still works
        view.release({300, 50});
        QCOMPARE(controller.taps, (QStringList{"leftBtn", "rightBtn"}));
    }

    void touchTapsToo()
    {
        Controller controller;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view.loadSource(controls));
        QPointingDevice* screen = touchScreen.get();
        // The sequence object sends its event when it goes out of scope at the end of the
        // statement, so press and release arrive as two events.
        QTest::touchEvent(&view.window(), screen).press(0, {300, 50});
        QTest::touchEvent(&view.window(), screen).release(0, {300, 50});
        QCOMPARE(controller.taps, QStringList{"rightBtn"});
    }

    void stageSeesEveryPressEvenOnAControl()
    {
        Controller controller;
        Stage stage;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)},
                                   {"stage", QVariant::fromValue(&stage)}});
        QVERIFY(view.loadSource(stageOverControl));
        // The spies must exist before the first press, since they record only what is emitted
        // after they are made.
        QSignalSpy pressed(&stage, &Stage::pressed);
        QSignalSpy moved(&stage, &Stage::moved);
        QSignalSpy released(&stage, &Stage::released);

        view.press({150, 150}); // on the control, which takes the press
        QVERIFY(stage.isDown());
        view.move({160, 155});
        view.release({160, 155});
        QCOMPARE(controller.taps, QStringList{"okBtn"});
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(pressed.first().first().toPointF(), QPointF(150, 150));
        // One move for one step: the release at the same point adds no further move.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().first().toPointF(), QPointF(160, 155));
        QCOMPARE(released.count(), 1);
        QCOMPARE(stage.pointer(), QPointF(160, 155));

        // Both ends lie outside the button, so here the StageInput alone has to keep the stroke to
        // its end.
        view.drag({20, 700}, {400, 600}, 4); // on nothing at all
        QCOMPARE(pressed.count(), 2);
        // One move from the first stroke and four from the steps of the drag.
        QCOMPARE(moved.count(), 5);
        QCOMPARE(released.last().first().toPointF(), QPointF(400, 600));
        QVERIFY(!stage.isDown());
    }

    void stageFollowsTheFirstFinger()
    {
        Controller controller;
        Stage stage;
        ViewTest view;
        view.setInitialProperties({{"controller", QVariant::fromValue(&controller)},
                                   {"stage", QVariant::fromValue(&stage)}});
        QVERIFY(view.loadSource(stageOverControl));
        QSignalSpy pressed(&stage, &Stage::pressed);
        QSignalSpy released(&stage, &Stage::released);
        QPointingDevice* screen = touchScreen.get();
        QTest::touchEvent(&view.window(), screen).press(0, {150, 150});
        QTest::touchEvent(&view.window(), screen).move(0, {170, 160});
        QCOMPARE(stage.pointer(), QPointF(170, 160));
        // Finger 0 is repeated at its old place because one touch event describes all the fingers
        // that are down. The second finger must not pull the pointer to (400, 700).
        QTest::touchEvent(&view.window(), screen).move(0, {170, 160}).press(1, {400, 700});
        QTest::touchEvent(&view.window(), screen).move(0, {170, 160}).release(1, {400, 700});
        // The second finger is up again, but the stroke belongs to the first, so the stage stays
        // down.
        QVERIFY(stage.isDown());
        QCOMPARE(stage.pointer(), QPointF(170, 160));
        // The first finger ends the stroke, still inside the button, so the button taps too.
        QTest::touchEvent(&view.window(), screen).release(0, {180, 160});
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(released.count(), 1);
        QCOMPARE(stage.pointer(), QPointF(180, 160));
        QCOMPARE(controller.taps, QStringList{"okBtn"});
    }
};

QTEST_MAIN(TestPlatformInput)
#include "tst_platform_input.moc"
