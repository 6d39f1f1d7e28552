/*
 * Loads the shell's QML on a fake platform, opens dialogs and pickers through MainPopup, and taps
 * or drags the items found by name. What the user chose comes back through the callback given at
 * opening, and the popup must then be in its "blank" state with no QML warnings. Most tests run at
 * a small and a large window size, because they compare positions on screen as well as answers.
 * The platform, Main and the view are built in that order and released in reverse, since each uses
 * the one before it.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QQuickItem>
#include <QtTest>

using mobile::popup::ItemList;
using mobile::popup::MainPopup;
using testing::ViewTest;

namespace {

// Ids start at 1 while rows start at 0, so an index in an answer cannot be mistaken for an id.
// There are 18 names; a longer list would repeat them.
ItemList::DataList cities(int count)
{
    static const QStringList names{
        "Jakarta",    "Bandung",    "Bogor",    "Cirebon",     "Semarang", "Tegal",
        "Purwokerto", "Yogyakarta", "Solo",     "Madiun",      "Kediri",   "Malang",
        "Surabaya",   "Sidoarjo",   "Pasuruan", "Probolinggo", "Jember",   "Banyuwangi"};
    ItemList::DataList list;
    for (int i = 0; i < count; ++i)
        list.append({names[i % names.size()], i + 1});
    return list;
}

// Scene coordinates make items with different parents comparable, which the position checks rely
// on.
double bottomOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(0, item->height())).y();
}

double topOf(QQuickItem* item)
{
    return item->mapToScene(QPointF(0, 0)).y();
}

} // namespace

// The pickers in the real shell, over the main menu, driven by real taps.
class TestPickersView : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    std::unique_ptr<Main> main;
    std::unique_ptr<ViewTest> view;

    // Main has to be started and on its menu before the QML loads, as the shell is built from its
    // state. False means that the file did not load, so callers wrap this in QVERIFY.
    bool showMenu(QSize size)
    {
        main = std::make_unique<Main>(t->platform);
        main->start(size.width(), size.height());
        main->setUserName(QStringLiteral("Dewi Lestari"));
        main->show(QStringLiteral("mainMenu"));
        view = std::make_unique<ViewTest>(size);
        // Given before loading, so that bindings on main find it the first time they are
        // evaluated. The view gets a bare pointer and does not own it.
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    MainPopup& host() { return *main->mainPopup(); }
    // The row's tag goes into the name, as in "item-list-short-480", so the sizes do not overwrite
    // each other's pictures.
    QString shot(const QString& name)
    {
        return QStringLiteral("%1-%2").arg(name, QString::fromLatin1(QTest::currentDataTag()));
    }

    // Kept out of the private slots, as Qt Test would otherwise run it as a test of its own.
    static void sizes()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("480") << QSize(480, 800);
        QTest::newRow("1080") << QSize(1080, 1920);
    }

private slots:
    void init() { t = std::make_unique<testing::TestPlatform>(); }
    // The view goes first because its QML still points at main, and main before the platform it
    // was built on. The scroll list is shared through static calls, so it is destroyed here to
    // keep one test's scrolling out of the next.
    void cleanup()
    {
        view.reset();
        main.reset();
        t.reset();
        utils::ScrollList::destroy();
    }

    // A refusal far taller than the screen scrolls inside the dialog; OK stays
    // on screen and closes it, and so do Escape and the back key.
    void aLongDialogKeepsItsOkOnScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("close"); // 0 OK, else the key
        QTest::newRow("480, OK") << QSize(480, 800) << 0;
        QTest::newRow("1080, OK") << QSize(1080, 1920) << 0;
        QTest::newRow("480, Escape") << QSize(480, 800) << int(Qt::Key_Escape);
        QTest::newRow("480, back key") << QSize(480, 800) << int(Qt::Key_Back);
    }
    void aLongDialogKeepsItsOkOnScreen()
    {
        QFETCH(QSize, size);
        QFETCH(int, close);
        QVERIFY(showMenu(size));
        int oks = 0;
        QString refusal;
        // Adds sentences of 26 to 28 characters until there are 18432, about 660 of them, far more
        // than either window can show.
        for (int i = 0; refusal.size() < 18 * 1024; ++i)
            refusal += QStringLiteral("Seat %1 is no longer free. ").arg(i);
        host().showConfirmationDialog(QString(), refusal, [&] { ++oks; });
        // Lets the layout settle; positions read before this could still be those from before the
        // dialog opened.
        QCoreApplication::processEvents();
        QQuickItem* ok = view->item("okBtn");
        QVERIFY(ok);
        // Both ends are checked, since a centred box that grew with its text would leave the
        // screen at the top as well as at the bottom.
        QVERIFY(topOf(view->item("menuContentMc")) >= 0);
        QVERIFY(bottomOf(ok) <= size.height());
        // Without clipping, the scrolled text would be drawn over the button and outside the
        // dialog.
        QVERIFY(view->item("menuContentMc")->clip());
        view->saveScreenshot(shot("dialog-long"));

        if (close == 0) {
            view->tap("okBtn");
        } else {
            // Keys go to the active window, which a tap does not need, so it is activated first.
            view->window().requestActivate();
            QTest::keyClick(&view->window(), Qt::Key(close));
        }
        // The callback has to run exactly once: a counter, unlike a flag, would also show a second
        // call.
        QTRY_COMPARE(oks, 1);
        QCOMPARE(host().state(), QStringLiteral("blank"));
        QVERIFY(view->warnings().isEmpty());
    }

    void shortItemListPicksTheTappedRow_data() { sizes(); }
    void shortItemListPicksTheTappedRow()
    {
        QFETCH(QSize, size);
        QVERIFY(showMenu(size));
        QList<int> picks;
        host().showItemList(QStringLiteral("Departure city"), QStringLiteral("Bandung"), cities(4),
                            [&](int index, const QString&, const QVariant&) { picks << index; });
        QCoreApplication::processEvents();
        QQuickItem* header = view->item("headerMc");
        QVERIFY(header->isVisible());
        // The rows must lie between the header and the bottom bar without running under either.
        QVERIFY(bottomOf(header) <= topOf(view->item("itemRow0")));
        QVERIFY(bottomOf(view->item("itemRow3")) <= topOf(view->item("menuBottomMc")));
        view->saveScreenshot(shot("item-list-short"));

        view->tap("itemRow2");
        // The answer is the row index, 2, and not the id 3 of that city.
        QTRY_COMPARE(picks, QList<int>{2});
        QCOMPARE(host().state(), QStringLiteral("blank"));
        QVERIFY(view->warnings().isEmpty());
    }

    void tallItemListScrollsWithItsBarOnScreen_data() { sizes(); }
    void tallItemListScrollsWithItsBarOnScreen()
    {
        QFETCH(QSize, size);
        QVERIFY(showMenu(size));
        QList<int> picks;
        host().showItemList(QStringLiteral("Departure location"), QStringLiteral("Jakarta"),
                            cities(18),
                            [&](int index, const QString&, const QVariant&) { picks << index; });
        QCoreApplication::processEvents();
        QQuickItem* bar = view->item("menuBottomMc");
        QVERIFY(bottomOf(bar) < size.height());
        QVERIFY(view->item("listContainerMc")->clip());
        view->saveScreenshot(shot("item-list-tall"));

        // A flick up: the rows coast to the end; the row under the finger is not picked.
        const QPointF from = view->centreOf("itemRow4");
        // Six moves of 30 pixels, 10 ms apart, make 180 pixels in 60 ms. The time comes from the
        // fake clock, so the flick has the same speed on a slow machine as on a fast one.
        view->press(from);
        for (int step = 1; step <= 6; ++step) {
            t->clock.advance(10);
            view->move(from - QPointF(0, step * 30));
        }
        view->release(from - QPointF(0, 180));
        // Eleven seconds at once lets the coasting run out, so the rows are at rest when they are
        // measured.
        t->clock.advance(11000);
        QCoreApplication::processEvents();
        QVERIFY(picks.isEmpty());
        const utils::ScrollContent& rows = *host().itemList()->contentMc();
        // The offset becomes negative as the rows move up.
        QVERIFY(rows.offset() < -100);
        QCOMPARE(bottomOf(bar), bottomOf(view->item("menuBottomMc")));
        view->saveScreenshot(shot("item-list-scrolled"));

        // The last row is now in view and picks.
        QQuickItem* last = view->item("itemRow17");
        // One pixel of tolerance for rows that do not end on a whole pixel.
        QVERIFY(bottomOf(last) <= topOf(bar) + 1);
        view->tap("itemRow17");
        QTRY_COMPARE(picks, QList<int>{17});
        QVERIFY(view->warnings().isEmpty());
    }

    void calenderChoosesAcrossPagesAndSets_data() { sizes(); }
    void calenderChoosesAcrossPagesAndSets()
    {
        QFETCH(QSize, size);
        // Set before the calendar opens because it takes today from this clock. Fourteen days from
        // 20 January reach 3 February, so the choice spans two pages: day3 there can be chosen and
        // day9 cannot.
        t->clock.setDateTime(QDateTime(QDate(2027, 1, 20), QTime(8, 0)));
        QVERIFY(showMenu(size));
        QStringList answer;
        host().showCalender(
            QStringLiteral("Departure date"), QString(),
            [&](const QString& label, const QString& value) { answer << label << value; });
        QCoreApplication::processEvents();
        QQuickItem* bottom = view->item("bottomMenuMc");
        // The picker has to fill the window: its bottom menu touches the lower edge, and its
        // background the right one.
        QCOMPARE(bottomOf(bottom), double(size.height()));
        QCOMPARE(view->item("bgMc")->mapToScene(QPointF(view->item("bgMc")->width(), 0)).x(),
                 double(size.width()));
        QVERIFY(view->item("dateNowMc")->isVisible());
        // January is the current month, so there is no earlier page to go to.
        QVERIFY(!view->item("prevMonthBtn")->isVisible());

        view->tap("day25");
        QCOMPARE(view->item("textSelectedDate")->property("text").toString(),
                 QStringLiteral("25 January 2027"));
        QVERIFY(view->item("selectedDateMc")->isVisible());
        view->saveScreenshot(shot("calender-january"));

        view->tap("nextMonthBtn");
        QTRY_COMPARE(view->item("textActiveDate")->property("text").toString(),
                     QStringLiteral("February 2027"));
        // The mark belongs to 25 January and must not appear on the February page, although the
        // choice itself stands until another day is tapped.
        QVERIFY(!view->item("selectedDateMc")->isVisible());
        view->tap("day9"); // past the 14 days: nothing
        QCOMPARE(view->item("textSelectedDate")->property("text").toString(),
                 QStringLiteral("25 January 2027"));
        view->tap("day3");
        view->saveScreenshot(shot("calender-february"));
        view->tap("setBtn");
        // The callback gets a label to show and a value whose month and day have no leading zeros.
        QTRY_COMPARE(answer, (QStringList{"3 February 2027", "2027-2-3"}));
        QCOMPARE(host().state(), QStringLiteral("blank"));
        QVERIFY(view->warnings().isEmpty());
    }

    void bookingStatusShowsCountsAndAnswers_data() { sizes(); }
    void bookingStatusShowsCountsAndAnswers()
    {
        QFETCH(QSize, size);
        QVERIFY(showMenu(size));
        QStringList answers;
        host().showBookingStatus(2, 4, 0, 5, [&](const QString& word) { answers << word; });
        QCoreApplication::processEvents();
        // The first, third and fourth numbers are the pending, paid and cancelled counts. A count
        // of zero is shown as "0" and not left blank.
        QCOMPARE(view->item("textPendingCount")->property("text").toString(), QStringLiteral("2"));
        QCOMPARE(view->item("textPaidCount")->property("text").toString(), QStringLiteral("0"));
        QCOMPARE(view->item("textCancelCount")->property("text").toString(), QStringLiteral("5"));
        view->saveScreenshot(shot("booking-status"));
        view->tap("paidBtn");
        // The answer is a word for the status, not the position of the button.
        QTRY_COMPARE(answers, QStringList{QStringLiteral("paid")});
        QCOMPARE(host().state(), QStringLiteral("blank"));
        QVERIFY(view->warnings().isEmpty());
    }
};

QTEST_MAIN(TestPickersView)
#include "tst_pickers_view.moc"
