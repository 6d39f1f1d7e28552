// The stand-in's Western Indonesian dates and clock times against Qt's own
// reckoning of the same zone.
#include "CivilTime.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

// Compares CivilTime's conversions with Qt's for a fixed offset of seven hours from UTC. Date
// texts are parsed to a day number and written back, and epoch seconds are turned into a local
// date and time, split into day and minute, and joined again. Days are counted from 1 January 1970
// as day 0 on both sides. The tests are pure calculations with no shared state, so their order
// does not matter.
class CivilTimeTest : public QObject
{
    Q_OBJECT

    static QDateTime wib(qint64 epochSeconds)
    {
        // A fixed offset of 25200 seconds keeps the expected values independent of the time zone
        // set on the machine running the test.
        return QDateTime::fromSecsSinceEpoch(epochSeconds, QTimeZone(7 * 3600));
    }
    // Negative before 1970: 31 December 1969 is day -1.
    static qint64 dayNumber(QDate date) { return QDate(1970, 1, 1).daysTo(date); }

private slots:
    void dateTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: refused

        QTest::newRow("short fields") << "2027-3-5" << QDate(2027, 3, 5);
        QTest::newRow("padded fields") << "2027-03-05" << QDate(2027, 3, 5);
        QTest::newRow("last day of a year") << "2027-12-31" << QDate(2027, 12, 31);
        QTest::newRow("leap day") << "2028-2-29" << QDate(2028, 2, 29);
        QTest::newRow("leap day of a fourth century") << "2000-2-29" << QDate(2000, 2, 29);
        QTest::newRow("no leap day in a common year") << "2027-2-29" << QDate();
        // 2100 divides by 100 but not by 400, so it has no 29 February, while 2000 above has one.
        // A plain every-fourth-year rule would fail here.
        QTest::newRow("no leap day in a plain century") << "2100-2-29" << QDate();
        QTest::newRow("31 April") << "2027-4-31" << QDate();
        QTest::newRow("month 13") << "2027-13-1" << QDate();
        QTest::newRow("month 0") << "2027-0-10" << QDate();
        QTest::newRow("day 0") << "2027-1-0" << QDate();
        // A real date, but refused because accepted years start at 2000.
        QTest::newRow("before 2000") << "1999-12-31" << QDate();
        // Read as a number this is still 2027, so the length of the year field has to be checked
        // as well as its value.
        QTest::newRow("five-digit year") << "02027-1-1" << QDate();
        QTest::newRow("slashes") << "2027/1/1" << QDate();
        QTest::newRow("trailing text") << "2027-1-1x" << QDate();
        QTest::newRow("signed day") << "2027-1-+1" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }

    void dateTexts()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto day = CivilTime::parseDate(text.toStdString());
        QCOMPARE(day.has_value(), date.isValid());
        // A refused text has no day to compare, and the optional must not be dereferenced.
        if (!day)
            return;
        QCOMPARE(*day, dayNumber(date));
        // The text written back is always padded, so "2027-3-5" returns as "2027-03-05".
        QCOMPARE(QString::fromStdString(CivilTime::dateOfDay(*day)),
                 date.toString(QStringLiteral("yyyy-MM-dd")));
    }

    void localTimes_data()
    {
        QTest::addColumn<qint64>("epochSeconds");

        QTest::newRow("the epoch") << qint64(0);
        QTest::newRow("a second before the epoch") << qint64(-1);
        // 61199 seconds is 23:59:59 local on day 0, and the next second starts day 1 although the
        // UTC date is unchanged.
        QTest::newRow("last second of a local day") << qint64(17 * 3600 - 1);
        QTest::newRow("first second of a local day") << qint64(17 * 3600);
        QTest::newRow("local midnight before the epoch") << qint64(-7 * 3600);
        // Local time is 23:59:59 on 31 December 1969, day -1. Division that rounds toward zero
        // would give day 0.
        QTest::newRow("a second before that") << qint64(-7 * 3600 - 1);
        QTest::newRow("leap day evening")
            << QDateTime(QDate(2028, 2, 29), QTime(23, 59, 59), QTimeZone(7 * 3600))
                   .toSecsSinceEpoch();
        QTest::newRow("1 March of a fourth century")
            << QDateTime(QDate(2000, 3, 1), QTime(0, 0), QTimeZone(7 * 3600)).toSecsSinceEpoch();
        QTest::newRow("a departure in 2099")
            << QDateTime(QDate(2099, 12, 31), QTime(16, 30), QTimeZone(7 * 3600))
                   .toSecsSinceEpoch();
    }

    void localTimes()
    {
        QFETCH(qint64, epochSeconds);
        const QDateTime local = wib(epochSeconds);
        QCOMPARE(QString::fromStdString(CivilTime::localDateTime(epochSeconds)),
                 local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        const std::int64_t day = CivilTime::localDay(epochSeconds);
        QCOMPARE(day, dayNumber(local.date()));
        const int minute = local.time().hour() * 60 + local.time().minute();
        // epochOf takes whole minutes, so the seconds are dropped from the expected value. For -1
        // the local time is 06:59:59, minute 419 of day 0, and the result is -60.
        QCOMPARE(CivilTime::epochOf(day, minute), epochSeconds - local.time().second());
    }

    // The argument is minutes since midnight, so 330 gives 05:30:00 and 1439 the last minute of
    // the day. The seconds are zero in each case.
    void clockTexts()
    {
        QCOMPARE(CivilTime::clockText(0), std::string("00:00:00"));
        QCOMPARE(CivilTime::clockText(5 * 60 + 30), std::string("05:30:00"));
        QCOMPARE(CivilTime::clockText(23 * 60 + 59), std::string("23:59:00"));
    }
};

QTEST_APPLESS_MAIN(CivilTimeTest)
#include "tst_civiltime.moc"
