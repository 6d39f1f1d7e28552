/*
 * Tests the ViewTest fixture itself, by giving it small QML sources that load cleanly, warn or do
 * not parse. The fixture fails the running test on a warning that was not allowed, so the tests
 * that provoke one announce it with QEXPECT_FAIL just before the provoking step, and use
 * VERIFY_VIEWTEST_FAILED to catch a fixture that stayed silent. The rest covers what a view is
 * given before it loads and what can be read from it afterwards.
 */
#include "ViewTest.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

using testing::ViewTest;

// Follows a QEXPECT_FAIL: if ViewTest failed the test, that failure was the
// expected one and this check passes; if ViewTest let the fault through, this
// passing check is an unexpected pass, which fails the test.
#define VERIFY_VIEWTEST_FAILED() QVERIFY2(true, "ViewTest did not fail the test")

namespace {

// Reads a property of an object that is not there once `broken` is set.
const QByteArray warnsWhenBroken = R"(
import QtQuick
Rectangle {
    property bool broken: false
    property var thing: broken ? undefined : ({ size: 10 })
    color: "#336699"
    width: thing.size
}
)";

} // namespace

class TestViewTest : public QObject
{
    Q_OBJECT
private slots:
    void aWarningWhileLoadingFailsTheTest()
    {
        ViewTest view;
        // Has to precede the load, because the failure is raised inside it; Continue lets the
        // checks below still run.
        QEXPECT_FAIL("", "the view warns while loading, on purpose", Continue);
        view.loadSource(R"(
            import QtQuick
            Item { width: missing.width }
        )");
        VERIFY_VIEWTEST_FAILED();
        QCOMPARE(view.warnings().size(), 1);
        QVERIFY(view.warnings().first().contains("missing"));
    }

    void aWarningWhileInUseFailsTheTest()
    {
        ViewTest view;
        // Loads with `thing` set, so the width is 10 and nothing warns. The expected failure is
        // announced only afterwards, so a warning during the load would count as a real one.
        QVERIFY(view.loadSource(warnsWhenBroken));
        QVERIFY(view.warnings().isEmpty());
        QEXPECT_FAIL("", "the binding warns once broken, on purpose", Continue);
        // Setting the property re-evaluates the bindings within this call: `thing` becomes
        // undefined and reading its size warns at once.
        view.root()->setProperty("broken", true);
        VERIFY_VIEWTEST_FAILED();
        QCOMPARE(view.warnings().size(), 1);
        QVERIFY(view.warnings().first().contains("size"));
    }

    void anAllowedWarningIsOnlyRecorded()
    {
        ViewTest view;
        // No failure is expected here, so the test passes only if the fixture lets the matching
        // warning go; it is still counted in warnings().
        view.allowWarning(QRegularExpression("Cannot read property 'size'"));
        QVERIFY(view.loadSource(warnsWhenBroken));
        view.root()->setProperty("broken", true);
        QCOMPARE(view.warnings().size(), 1);
    }

    void aViewThatDoesNotLoadFailsTheTest()
    {
        ViewTest view;
        QEXPECT_FAIL("", "the view has a syntax error, on purpose", Continue);
        const bool loaded = view.loadSource("import QtQuick\nItem { width: }");
        VERIFY_VIEWTEST_FAILED();
        QVERIFY(!loaded);
        QVERIFY(!view.root());
    }

    void theAppModuleIsImportable()
    {
        ViewTest view;
        QVERIFY(view.loadSource(R"(
            import QtQuick
            import Vantora
            Item { Tappable { objectName: "btn"; name: "btn"; width: 10; height: 10 } }
        )"));
        // Asks for the C++ class behind the QML type, so a plain item of the same name would not
        // do.
        QVERIFY(view.item("btn")->inherits("platform::Tappable"));
    }

    void contextAndInitialPropertiesReachTheView()
    {
        ViewTest view;
        // Both are set before loading: a required property must have its value when the object is
        // created. The two routes add up to 40 + 2 = 42.
        view.setContextProperty("fromContext", QVariant(40));
        view.setInitialProperties({{"fromCaller", 2}});
        QVERIFY(view.loadSource(R"(
            import QtQuick
            Item {
                required property int fromCaller
                Item { objectName: "box"; width: fromContext + parent.fromCaller }
            }
        )"));
        QCOMPARE(view.item("box")->width(), 42.0);
    }

    void screenshotsShowTheViewAndLandInTheFolderAsked()
    {
        QTemporaryDir folder;
        // The subfolder "shots" does not exist yet, so saving has to create it.
        qputenv("VANTORA_SCREENSHOTS", folder.filePath("shots").toLocal8Bit());
        ViewTest view(QSize(200, 300));
        QVERIFY(view.loadSource(R"(
            import QtQuick
            Rectangle {
                color: "white"
                Rectangle { x: 100; y: 0; width: 100; height: 300; color: "#336699" }
            }
        )"));
        const QString path = view.saveScreenshot("split");
        // Cleared as soon as the picture is saved, so that later tests do not inherit a path into
        // a temporary folder.
        qunsetenv("VANTORA_SCREENSHOTS");
        QCOMPARE(path, folder.filePath("shots/split.png"));
        const QImage shot(path);
        QCOMPARE(shot.size(), QSize(200, 300));
        // The colours meet at x = 100; sampling at 50 and 150 stays clear of any blending at that
        // edge.
        QCOMPARE(shot.pixelColor(50, 150), QColor("white"));
        QCOMPARE(shot.pixelColor(150, 150), QColor("#336699"));
    }
};

QTEST_MAIN(TestViewTest)
#include "tst_platform_viewtest.moc"
