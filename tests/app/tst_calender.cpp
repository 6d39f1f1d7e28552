/*
 * Tests the calendar popup on a clock set by hand: which days can be chosen, how the grid is laid
 * out, paging, and the answer given on closing. Fixture sets the clock, opens the calendar through
 * MainPopup and records each callback. The tests then press day cells or tap buttons by name and
 * read the calendar's properties. The clock has to be set before the calendar is shown, because
 * today is read at that moment.
 */
#include "mobile/popup/Calender.h"
#include "mobile/popup/MainPopup.h"
#include "platform/Clock.h"
#include "platform/RowModel.h"

#include <QtTest>

using mobile::popup::Calender;
using mobile::popup::MainPopup;

namespace {

struct Answer
{
    // Counting the calls tells no answer and a repeated answer apart, which the two strings alone
    // could not do.
    int calls = 0;
    QString label;
    QString value;
};

// A host whose clock reads `today`, with the calendar open on it.
struct Fixture
{
    // The callback captures this, so a Fixture has to stay where it was built for as long as the
    // calendar may answer.
    explicit Fixture(QDate today)
    {
        clock.setDateTime(QDateTime(today, QTime(9, 30)));
        host.place(480, 800, 1);
        host.showCalender(QStringLiteral("Departure date"), QStringLiteral("1 January 2020"),
                          [this](const QString& label, const QString& value) {
                              ++answer.calls;
                              answer.label = label;
                              answer.value = value;
                          });
    }
    Calender& calender() { return *host.calender(); }
    // The cell of the shown month's day `day`.
    int cellOf(int day)
    {
        // The day number alone is not enough, since the grid also holds days of the neighbouring
        // months. In May 2026, 30 April is in cell 4 and 30 May in cell 34; an alpha of 1 picks
        // out the shown month. The result is -1 when the month has no such day.
        const platform::RowModel& cells = *calender().cells();
        for (int i = 0; i < cells.count(); ++i) {
            if (cells.value(i, QStringLiteral("alpha")).toDouble() == 1 &&
                cells.value(i, QStringLiteral("date")).toInt() == day)
                return i;
        }
        return -1;
    }
    void press(int day) { calender().press(QStringLiteral("dateCell_%1").arg(cellOf(day))); }

    // Members are initialised in the order of declaration, so clock must come before the host that
    // is built with it.
    platform::ManualClock clock;
    MainPopup host{clock};
    Answer answer;
};

// Builds the same text as dateValue(), without leading zeros: 14 January 2027 gives 2027-1-14.
QString valueOf(QDate date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace

class TestCalender : public QObject
{
    Q_OBJECT
private slots:
    // Every day of both months is pressed; exactly those from `first` to
    // `last` are taken.
    void choosableDaysRunFromTodayToTheLimit_data()
    {
        // The last day is the later of two dates: the end of today's month and today plus 14 days.
        // From 10 January the sum is the 24th, so the month's end on the 31st wins; from 20
        // January it is 3 February, which lies beyond the month.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("20 January")
            << QDate(2027, 1, 20) << QDate(2027, 1, 20) << QDate(2027, 2, 3);
        QTest::newRow("10 January")
            << QDate(2027, 1, 10) << QDate(2027, 1, 10) << QDate(2027, 1, 31);
        QTest::newRow("17 January, 14 days left in it")
            << QDate(2027, 1, 17) << QDate(2027, 1, 17) << QDate(2027, 1, 31);
        // The first start day in January that reaches the next month: 18 + 14 = 32, which is 1
        // February. One day earlier the sum is 31, the month's own end.
        QTest::newRow("18 January")
            << QDate(2027, 1, 18) << QDate(2027, 1, 18) << QDate(2027, 2, 1);
        QTest::newRow("31 December 2026")
            << QDate(2026, 12, 31) << QDate(2026, 12, 31) << QDate(2027, 1, 14);
        // The length of February shifts the limit: 25 + 14 = 39, less 29 days gives 10 March, and
        // less 28 in a common year gives 11 March.
        QTest::newRow("25 February of a leap year")
            << QDate(2028, 2, 25) << QDate(2028, 2, 25) << QDate(2028, 3, 10);
        QTest::newRow("25 February of a common year")
            << QDate(2027, 2, 25) << QDate(2027, 2, 25) << QDate(2027, 3, 11);
    }

    void choosableDaysRunFromTodayToTheLimit()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        Fixture f(today);
        QStringList wrong;
        for (int page = 0; page < 2; ++page) {
            if (page == 1)
                f.calender().tap(QStringLiteral("nextMonthBtn"));
            // activeMonth() counts from zero while QDate counts from one, hence the + 1. The check
            // that follows makes sure that the page turned as intended, also from December to
            // January.
            const QDate month(f.calender().activeYear(), f.calender().activeMonth() + 1, 1);
            QCOMPARE(month, QDate(today.year(), today.month(), 1).addMonths(page));
            for (int day = 1; day <= month.daysInMonth(); ++day) {
                const QDate date(month.year(), month.month(), day);
                // Kept so that a refused press can be shown to leave the earlier choice as it was,
                // not merely to choose nothing.
                const QString before = f.calender().dateValue();
                const bool offered =
                    f.calender().cells()->value(f.cellOf(day), "choosable").toBool();
                // The press goes to the cell whether or not it is marked choosable, so the mark
                // and the actual behaviour are tested separately and must agree.
                f.press(day);
                const bool taken = f.calender().dateValue() == valueOf(date);
                const bool expected = date >= first && date <= last;
                // Days that fail are collected rather than ending the test at once, so the message
                // names them all.
                if (taken != expected || offered != expected)
                    wrong << date.toString(Qt::ISODate);
                if (!taken)
                    QCOMPARE(f.calender().dateValue(), before);
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    // Cells of the grid from the Sunday on or before the 1st.
    void gridHoldsSixWeeksFromSunday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("alpha");
        // April 2026 begins on a Wednesday.
        QTest::newRow("Wednesday: cell 0") << QDate(2026, 4, 7) << 0 << QDate(2026, 3, 29) << 0.4;
        QTest::newRow("Wednesday: cell 2") << QDate(2026, 4, 7) << 2 << QDate(2026, 3, 31) << 0.4;
        // Three cells come before a Wednesday in a week that starts on Sunday, so day d is in cell
        // 3 + d - 1: the 1st in cell 3 and the 30th in cell 32.
        QTest::newRow("Wednesday: cell 3") << QDate(2026, 4, 7) << 3 << QDate(2026, 4, 1) << 1.0;
        QTest::newRow("Wednesday: cell 32") << QDate(2026, 4, 7) << 32 << QDate(2026, 4, 30) << 1.0;
        QTest::newRow("Wednesday: cell 33") << QDate(2026, 4, 7) << 33 << QDate(2026, 5, 1) << 0.4;
        // May 2026: 31 days from a Friday.
        QTest::newRow("31 from Friday: cell 4")
            << QDate(2026, 5, 9) << 4 << QDate(2026, 4, 30) << 0.4;
        // Five cells lead up to a Friday, so the 31st falls in cell 5 + 31 - 1 = 35, the first of
        // the sixth row. That row is therefore drawn, with the days of June dimmed to 0.4.
        QTest::newRow("31 from Friday: cell 35")
            << QDate(2026, 5, 9) << 35 << QDate(2026, 5, 31) << 1.0;
        QTest::newRow("31 from Friday: cell 36")
            << QDate(2026, 5, 9) << 36 << QDate(2026, 6, 1) << 0.4;
        QTest::newRow("31 from Friday: cell 41")
            << QDate(2026, 5, 9) << 41 << QDate(2026, 6, 6) << 0.4;
        // September 2028: 30 days from a Friday; the sixth row is not drawn.
        QTest::newRow("30 from Friday: cell 34")
            << QDate(2028, 9, 3) << 34 << QDate(2028, 9, 30) << 1.0;
        // Here 5 + 30 = 35 cells fill five rows exactly. The sixth row still carries its dates but
        // has an alpha of 0.
        QTest::newRow("30 from Friday: cell 35")
            << QDate(2028, 9, 3) << 35 << QDate(2028, 10, 1) << 0.0;
        QTest::newRow("30 from Friday: cell 41")
            << QDate(2028, 9, 3) << 41 << QDate(2028, 10, 7) << 0.0;
        // January after December: the year turns in the grid.
        QTest::newRow("December: cell 34") << QDate(2027, 12, 1) << 34 << QDate(2028, 1, 1) << 0.4;
        // 1 January 2027 is a Friday, so the five leading cells run from 27 to 31 December and
        // belong to the year before.
        QTest::newRow("January: cell 0") << QDate(2027, 1, 5) << 0 << QDate(2026, 12, 27) << 0.4;
    }

    void gridHoldsSixWeeksFromSunday()
    {
        QFETCH(QDate, today);
        QFETCH(int, cell);
        QFETCH(QDate, date);
        QFETCH(double, alpha);
        Fixture f(today);
        const platform::RowModel& cells = *f.calender().cells();
        QCOMPARE(cells.count(), Calender::CELLS);
        QCOMPARE(cells.value(cell, QStringLiteral("date")).toInt(), date.day());
        // Months in the cells count from zero, as activeMonth() does, so April is stored as 3.
        QCOMPARE(cells.value(cell, QStringLiteral("month")).toInt(), date.month() - 1);
        QCOMPARE(cells.value(cell, QStringLiteral("year")).toInt(), date.year());
        QCOMPARE(cells.value(cell, QStringLiteral("alpha")).toDouble(), alpha);
        // Days of the shown month are named by their day and all other cells by their index. The
        // fixture's press() uses the dateCell_ form with the index for days of the shown month
        // too.
        const QString name = alpha == 1 ? QStringLiteral("day%1").arg(date.day())
                                        : QStringLiteral("dateCell_%1").arg(cell);
        QCOMPARE(cells.value(cell, QStringLiteral("cellName")).toString(), name);
    }

    void opensOnTodaysMonthWithTodayMarkedAndNothingChosen()
    {
        Fixture f(QDate(2026, 4, 7)); // a Tuesday; April begins on a Wednesday
        Calender& c = f.calender();
        QCOMPARE(f.host.state(), QStringLiteral("calender"));
        QCOMPARE(c.textActiveDate(), QStringLiteral("April 2026"));
        // Three leading cells, then the 7th day, counted from zero: cell 9.
        QCOMPARE(c.dateNowCell(), 3 + 7 - 1);
        QVERIFY(c.dateNowVisible());
        QVERIFY(!c.selectedDateVisible());
        QVERIFY(c.textSelectedDate().isEmpty());
        QVERIFY(c.dateValue().isEmpty());
        QVERIFY(c.nextMonthBtnVisible());
        QVERIFY(!c.prevMonthBtnVisible());
        // The caller's header and date are kept and not used.
        QCOMPARE(c.selectedDate, QStringLiteral("1 January 2020"));
    }

    void pagesBetweenExactlyTwoMonths()
    {
        // The last day of the year makes the step to the next page change the year as well as the
        // month.
        Fixture f(QDate(2026, 12, 31));
        Calender& c = f.calender();
        c.tap(QStringLiteral("prevMonthBtn")); // hidden on today's month
        QCOMPARE(c.textActiveDate(), QStringLiteral("December 2026"));
        c.tap(QStringLiteral("nextMonthBtn"));
        QCOMPARE(c.textActiveDate(), QStringLiteral("January 2027"));
        QCOMPARE(c.activeMonth(), 0);
        QCOMPARE(c.activeYear(), 2027);
        QVERIFY(!c.dateNowVisible());
        QVERIFY(c.prevMonthBtnVisible());
        QVERIFY(!c.nextMonthBtnVisible());
        c.tap(QStringLiteral("nextMonthBtn")); // hidden on the next month
        QCOMPARE(c.textActiveDate(), QStringLiteral("January 2027"));
        c.tap(QStringLiteral("prevMonthBtn"));
        QCOMPARE(c.textActiveDate(), QStringLiteral("December 2026"));
        QVERIFY(c.dateNowVisible());
    }

    void chosenDayShowsOnlyOnItsOwnMonth()
    {
        Fixture f(QDate(2027, 1, 20));
        Calender& c = f.calender();
        f.press(25);
        QVERIFY(c.selectedDateVisible());
        // January 2027 has five leading cells, so the 25th is in cell 5 + 25 - 1 = 29.
        QCOMPARE(c.selectedDateCell(), f.cellOf(25));
        QCOMPARE(c.selectedTextDate(), QStringLiteral("25"));
        // Paging hides the mark but must keep the choice itself: the mark and its text are back on
        // return.
        c.tap(QStringLiteral("nextMonthBtn"));
        QVERIFY(!c.selectedDateVisible());
        c.tap(QStringLiteral("prevMonthBtn"));
        QVERIFY(c.selectedDateVisible());
        QCOMPARE(c.textSelectedDate(), QStringLiteral("25 January 2027"));
    }

    void setAnswersTheLatestChoiceAcrossPages()
    {
        Fixture f(QDate(2026, 12, 31));
        Calender& c = f.calender();
        f.press(31);
        c.tap(QStringLiteral("nextMonthBtn"));
        // 14 January is the last day that can be chosen from 31 December, and it replaces the
        // earlier choice of the 31st.
        f.press(14);
        c.tap(QStringLiteral("prevMonthBtn"));
        // The December page shows no mark, although a choice exists. setBtn must answer with the
        // stored January date, not with what is visible on the page.
        QVERIFY(!c.selectedDateVisible());
        c.tap(QStringLiteral("setBtn"));
        QCOMPARE(f.answer.calls, 1);
        QCOMPARE(f.answer.label, QStringLiteral("14 January 2027"));
        QCOMPARE(f.answer.value, QStringLiteral("2027-1-14"));
        QCOMPARE(f.host.state(), QStringLiteral("blank"));
        c.tap(QStringLiteral("setBtn")); // closed: no second answer
        QCOMPARE(f.answer.calls, 1);
    }

    void setBeforeAnyChoiceKeepsItOpen()
    {
        Fixture f(QDate(2027, 1, 20));
        // The refused press leaves nothing chosen, so setBtn has no date to answer with and the
        // calendar stays open.
        f.press(5); // in the past
        f.calender().tap(QStringLiteral("setBtn"));
        QCOMPARE(f.answer.calls, 0);
        QCOMPARE(f.host.state(), QStringLiteral("calender"));
        QVERIFY(f.calender().isListening());
    }

    void cancelClosesWithoutAnAnswer()
    {
        Fixture f(QDate(2027, 1, 20));
        Calender& c = f.calender();
        // The cell is looked up while the calendar is open. The 23rd could be chosen then, so when
        // the later press has no effect, the closing is the reason.
        const QString day23 = QStringLiteral("dateCell_%1").arg(f.cellOf(23));
        f.press(22);
        c.tap(QStringLiteral("cancelBtn"));
        QCOMPARE(f.host.state(), QStringLiteral("blank"));
        QVERIFY(!c.isListening());
        c.press(day23); // closed: no longer chooses
        // Closing does not clear the choice of the 22nd, and the press on the 23rd must not have
        // replaced it.
        QCOMPARE(c.dateValue(), QStringLiteral("2027-1-22"));
        c.tap(QStringLiteral("setBtn"));
        QCOMPARE(f.answer.calls, 0);
    }

    void eachOpeningStartsAfresh()
    {
        Fixture f(QDate(2027, 1, 20));
        f.calender().tap(QStringLiteral("nextMonthBtn"));
        // 2 February can be chosen from 20 January, so there is a real choice and a turned page to
        // forget.
        f.press(2);
        // Shown again without being closed first. The null callback is fine here because no answer
        // is asked for.
        f.host.showCalender(QString(), QString(), nullptr);
        QCOMPARE(f.calender().textActiveDate(), QStringLiteral("January 2027"));
        QVERIFY(f.calender().dateValue().isEmpty());
        QVERIFY(!f.calender().selectedDateVisible());
    }

    void textsHaveNoLeadingZeros_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value");
        QTest::newRow("5 March 2027") << QDate(2027, 3, 5) << "5 March 2027"
                                      << "2027-3-5";
        QTest::newRow("24 December 2026") << QDate(2026, 12, 24) << "24 December 2026"
                                          << "2026-12-24";
        QTest::newRow("1 October 2026") << QDate(2026, 10, 1) << "1 October 2026"
                                        << "2026-10-1";
    }

    void textsHaveNoLeadingZeros()
    {
        QFETCH(QDate, date);
        QFETCH(QString, label);
        QFETCH(QString, value);
        Fixture f(date);
        // The date under test is also today, so it can be chosen and is on the page that opens.
        f.press(date.day());
        QCOMPARE(f.calender().textSelectedDate(), label);
        f.calender().tap(QStringLiteral("setBtn"));
        QCOMPARE(f.answer.label, label);
        QCOMPARE(f.answer.value, value);
    }

    void realClockOpensOnTheSystemsToday()
    {
        platform::RealClock clock;
        MainPopup host(clock);
        // Midnight may pass between the two readings, so today may match the date taken before
        // opening or the one taken after it.
        const QDate before = QDate::currentDate();
        host.showCalender(QString(), QString(), nullptr);
        const QDate today = host.calender()->today();
        QVERIFY(today == before || today == QDate::currentDate());
    }

    // Today is the clock's own date, also when it moves on after opening.
    void todayIsReadFromTheClockOnceWhenShown()
    {
        Fixture f(QDate(2027, 1, 31));
        // The clock moves on to 1 February, yet the open calendar goes by the day on which it was
        // shown: it stays on January and still accepts the 31st, now a day in the past.
        f.clock.advance(24 * 3600 * 1000, 24 * 3600 * 1000);
        QCOMPARE(f.clock.today(), QDate(2027, 2, 1));
        QCOMPARE(f.calender().textActiveDate(), QStringLiteral("January 2027"));
        f.press(31);
        QCOMPARE(f.calender().dateValue(), QStringLiteral("2027-1-31"));
    }
};

QTEST_GUILESS_MAIN(TestCalender)
#include "tst_calender.moc"
