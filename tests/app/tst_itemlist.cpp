/*
 * Opens the item picker through its popup host and checks its layout, marked row, answers and
 * scrolling. Each test builds its own Fixture, opens a list, taps controls by name, then reads the
 * host's state and the recorded picks. Time moves only when a test advances the fixture's clock.
 * The active scroller is static state of ScrollList and outlives a fixture, so it is torn down
 * after every test.
 */
#include "mobile/popup/ItemList.h"
#include "mobile/popup/MainPopup.h"
#include "platform/Clock.h"
#include "platform/RowModel.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QtTest>

using mobile::popup::ItemList;
using mobile::popup::MainPopup;
using utils::ScrollList;

namespace {

struct Pick
{
    int index = -1;
    QString label;
    QVariant value;
};

// Gives each entry a value that differs from its label, so the two can't be mistaken for each
// other.
ItemList::DataList entries(const QStringList& labels)
{
    ItemList::DataList list;
    for (const QString& label : labels)
        list.append({label, QStringLiteral("value of ") + label});
    return list;
}

ItemList::DataList manyEntries(int count)
{
    QStringList labels;
    // Labels count from 1 while rows count from 0: row 0 is "Pool 1" and row 500 is "Pool 501".
    for (int i = 0; i < count; ++i)
        labels << QStringLiteral("Pool %1").arg(i + 1);
    return entries(labels);
}

// A popup host on a 480 x 800 screen that records what the picker answers.
struct Fixture
{
    Fixture() { host.place(480, 800, 1); }
    void open(const QString& header, const QString& current, const ItemList::DataList& data)
    {
        // The callback keeps a pointer to this fixture, so a Fixture must stay where it was built
        // while its picker can still answer.
        host.showItemList(header, current, data,
                          [this](int index, const QString& label, const QVariant& value) {
                              picks.append({index, label, value});
                          });
    }
    // Valid only after open(), since it dereferences the host's current picker. Opening again
    // yields another object, so a reference taken earlier doesn't follow.
    ItemList& list() { return *host.itemList(); }
    // Reads one state per listed row, in order: 2 for the marked row and 1 for the others. A row
    // without that field would read as 0 and fail the comparison.
    QList<int> marks()
    {
        QList<int> states;
        for (int i = 0; i < list().rows()->count(); ++i)
            states << list().rows()->value(i, QStringLiteral("selectedMc")).toInt();
        return states;
    }

    // Must stay above the host: members are built in declaration order, and the host is
    // constructed with this clock.
    platform::ManualClock clock;
    MainPopup host{clock};
    QList<Pick> picks;
};

} // namespace

class TestItemList : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so no row inherits the
    // active scroller of the one before.
    void cleanup() { ScrollList::destroy(); }

    void headerShowsOnlyWithText_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<double>("listTop");
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("given") << QStringLiteral("Departure city") << true << 80.0;
    }

    void headerShowsOnlyWithText()
    {
        QFETCH(QString, header);
        QFETCH(bool, visible);
        QFETCH(double, listTop);
        Fixture f;
        f.open(header, QString(), entries({"Jakarta", "Bandung"}));
        QCOMPARE(f.host.state(), QStringLiteral("itemList"));
        QCOMPARE(f.list().headerVisible(), visible);
        QCOMPARE(f.list().textHeader(), header);
        QCOMPARE(f.list().contentMc()->viewport().top(), listTop);
        // The rows begin right below the header, so the same two rows end 80 units lower when a
        // header is given.
        QCOMPARE(f.list().menuBottomY(), listTop + 2 * ItemList::ROW_HEIGHT);
    }

    void currentLabelMarksTheFirstEqualRowOnly_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QList<int>>("marks");
        QTest::newRow("matches none") << "Surabaya" << QList<int>{1, 1, 1};
        // Rows 0 and 2 are both "Jakarta"; only the first may be marked, so that at most one row
        // looks chosen.
        QTest::newRow("matches two") << "Jakarta" << QList<int>{2, 1, 1};
        QTest::newRow("matches one") << "Bandung" << QList<int>{1, 2, 1};
        QTest::newRow("empty") << "" << QList<int>{1, 1, 1};
    }

    void currentLabelMarksTheFirstEqualRowOnly()
    {
        QFETCH(QString, current);
        QFETCH(QList<int>, marks);
        Fixture f;
        f.open(QStringLiteral("Departure city"), current,
               entries({"Jakarta", "Bandung", "Jakarta"}));
        QCOMPARE(f.marks(), marks);
    }

    void pickAnswersIndexLabelAndValue_data()
    {
        QTest::addColumn<QVariantList>("first");
        QTest::addColumn<QVariantList>("second");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QVariant>("value");
        // An entry may consist of a label alone; the answer then carries an invalid QVariant, not
        // a copy of the label.
        QTest::newRow("labels only, second")
            << QVariantList{"1"} << QVariantList{"2"} << 1 << "2" << QVariant();
        QTest::newRow("number value") << QVariantList{"Jakarta", 12} << QVariantList{"Bandung", 7}
                                      << 0 << "Jakarta" << QVariant(12);
        QTest::newRow("map value") << QVariantList{"Pool A", QVariantMap{{"id", "P1"}}}
                                   << QVariantList{"Pool B", QVariantMap{{"id", "P2"}}} << 1
                                   << "Pool B" << QVariant(QVariantMap{{"id", "P2"}});
    }

    void pickAnswersIndexLabelAndValue()
    {
        QFETCH(QVariantList, first);
        QFETCH(QVariantList, second);
        QFETCH(int, row);
        QFETCH(QString, label);
        QFETCH(QVariant, value);
        Fixture f;
        f.open(QString(), QStringLiteral("1"), {first, second});
        // The picker is tapped again after it has closed. Its deletion is deferred to the event
        // loop, which doesn't run in between, so the pointer still holds.
        QPointer<ItemList> list = &f.list();
        list->tap(ItemList::rowName(row));
        QCOMPARE(f.host.state(), QStringLiteral("blank"));
        QCOMPARE(f.picks.size(), 1);
        QCOMPARE(f.picks[0].index, row);
        QCOMPARE(f.picks[0].label, label);
        // Checked on its own so that a missing value is told apart from one that is present.
        QCOMPARE(f.picks[0].value.isValid(), value.isValid());
        QCOMPARE(f.picks[0].value, value);
        list->tap(ItemList::rowName(0)); // closed: no second answer
        QCOMPARE(f.picks.size(), 1);
    }

    void cancelAnswersNothing()
    {
        Fixture f;
        f.open(QStringLiteral("Passengers"), QStringLiteral("1"), {{"1"}, {"2"}});
        ItemList& list = f.list();
        list.tap(QStringLiteral("textHeader")); // not a control: nothing
        QCOMPARE(f.host.state(), QStringLiteral("itemList"));
        list.tap(QStringLiteral("cancelBtn"));
        QCOMPARE(f.host.state(), QStringLiteral("blank"));
        // A closed picker must ignore its rows as well, or a cancel could still be followed by an
        // answer.
        list.tap(ItemList::rowName(1));
        QVERIFY(f.picks.isEmpty());
    }

    void unknownRowsAreIgnored_data()
    {
        QTest::addColumn<QString>("name");
        // With two entries the valid rows are 0 and 1, so 2 is the first index past the end.
        QTest::newRow("past the end") << "itemRow2";
        QTest::newRow("negative") << "itemRow-1";
        // A failed QString::toInt() returns 0, so a name without a usable number must be rejected
        // explicitly or it would pick the first row.
        QTest::newRow("no number") << "itemRow";
        QTest::newRow("not a number") << "itemRowx";
    }

    void unknownRowsAreIgnored()
    {
        QFETCH(QString, name);
        Fixture f;
        f.open(QString(), QString(), {{"1"}, {"2"}});
        f.list().tap(name);
        QCOMPARE(f.host.state(), QStringLiteral("itemList"));
        QVERIFY(f.picks.isEmpty());
    }

    void shortListIsCentredAndDoesNotScroll()
    {
        Fixture f;
        f.open(QStringLiteral("Route"), QString(), entries({"A", "B", "C"}));
        const ItemList& list = f.list();
        // Header, three rows of 60 and the bottom bar: 260 units plus the bar, well within the 800
        // of the screen.
        const double height = 80 + 3 * 60 + ItemList::BOTTOM_HEIGHT;
        QCOMPARE(list.pickerHeight(), height);
        QCOMPARE(list.pickerY(), (800 - height) / 2);
        QCOMPARE(list.bgContentHeight(), 3 * 60.0);
        // A list that fits doesn't take over scrolling, so whatever scrolled before keeps doing
        // so.
        QVERIFY(ScrollList::active() != list.contentMc());
        QVERIFY(!list.contentMc()->isClipped());
    }

    // On a 480 x 1920 display shown 1080 wide, the screen is 853 units tall.
    void tallListScrollsAndKeepsItsBarOnScreen_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("480 x 800") << 480.0 << 800.0;
        QTest::newRow("1080 x 1920") << 1080.0 << 1920.0;
    }

    void tallListScrollsAndKeepsItsBarOnScreen()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        Fixture f;
        f.host.place(width, height, width / 480);
        // Layout is in units of a 480-wide screen: 1080 / 480 is a scale of 2.25, and 1920 / 2.25
        // is about 853.3.
        const double screen = height / (width / 480);
        f.open(QStringLiteral("Departure location"), QString(), manyEntries(30));
        const ItemList& list = f.list();
        // Thirty rows need 1800 units, more than either screen has, so the picker is capped with
        // 100 units free above and below. At 800 units it spans 100 to 700.
        QCOMPARE(list.pickerY(), 100.0);
        QCOMPARE(list.pickerY() + list.menuBottomY() + ItemList::BOTTOM_HEIGHT, screen - 100);
        QCOMPARE(list.bgContentHeight(), list.menuBottomY() - 80);

        utils::ScrollContent& rows = *list.contentMc();
        QCOMPARE(ScrollList::active(), &rows);
        QVERIFY(rows.isClipped());
        QCOMPARE(rows.viewport(), QRectF(0, 80, ItemList::WIDTH, list.bgContentHeight()));
        // Presses inside the viewport and drags 200 units upwards within 100 ms. Scrolling down
        // makes the offset negative.
        QVERIFY(ScrollList::press(rows, QPointF(200, 300)));
        f.clock.advance(100);
        ScrollList::move(QPointF(200, 100));
        ScrollList::release();
        // Long enough for movement after the release to run out, so the checks see where the rows
        // rest: clearly scrolled, but not beyond the end of the content.
        f.clock.advance(11000);
        QVERIFY(rows.offset() < -150);
        QVERIFY(rows.offset() >= -rows.yOverlap());
    }

    // More entries than anyone scrolls through: the first ones are listed,
    // a line says so, and the rows scroll down to that line.
    void aLongListStopsAtItsLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("line");
        QTest::newRow("at the limit") << 500 << 500 << QString();
        // 500 and 501 are the two sides of the limit: exactly 500 entries are all listed and need
        // no line.
        QTest::newRow("one over") << 501 << 500 << QStringLiteral("Showing the first 500 entries");
        QTest::newRow("far over") << 100000 << 500
                                  << QStringLiteral("Showing the first 500 entries");
    }

    void aLongListStopsAtItsLimit()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(QString, line);
        Fixture f;
        // "Pool 501" is row 500, the first one cut off. With 500 entries it doesn't exist at all,
        // so no row is marked in either case.
        f.open(QString(), QStringLiteral("Pool 501"), manyEntries(count));
        const ItemList& list = f.list();
        QCOMPARE(list.rows()->count(), rows);
        QCOMPARE(list.textListCut(), line);
        // The entry past the limit is nowhere to be marked.
        QCOMPARE(list.markedRow(), -1);
        // The line takes the height of one row and counts as content, otherwise it couldn't be
        // scrolled into view: 501 lines when cut, 500 when not.
        const double lines = rows + (line.isEmpty() ? 0 : 1);
        QCOMPARE(list.contentMc()->contentHeight(), lines * ItemList::ROW_HEIGHT);
    }

    // The screen below stops scrolling while a long list is open and
    // scrolls again once it is gone, picked or cancelled.
    void longListLendsTheScrollingBack_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("pick") << "itemRow3";
        QTest::newRow("cancel") << "cancelBtn";
    }

    void longListLendsTheScrollingBack()
    {
        QFETCH(QString, close);
        Fixture f;
        // Declared after the fixture because it uses the fixture's clock, and so is destroyed
        // before it.
        utils::ScrollContent screen(f.clock);
        ScrollList::init(screen, QRectF(0, 0, 480, 700));
        // Content of 1200 in a 700-high viewport can scroll, so a refused press below is due to
        // the open list and not to a lack of overflow.
        screen.setContentHeight(1200);
        f.open(QStringLiteral("Route"), QString(), manyEntries(30));
        QVERIFY(!screen.isActive());
        QVERIFY(!ScrollList::press(screen, QPointF(200, 300)));
        f.list().tap(close);
        QCOMPARE(ScrollList::active(), &screen);
        QVERIFY(ScrollList::press(screen, QPointF(200, 300)));
    }

    void eachOpeningStartsAfresh()
    {
        Fixture f;
        f.open(QString(), QStringLiteral("B"), entries({"A", "B"}));
        // Tracks the first picker without owning it, and turns null once that object is deleted.
        QPointer<ItemList> first = &f.list();
        f.list().tap(ItemList::rowName(0));
        f.open(QString(), QStringLiteral("B"), entries({"A", "B", "C"}));
        QVERIFY(&f.list() != first.data());
        // "A" was picked before, yet "B" is marked: the mark comes from the label passed in, not
        // from the last pick. The extra parentheses keep the macro from splitting the list at its
        // commas.
        QCOMPARE(f.marks(), (QList<int>{1, 2, 1}));
        // Deferred deletions wait for an event loop, and none runs here, so they are delivered by
        // hand. Only then can the closed picker be seen to be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
    }
};

QTEST_GUILESS_MAIN(TestItemList)
#include "tst_itemlist.moc"
