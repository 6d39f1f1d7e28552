/*
 * Checks the texts formed for amounts, trip times, long dates and the calendar in English and
 * Indonesian. Each table pairs an input with the text expected from it, and the test function
 * passes the language as an argument to FormatText, TripTime or Calender, so no test has to set a
 * current language first. Input that is not a number, a readable time or a real date has rows of
 * its own.
 */
#include "mobile/popup/Calender.h"
#include "utils/FormatText.h"
#include "utils/TripTime.h"

#include <QtTest>

#include <cmath>
#include <limits>

using platform::Language;
using utils::FormatText;
using utils::TripTime;

// Dates, amounts and times the app forms itself, in each language's own way.
class TestConventions : public QObject
{
    Q_OBJECT
private slots:
    void amounts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("indonesian");
        QTest::newRow("a fare") << 270000.0 << "IDR 270,000"
                                << "Rp270.000";
        QTest::newRow("under a thousand") << 500.0 << "IDR 500"
                                          << "Rp500";
        QTest::newRow("millions") << 1234567.0 << "IDR 1,234,567"
                                  << "Rp1.234.567";
        // A fraction is filled up to two digits, so 1234.5 ends in .50, while a whole amount shows
        // no fraction at all.
        QTest::newRow("a fraction padded") << 1234.5 << "IDR 1,234.50"
                                           << "Rp1.234,50";
        QTest::newRow("two fraction digits") << 0.25 << "IDR 0.25"
                                             << "Rp0,25";
        // The sign has a different place in each language: after the currency in English, before
        // it in Indonesian.
        QTest::newRow("a refund owed back") << -15000.0 << "IDR -15,000"
                                            << "-Rp15.000";
        QTest::newRow("zero") << 0.0 << "IDR 0"
                              << "Rp0";
        // A double this large no longer holds every integer. The text keeps the 17 digits written
        // here and fills up with zeros, without an exponent and without the digits of the exact
        // binary value.
        QTest::newRow("beyond the exact integers")
            << 1.2345678901234568e20 << "IDR 123,456,789,012,345,680,000"
            << "Rp123.456.789.012.345.680.000";
        // Both languages give the same text here, so the Indonesian form does not switch to Rp.
        // The comparison with money is skipped for this row.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "IDR NaN"
                                      << "IDR NaN";
    }

    void amounts()
    {
        QFETCH(double, value);
        QFETCH(QString, english);
        QFETCH(QString, indonesian);
        QCOMPARE(FormatText::amount(value, Language::English), english);
        QCOMPARE(FormatText::amount(value, Language::Indonesian), indonesian);
        // The English form is the one every screen has shown so far.
        if (!std::isnan(value))
            QCOMPARE(english, QStringLiteral("IDR ") + FormatText::money(value));
    }

    void tripTimes_data()
    {
        QTest::addColumn<QDateTime>("at");
        // The language travels as an int, which QtTest can store without a further declaration,
        // and is cast back to Language::Code in the test.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("both");
        // This text carries the offset of seven hours that trips are shown in, so 19:30 stays
        // 19:30. The UTC text below gains seven hours, and 01:05 becomes 08:05.
        const QDateTime evening = TripTime::readIso("2026-12-26T19:30:00+07:00");
        const QDateTime morning = TripTime::readIso("2027-08-01T01:05:00Z");
        QTest::newRow("evening, English") << evening << int(Language::English) << "Sat, 26 Dec 2026"
                                          << "19:30"
                                          << "Sat, 26 Dec 2026, 19:30";
        QTest::newRow("evening, Indonesian")
            << evening << int(Language::Indonesian) << "Sab, 26 Des 2026"
            << "19.30"
            << "Sab, 26 Des 2026, 19.30";
        // Sent in UTC, shown on the trip's clock in either language.
        QTest::newRow("morning, English") << morning << int(Language::English) << "Sun, 1 Aug 2027"
                                          << "08:05"
                                          << "Sun, 1 Aug 2027, 08:05";
        QTest::newRow("morning, Indonesian")
            << morning << int(Language::Indonesian) << "Min, 1 Agu 2027"
            << "08.05"
            << "Min, 1 Agu 2027, 08.05";
        // A text that is no time gives three empty strings; joining date and time must not leave a
        // lone comma behind.
        QTest::newRow("unreadable, Indonesian")
            << TripTime::readIso("besok") << int(Language::Indonesian) << ""
            << ""
            << "";
    }

    void tripTimes()
    {
        QFETCH(QDateTime, at);
        QFETCH(int, language);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, both);
        const auto code = Language::Code(language);
        QCOMPARE(TripTime::date(at, code), date);
        QCOMPARE(TripTime::time(at, code), time);
        QCOMPARE(TripTime::dateAndTime(at, code), both);
    }

    void longDates_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("indonesian");
        // The long form names the weekday in Indonesian only.
        QTest::newRow("Boxing Day") << QDate(2026, 12, 26) << "26 December 2026"
                                    << "Sabtu, 26 Desember 2026";
        QTest::newRow("a single-digit day") << QDate(2027, 3, 5) << "5 March 2027"
                                            << "Jumat, 5 Maret 2027";
        QTest::newRow("a leap day") << QDate(2028, 2, 29) << "29 February 2028"
                                    << "Selasa, 29 Februari 2028";
        // QDate does not roll over to March but becomes invalid, and longDate answers that with an
        // empty text.
        QTest::newRow("no such day") << QDate(2027, 2, 30) << ""
                                     << "";
    }

    void longDates()
    {
        QFETCH(QDate, day);
        QFETCH(QString, english);
        QFETCH(QString, indonesian);
        QCOMPARE(TripTime::longDate(day, Language::English), english);
        QCOMPARE(TripTime::longDate(day, Language::Indonesian), indonesian);
    }

    void calendarTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("days");
        QTest::newRow("English") << int(Language::English) << "December"
                                 << "26 December 2026"
                                 << QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        QTest::newRow("Indonesian") << int(Language::Indonesian) << "Desember"
                                    << "Sabtu, 26 Desember 2026"
                                    << QStringList{"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
    }

    void calendarTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, month);
        QFETCH(QString, label);
        QFETCH(QStringList, days);
        const auto code = Language::Code(language);
        using mobile::popup::Calender;
        // Calender counts months from 0, so 11 is December, whereas QDate in the tables above
        // counts from 1. Month 12 is therefore out of range and gets a null or empty name below.
        QCOMPARE(Calender::monthName(11, code), month);
        QCOMPARE(Calender::displayText(26, 11, 2026, code), label);
        // Sunday is the first column in both.
        QCOMPARE(Calender::dayNames(code), days);
        QCOMPARE(Calender::monthName(12, code), QString());
        // What goes to the server has one form.
        QCOMPARE(Calender::dateValueText(26, 11, 2026), QStringLiteral("2026-12-26"));
    }
};

QTEST_GUILESS_MAIN(TestConventions)
#include "tst_conventions.moc"
