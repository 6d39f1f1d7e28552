/*
 * Checks the script language that drives the app and the way its steps act on a window. The
 * parsing tests hand text to DriveScript::parse and look at the steps or the error. The others
 * load a small QML scene and run scripts against it through AppDriver, mostly by way of play(),
 * which returns the driver's error, empty on success. What a script did is read from the
 * TapRecorder, from a field's text or from the picture it saved. The driver reports its end with
 * finished(), so a test waits for that signal.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "driver/AppDriver.h"
#include "driver/DriveScript.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using driver::AppDriver;
using driver::DriveScript;
using driver::DriveStep;

namespace {

// Records the taps of the fixture's controls.
class TapRecorder : public QObject
{
    Q_OBJECT
public:
    QStringList taps;
    // Q_INVOKABLE lets QML call it. It records name, not objectName, so the two controls called
    // okBtn can be told apart as screenOk and popupOk.
    Q_INVOKABLE void tap(const QString& name) { taps << name; }
};

// Two layers as in the app: a screen and, drawn above it, a popup layer. Both
// hold an okBtn; the screen holds a control that is hidden, one clipped out of
// its window onto the page, a caption over a control, and a restricted field.
const QByteArray fixture = R"(
import QtQuick
import Vantora
Item {
    width: 480; height: 800
    Item {
        anchors.fill: parent
        Tappable { objectName: "okBtn"; name: "screenOk"; controller: recorder
                   x: 40; y: 40; width: 100; height: 60 }
        Tappable { objectName: "hiddenBtn"; name: "hiddenBtn"; controller: recorder
                   x: 40; y: 120; width: 100; height: 60; visible: false }
        Item {
            x: 0; y: 200; width: 200; height: 100; clip: true
            Tappable { objectName: "clippedBtn"; name: "clippedBtn"; controller: recorder
                       x: 240; width: 100; height: 100 }
            Tappable { objectName: "halfBtn"; name: "halfBtn"; controller: recorder
                       x: 150; width: 100; height: 100 }
        }
        Tappable {
            objectName: "leftBtn"; name: "leftBtn"; controller: recorder
            x: 40; y: 320; width: 160; height: 60
            Text { objectName: "textLeftButton"; anchors.centerIn: parent; text: "YES" }
        }
        TextInput {
            objectName: "textPhone"
            x: 40; y: 400; width: 300; height: 40
            validator: RestrictionValidator { pattern: "0-9" }
        }
    }
    Item {
        anchors.fill: parent
        visible: popupShown
        Tappable { objectName: "okBtn"; name: "popupOk"; controller: recorder
                   x: 40; y: 500; width: 100; height: 60 }
    }
}
)";

} // namespace

class TestDriver : public QObject
{
    Q_OBJECT

private slots:
    // number is shared: it holds a drag's or sleep's milliseconds, a picked row or a day.
    // timeoutMs is set only by the waits. What an action doesn't use stays empty or 0.
    void scriptsParse_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("timeoutMs");

        QTest::newRow("tap") << "tap orderBtn" << int(DriveStep::Tap) << "orderBtn"
                             << "" << 0 << 0;
        // Blanks after the action and at the end go, those inside the text stay.
        QTest::newRow("tap-text keeps blanks inside")
            << "tap-text   Contact us " << int(DriveStep::TapText) << ""
            << "Contact us" << 0 << 0;
        // The first word is the name and the rest is text, its double blank included.
        QTest::newRow("type") << "type textName Dewi  Lestari" << int(DriveStep::Type) << "textName"
                              << "Dewi  Lestari" << 0 << 0;
        QTest::newRow("drag") << "drag imageViewMc -250 0 300" << int(DriveStep::Drag)
                              << "imageViewMc"
                              << "" << 300 << 0;
        // Row 0 is a valid choice, so 0 doesn't stand for a missing number.
        QTest::newRow("pick") << "pick 0" << int(DriveStep::Pick) << ""
                              << "" << 0 << 0;
        QTest::newRow("day") << "day 31" << int(DriveStep::Day) << ""
                             << "" << 31 << 0;
        QTest::newRow("day from today") << "day +14" << int(DriveStep::Day) << ""
                                        << "" << 14 << 0;
        QTest::newRow("month") << "month prev" << int(DriveStep::Month) << "prev"
                               << "" << 0 << 0;
        QTest::newRow("wait takes 10 s unless told")
            << "wait main/other/contactUs" << int(DriveStep::Wait) << "main/other/contactUs"
            << "" << 0 << 10000;
        // Seconds may have a fraction: 2.5 becomes 2500 ms.
        QTest::newRow("wait in seconds")
            << "wait mainMenu 2.5" << int(DriveStep::Wait) << "mainMenu"
            << "" << 0 << 2500;
        QTest::newRow("wait-popup")
            << "wait-popup dialog 3" << int(DriveStep::WaitPopup) << "dialog"
            << "" << 0 << 3000;
        // No text is allowed here and means the control must read empty; type and absent refuse
        // it.
        QTest::newRow("expect an empty text")
            << "expect textError" << int(DriveStep::Expect) << "textError"
            << "" << 0 << 0;
        QTest::newRow("expect") << "expect textWelcome Welcome, Dewi" << int(DriveStep::Expect)
                                << "textWelcome"
                                << "Welcome, Dewi" << 0 << 0;
        QTest::newRow("shot") << "shot main-menu.v2" << int(DriveStep::Shot) << "main-menu.v2"
                              << "" << 0 << 0;
        QTest::newRow("sleep") << "sleep 250" << int(DriveStep::Sleep) << ""
                               << "" << 250 << 0;
        QTest::newRow("key") << "key Escape" << int(DriveStep::Key) << "Escape"
                             << "" << 0 << 0;
        QTest::newRow("absent") << "absent To pay IDR 0" << int(DriveStep::Absent) << ""
                                << "To pay IDR 0" << 0 << 0;
    }

    void scriptsParse()
    {
        QFETCH(QString, script);
        QFETCH(int, action);
        const DriveScript parsed = DriveScript::parse("# a comment\n\n   \n" + script + "\r\n");
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.steps.size(), 1);
        const DriveStep& step = parsed.steps.first();
        QCOMPARE(step.line, 4);
        QCOMPARE(int(step.action), action);
        QTEST(step.name, "name");
        QTEST(step.text, "text");
        QTEST(step.number, "number");
        QTEST(step.timeoutMs, "timeoutMs");
    }

    void aDayCountsFromTodayOnlyWithItsPlus()
    {
        // Both lines carry the number 3; only fromToday tells three days from now from the 3rd.
        const DriveScript parsed = DriveScript::parse("day +3\nday 3");
        QCOMPARE(parsed.steps.size(), 2);
        QVERIFY(parsed.steps[0].fromToday);
        QVERIFY(!parsed.steps[1].fromToday);
    }

    void dragDistanceIsRead()
    {
        const DriveScript parsed = DriveScript::parse("drag strip -12.5 40 0");
        // value(0) gives a default step if parsing failed, so the comparison fails where an index
        // would run past the end.
        QCOMPARE(parsed.steps.value(0).by, QPointF(-12.5, 40));
    }

    void parseErrorsNameTheLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown action") << "press okBtn"
                                        << "unknown action \"press\"";
        QTest::newRow("tap without a name") << "tap"
                                            << "tap wants one control name";
        QTest::newRow("tap with two names") << "tap okBtn backBtn"
                                            << "tap wants one control name";
        QTest::newRow("tap-text without text") << "tap-text"
                                               << "tap-text wants the text to tap";
        QTest::newRow("type without text") << "type textName"
                                           << "type wants NAME TEXT";
        QTest::newRow("drag short") << "drag imageViewMc -250 0"
                                    << "drag wants NAME DX DY MS";
        QTest::newRow("drag not a number") << "drag imageViewMc left 0 300"
                                           << "drag wants NAME DX DY MS";
        // A negative distance is fine, a negative duration isn't.
        QTest::newRow("drag negative time") << "drag imageViewMc 10 0 -5"
                                            << "drag wants NAME DX DY MS";
        QTest::newRow("pick below 0") << "pick -1"
                                      << "pick wants a row index from 0";
        QTest::newRow("day 0") << "day 0"
                               << "day wants a day of the month, 1 to 31";
        QTest::newRow("day 32") << "day 32"
                                << "day wants a day of the month, 1 to 31";
        // The plus may not be followed by a minus, which would count backwards from today.
        QTest::newRow("day before today") << "day +-1"
                                          << "day wants a day of the month, 1 to 31";
        QTest::newRow("month sideways") << "month later"
                                        << "month wants next or prev";
        QTest::newRow("wait without a path") << "wait"
                                             << "wait wants PATH [SECONDS]";
        QTest::newRow("wait no time") << "wait mainMenu 0"
                                      << "wait wants PATH [SECONDS]";
        QTest::newRow("wait forever") << "wait mainMenu inf"
                                      << "wait wants PATH [SECONDS]";
        QTest::newRow("wait-popup unknown") << "wait-popup toast"
                                            << "wait-popup: no popup kind \"toast\" (";
        QTest::newRow("expect without a name") << "expect"
                                               << "expect wants NAME and the text";
        // The name becomes a file in the screenshots directory, so a slash, a backslash or a step
        // to the parent is refused.
        QTest::newRow("shot into a parent") << "shot ../menu"
                                            << "shot: \"../menu\" is not a plain";
        QTest::newRow("shot into a folder") << "shot a/menu"
                                            << "shot: \"a/menu\" is not a plain";
        QTest::newRow("shot with a backslash") << "shot a\\menu"
                                               << "shot: \"a\\menu\" is not a plain";
        QTest::newRow("sleep in words") << "sleep long"
                                        << "sleep wants milliseconds";
        QTest::newRow("key unknown") << "key Enter"
                                     << "key wants Escape or Back";
        QTest::newRow("absent nothing") << "absent"
                                        << "absent wants the text";
    }

    void parseErrorsNameTheLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, error);
        const DriveScript parsed = DriveScript::parse("wait mainMenu\n# fine so far\n" + line);
        QVERIFY(parsed.steps.isEmpty());
        // Some expected errors are only the beginning of the message.
        QVERIFY2(parsed.error.startsWith("line 3: " + error), qPrintable(parsed.error));
    }

    void aTapLandsOnTheTopmostVisibleControl_data()
    {
        QTest::addColumn<bool>("popupShown");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("error");

        QTest::newRow("screen control") << false << "tap okBtn" << QStringList{"screenOk"} << "";
        // Both okBtn are visible now; the popup comes later in the scene, lies above and wins.
        QTest::newRow("popup layer first") << true << "tap okBtn" << QStringList{"popupOk"} << "";
        // The control spans x 150 to 250 and its window ends at 200, so a strip of 50 is left to
        // tap. The middle of the whole control is 200, right on the edge, so the tap has to aim at
        // the visible part.
        QTest::newRow("the shown half of a clipped control")
            << false << "tap halfBtn" << QStringList{"halfBtn"} << "";
        // The Text has no controller of its own; the press goes through to leftBtn.
        QTest::newRow("a caption taps the control under it")
            << false << "tap-text YES" << QStringList{"leftBtn"} << "";
        QTest::newRow("hidden control")
            << false << "tap okBtn\ntap hiddenBtn" << QStringList{"screenOk"}
            << "drive: line 2: no visible control named hiddenBtn";
        // It starts at 240, beyond the window's 200, so nothing of it shows although it isn't set
        // invisible.
        QTest::newRow("clipped out of view")
            << false << "tap clippedBtn" << QStringList{}
            << "drive: line 1: no visible control named clippedBtn";
        QTest::newRow("no such text")
            << false << "\ntap-text NO" << QStringList{} << "drive: line 2: no visible text \"NO\"";
    }

    void aTapLandsOnTheTopmostVisibleControl()
    {
        QFETCH(bool, popupShown);
        QFETCH(QString, script);
        QFETCH(QStringList, taps);
        QFETCH(QString, error);
        // Declared before the view, so it outlives the scene that refers to it.
        TapRecorder recorder;
        testing::ViewTest view;
        // Set before loading, since the scene's bindings look these names up as it loads.
        view.setContextProperty("recorder", &recorder);
        view.setContextProperty("popupShown", popupShown);
        QVERIFY(view.loadSource(fixture));
        const QString played = play(view, script);
        if (error.isEmpty())
            QCOMPARE(played, QString());
        else
            QVERIFY2(played.startsWith(error), qPrintable(played));
        // Checked after a failure as well: a refused tap must not have landed anywhere.
        QCOMPARE(recorder.taps, taps);
    }

    void typingGoesThroughTheFieldsRestriction()
    {
        TapRecorder recorder;
        testing::ViewTest view;
        view.setContextProperty("recorder", &recorder);
        view.setContextProperty("popupShown", false);
        QVERIFY(view.loadSource(fixture));
        // The letter, the dash and the blank are refused while the digits around them go in:
        // 08a12-3 4 becomes 081234.
        QCOMPARE(play(view, "type textPhone 08a12-3 4\nexpect textPhone 081234"), QString());
        // The view, and so the field, keeps its text between two scripts. A matching beginning
        // isn't enough.
        QCOMPARE(play(view, "expect textPhone 08"),
                 QString("drive: line 1: expected textPhone to read \"08\"; it reads \"081234\""));
    }

    void aPictureNeedsTheScreenshotsDirectory()
    {
        TapRecorder recorder;
        testing::ViewTest view;
        view.setContextProperty("recorder", &recorder);
        view.setContextProperty("popupShown", false);
        QVERIFY(view.loadSource(fixture));
        // play() gives the driver no directory.
        QCOMPARE(play(view, "shot menu"),
                 QString("drive: line 1: shot menu needs --screenshots DIR"));

        QTemporaryDir dir;
        testing::TestPlatform phone;
        Main root(phone.platform);
        // Driven by hand, as play() has no directory to pass. shots doesn't exist yet under the
        // temporary directory, and the picture must still arrive there.
        AppDriver drive(view.window(), root, dir.filePath("shots"));
        QVERIFY(drive.load("shot menu"));
        // Attached before start(), so the signal can't slip by.
        QSignalSpy finished(&drive, &AppDriver::finished);
        drive.start();
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toInt(), 0);
        QImage picture(dir.filePath("shots/menu.png"));
        // The scene's full size; a file that is missing or unreadable would load as a null image
        // of size 0 by 0.
        QCOMPARE(picture.size(), QSize(480, 800));
    }

private:
    // Plays the script against the view; returns the driver's error.
    static QString play(testing::ViewTest& view, const QString& script)
    {
        // Fresh for each script, whereas the view and what was typed or tapped in it belong to the
        // caller.
        testing::TestPlatform phone;
        Main root(phone.platform);
        AppDriver drive(view.window(), root);
        // A script that doesn't parse is reported the same way as one that fails while running.
        if (!drive.load(script))
            return drive.error();
        QSignalSpy finished(&drive, &AppDriver::finished);
        drive.start();
        if (!finished.wait(10000))
            return QStringLiteral("the script did not finish");
        const int code = finished.first().first().toInt();
        // The exit status must be 0 without an error and 1 with one. A mismatch comes back as
        // text, which fails the caller's comparison.
        if (code != (drive.error().isEmpty() ? 0 : 1))
            return QStringLiteral("exit status %1 with the error \"%2\"")
                .arg(code)
                .arg(drive.error());
        return drive.error();
    }
};

QTEST_MAIN(TestDriver)
#include "tst_driver.moc"
