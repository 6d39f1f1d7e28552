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
    explicit Host(platform::Clock& clock) : m_list(new ScrollContent(clock, this)) {}
    ScrollContent* list() const { return m_list; }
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

bool loadRows(testing::ViewTest& view, Host& host, int rows)
{
    view.setContextProperty(QStringLiteral("host"), &host);
    QByteArray source = rowsView;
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
        QTest::newRow("tall") << 20 << true;
        QTest::newRow("short") << 5 << false;
    }

    void viewportSitsWhereTheListSaysAndClipsTallContent()
    {
        QFETCH(int, rows);
        QFETCH(bool, clipped);
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, rows));
        QQuickItem* viewport = view.item(QStringLiteral("viewport"));
        QCOMPARE(viewport->position(), QPointF(0, 100));
        QCOMPARE(viewport->size(), QSizeF(480, 400));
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
        view.item(QStringLiteral("row5"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), 0.0);
        view.item(QStringLiteral("row6"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), -20.0);
        view.item(QStringLiteral("row19"))->forceActiveFocus(Qt::TabFocusReason);
        QCOMPARE(host.list()->offset(), -800.0);
        view.item(QStringLiteral("row2"))->forceActiveFocus(Qt::BacktabFocusReason);
        QCOMPARE(host.list()->offset(), -120.0);
    }

    void dragScrollsAndTapsNoRow()
    {
        platform::ManualClock clock;
        Host host(clock);
        testing::ViewTest view;
        ScrollList::init(*host.list(), QRectF(0, 100, 480, 400));
        QVERIFY(loadRows(view, host, 20));

        QQuickItem* pressedRow = view.item(QStringLiteral("row5"));
        view.press(QPointF(240, 430));
        QVERIFY(pressedRow->property("pressed").toBool());
        for (int y = 410; y >= 230; y -= 20)
            view.move(QPointF(240, y));
        // The scroll took the finger: the row no longer looks pressed.
        QVERIFY(!pressedRow->property("pressed").toBool());
        view.release(QPointF(240, 230));
        QCOMPARE(host.list()->offset(), -200.0);
        QCOMPARE(view.item(QStringLiteral("rows"))->y(), -200.0);
        QCoreApplication::processEvents();
        QCOMPARE(host.taps, QStringList());

        // A row that came into view is tapped where it is drawn now.
        view.tap(QStringLiteral("row8"));
        QTRY_COMPARE(host.taps, QStringList{QStringLiteral("row8")});
        QCOMPARE(view.centreOf(QStringLiteral("row8")).y(), 100 - 200 + 8 * 60 + 30.0);
    }

    void wheelScrollsWithinTheRange_data()
    {
        QTest::addColumn<int>("notches");
        QTest::addColumn<double>("offset");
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
        QWheelEvent wheel(at, view.window().mapToGlobal(at.toPoint()), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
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
};

QTEST_MAIN(TestScrollListView)
#include "tst_scrolllist_view.moc"
