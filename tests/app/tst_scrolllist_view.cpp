/*
 * Runs the scrolling through real QML: rows in a ScrollViewport, driven by window events and keys,
 * while the tests read the position back from the list. Height goes from the QML content to the
 * list, and the list's position goes back to the content. Each test calls ScrollList::init()
 * before it loads the view, so the viewport finds its place on loading. Host is the context object
 * that ties both sides together: it hands the list to QML and collects the names of the tapped
 * rows. Flings move with the manual clock, while taps may need a turn of the event loop.
 */
#include "ViewTest.h"
#include "platform/Clock.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QQuickItem>
#include <QtTest>

using utils::ScrollContent;
using utils::ScrollList;

namespace {

// What the rows' taps reach, and the list the view scrolls.
class Host : public QObject
{
    Q_OBJECT
    Q_PROPERTY(utils::ScrollContent* list READ list CONSTANT)
public:
    // The list is made with the host as its parent and goes with it. The pointer stays the same
    // for the host's whole life, which is why the property can be CONSTANT.
    explicit Host(platform::Clock& clock) : m_list(new ScrollContent(clock, this)) {}
    ScrollContent* list() const { return m_list; }
    // Called from QML by a Tappable that has this host as its controller, with the Tappable's own
    // name.
    Q_INVOKABLE void tap(const QString& name) { taps << name; }
    QStringList taps;

private:
    ScrollContent* m_list;
};

// 20 rows of 60 units in a window 100 units from the top.
const QByteArray rowsView = R"(
import QtQuick
import Vantora
Item {
    ScrollViewport {
        objectName: "viewport"
        list: host.list
        content: rows
        Column {
            id: rows
            objectName: "rows"
            width: 480
            Repeater {
                model: host.rowCount
                Tappable {
                    required property int index
                    objectName: "row" + index
                    name: "row" + index
                    controller: host
                    width: 480; height: 60
                }
            }
        }
    }
}
)";

// The same rows in a ListView that the list drives: 10 above the first row
// and 20 under the last.
const QByteArray listViewRows = R"(
import QtQuick
import Vantora
Item {
    ScrollViewport {
        objectName: "viewport"
        list: host.list
        content: rows
        ListView {
            id: rows
            objectName: "rows"
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            topMargin: 10
            bottomMargin: 20
            model: host.rowCount
            delegate: Tappable {
                required property int index
                objectName: "row" + index
                name: "row" + index
                controller: host
                width: 480; height: 60
            }
        }
    }
}
)";

// Rows in a ListView between two controls, the list taller than its
// viewport; every third row closed (disabled).
const QByteArray tabbedRows = R"(
import QtQuick
import Vantora
Item {
    Tappable {
        objectName: "above"; name: "above"; controller: host
        width: 480; height: 60
    }
    ScrollViewport {
        objectName: "viewport"
        list: host.list
        content: rows
        ListView {
            id: rows
            objectName: "rows"
            interactive: false
            reuseItems: true
            cacheBuffer: 0
            keyNavigationEnabled: false
            topMargin: 10
            bottomMargin: 20
            spacing: 8
            model: host.rowCount
            delegate: Rectangle {
                required property int index
                width: 480; height: 60
                Tappable {
                    objectName: "row" + parent.index
                    name: "row" + parent.index
                    controller: host
                    enabled: parent.index % 3 !== 2
                    anchors.fill: parent
                }
            }
        }
    }
    Tappable {
        objectName: "below"; name: "below"; controller: host
        y: 540; width: 480; height: 60
    }
}
)";

// The rows of that name the view has made.
int rowsMade(QQuickItem* scope)
{
    // Walks the whole tree, because a ListView keeps its rows under an inner content item and not
    // directly beneath itself. The container is called "rows" and so begins with "row" too; it has
    // to be left out of the count.
    int made = 0;
    for (QQuickItem* child : scope->childItems()) {
        if (child->isVisible() && child->objectName().startsWith(QLatin1String("row")) &&
            child->objectName() != QLatin1String("rows"))
            ++made;
        made += rowsMade(child);
    }
    return made;
}

bool loadRows(testing::ViewTest& view, Host& host, int rows, const QByteArray& qml = rowsView)
{
    // The context property has to be there before the source loads, or the bindings to `host`
    // would find nothing.
    view.setContextProperty(QStringLiteral("host"), &host);
    QByteArray source = qml;
    // Host has no rowCount: the words are a placeholder in the QML text, replaced by a number in a
    // copy, so the shared source stays as it is for the next test.
    source.replace("host.rowCount", QByteArray::number(rows));
    return view.loadSource(source);
}

} // namespace

class TestScrollListView : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ScrollList::destroy(); }

    void viewportSitsWhereTheListSaysAndClipsTallContent_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("clipped");
        // 20 rows make 1200 units, more than the 400 of the viewport; 5 rows make 300 and fit.
        QTest::newRow("tall") << 20 << true;
        QTest::newRow("short") << 5 << false;
    }

    void viewportSitsWhereTheListSaysAndClipsTallContent()
    {
        QFETCH(int, rows);
        QFETCH(bool, clipped);
        // Clock, host and view are declared in this order in each test. They are destroyed in
        // reverse, so the view goes while the host and the clock it uses still exist.
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, rows));
        QQuickItem* viewport = view.item(QStringLiteral("viewport"));
        QCOMPARE(viewport->position(), QPointF(0, 100));
        QCOMPARE(viewport->size(), QSizeF(480, 400));
        // No test here sets the height by hand: this value has come from the laid-out Column.
        QCOMPARE(host.list()->contentHeight(), rows * 60.0);
        QCOMPARE(viewport->clip(), clipped);
    }

    // Tab onto a row below the fold brings it up whole, and back up again.
    void aRowTakingTheFocusScrollsIntoView()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 20));
        // Row 5 covers 300 to 360 of the content and is in sight already. Row 6 ends at 420, 20
        // below the fold, so the list moves by just those 20. Row 19 ends at 1200, which needs
        // 1200 - 400 = 800.
        view.item(QStringLiteral("row5"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), 0.0);
        view.item(QStringLiteral("row6"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), -20.0);
        view.item(QStringLiteral("row19"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), -800.0);
        // Going up, the row's top is brought to the viewport's top: row 2 begins at 2 * 60 = 120.
        view.item(QStringLiteral("row2"))->forceActiveFocus(Qt::BacktabFocusReason);
        QCOMPARE(host.list()->offset(), -120.0);
    }

    // Tab walks every open row, also those the view had not made, each
    // brought into view; Shift+Tab walks them back; then on to what lies
    // beyond the list.
    void tabAndShiftTabReachEveryRowOfAListView()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 30, tabbedRows));
        // Renders one frame, so that the ListView has laid out its first rows before the keys
        // arrive.
        view.grab();
        QQuickWindow& window = view.window();
        QQuickItem* viewport = view.item(QStringLiteral("viewport"));
        // The closed rows 2, 5, 8 and so on are disabled and must be passed over, which leaves 20
        // of the 30.
        QStringList open;
        for (int i = 0; i < 30; ++i)
            if (i % 3 != 2)
                open << QStringLiteral("row%1").arg(i);
        // Measured in the viewport's own coordinates, with half a unit to spare for rounding.
        const auto inSight = [&](QQuickItem* item) {
            const QRectF box = viewport->mapRectFromItem(item, item->boundingRect());
            return box.top() >= -0.5 && box.bottom() <= viewport->height() + 0.5;
        };
        view.item(QStringLiteral("above"))->forceActiveFocus(Qt::TabFocusReason);
        QStringList reached;
        for (int i = 0; i < open.size(); ++i) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem* focused = window.activeFocusItem();
            QVERIFY(focused);
            reached << focused->objectName();
            QVERIFY2(inSight(focused), qPrintable(focused->objectName()));
        }
        QCOMPARE(reached, open);
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(window.activeFocusItem()->objectName(), QStringLiteral("below"));

        // Back from "below" onto the last open row. The loop therefore checks first and presses
        // afterwards, and its last key press moves the focus on to "above".
        QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
        reached.clear();
        for (int i = 0; i < open.size(); ++i) {
            QQuickItem* focused = window.activeFocusItem();
            // Prepended, so the rows visited from last to first can be compared with the same list
            // as on the way down.
            reached.prepend(focused->objectName());
            QVERIFY2(inSight(focused), qPrintable(focused->objectName()));
            // Shift+Tab can arrive as Key_Tab with the shift modifier or as Key_Backtab; this test
            // sends both forms.
            QTest::keyClick(&window, Qt::Key_Backtab);
        }
        QCOMPARE(reached, open);
        // Row 0 lies 10 units down, under the top margin. Offset 0 means that the list went back
        // past the row to its real top, margin included.
        QCOMPARE(host.list()->offset(), 0.0);
        QCOMPARE(window.activeFocusItem()->objectName(), QStringLiteral("above"));
    }

    void dragScrollsAndTapsNoRow()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 20));

        QQuickItem* pressedRow = view.item(QStringLiteral("row5"));
        // Row 5 is drawn from 100 + 300 = 400 to 460, so this is its centre.
        view.press(QPointF(240, 430));
        QVERIFY(pressedRow->property("pressed").toBool());
        for (int y = 410; y >= 230; y -= 20)
            view.move(QPointF(240, y));
        // The scroll took the finger: the row no longer looks pressed.
        QVERIFY(!pressedRow->property("pressed").toBool());
        view.release(QPointF(240, 230));
        // The finger went from 430 to 230 and all of it counts: no distance is lost to telling a
        // drag from a tap. The clock stands still throughout, so the release adds no fling.
        QCOMPARE(host.list()->offset(), -200.0);
        QCOMPARE(view.item(QStringLiteral("rows"))->y(), -200.0);
        // Gives a tap that was queued by mistake the chance to arrive before the list of taps is
        // found empty.
        QCoreApplication::processEvents();
        QCOMPARE(host.taps, QStringList());

        // A row that came into view is tapped where it is drawn now.
        view.tap(QStringLiteral("row8"));
        // Retried, since the tap may reach the host only after a turn of the event loop.
        QTRY_COMPARE(host.taps, QStringList{QStringLiteral("row8")});
        QCOMPARE(view.centreOf(QStringLiteral("row8")).y(), 100 - 200 + 8 * 60 + 30.0);
    }

    void wheelScrollsWithinTheRange_data()
    {
        QTest::addColumn<int>("notches");
        QTest::addColumn<double>("offset");
        // One notch scrolls 60 units, so two make 120. Forty would make 2400, but the range ends
        // at 1200 - 400 = 800.
        QTest::newRow("two down") << -2 << -120.0;
        QTest::newRow("far down stops at the end") << -40 << -800.0;
        QTest::newRow("up from the top stays") << 3 << 0.0;
    }

    void wheelScrollsWithinTheRange()
    {
        QFETCH(int, notches);
        QFETCH(double, offset);
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 20));
        const QPointF at(240, 300);
        // An angle delta of 120 is one notch of a usual wheel. The pixel delta is left empty, so
        // the angle has to do the scrolling.
        QWheelEvent wheel(at, view.window().mapToGlobal(at.toPoint()), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        // Sent, not posted: it is handled before the call returns, so the offset can be compared
        // at once, and the event may live on the stack.
        QCoreApplication::sendEvent(&view.window(), &wheel);
        QCOMPARE(host.list()->offset(), offset);
    }

    // A press that ends where it began is a tap, even on a scrolling list.
    void stillFingerTapsTheRow()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 20));
        view.tap(QStringLiteral("row2"));
        QTRY_COMPARE(host.taps, QStringList{QStringLiteral("row2")});
        QCOMPARE(host.list()->offset(), 0.0);
    }

    // A view that makes its own rows: the list takes its height with its
    // margins, moves it by its contentY, and only the rows in sight exist,
    // down to the end stop.
    void aListViewScrollsAsTheListSays()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 1000, listViewRows));
        QQuickItem* rows = view.item(QStringLiteral("rows"));
        // The ListView is as large as the viewport and not as its content; that is what lets it
        // make just the rows in sight.
        QCOMPARE(rows->size(), QSizeF(480, 400));
        QCOMPARE(host.list()->contentHeight(), 10 + 1000 * 60.0 + 20);
        QVERIFY(view.item(QStringLiteral("viewport"))->clip());
        view.grab();
        // 400 units of 60-unit rows: eight in sight, and at most one more
        // that the view keeps at an edge.
        QVERIFY2(rowsMade(rows) <= 9, qPrintable(QString::number(rowsMade(rows))));

        view.press(QPointF(240, 430));
        for (int y = 410; y >= 230; y -= 20)
            view.move(QPointF(240, y));
        view.release(QPointF(240, 230));
        QCOMPARE(host.list()->offset(), -200.0);
        // A ListView with a top margin of 10 rests at contentY -10, so a list offset of -200
        // becomes 190.
        QCOMPARE(rows->property("contentY").toDouble(), -10 + 200.0);
        view.tap(QStringLiteral("row8"));
        QTRY_COMPARE(host.taps, QStringList{QStringLiteral("row8")});
        QCOMPARE(view.centreOf(QStringLiteral("row8")).y(), 100 + 10 - 200 + 8 * 60 + 30.0);

        // Past the end, a quick flick rests at the end stop with the last
        // row above the bottom margin.
        host.list()->setY(host.list()->fullyDown() + 100);
        view.press(QPointF(240, 450));
        clock.advance(20);
        view.move(QPointF(240, 250));
        clock.advance(20);
        view.release(QPointF(240, 250));
        // One jump beyond the longest possible fling, so the content is at rest whatever speed it
        // was thrown with.
        clock.advance(ScrollList::MAX_FLING_MS + 1000);
        // The ListView makes the rows of its new place during this frame; without it the last row
        // might not exist yet.
        view.grab();
        QCOMPARE(view.centreOf(QStringLiteral("row999")).y(), 100 + 400 - 20 - 30.0);
        // Counted again at the far end, as rows left behind on the way must not pile up.
        QVERIFY2(rowsMade(rows) <= 9, qPrintable(QString::number(rowsMade(rows))));
    }
};

QTEST_MAIN(TestScrollListView)
#include "tst_scrolllist_view.moc"
