/*
 * Checks how a trip becomes an iCalendar text: the escaping of values, the folding of long lines,
 * the lines of the finished event, and its handover to the device. Most content checks go through
 * unfolded(), so that expectations can be written as whole logical lines, whatever the folding did
 * to them. trip() and stamp are fixed inputs, which lets one test compare the opened file byte for
 * byte with a second call of ics(). FakeDevice records the files it is asked to open.
 */
#include "FakeDevice.h"
#include "platform/Language.h"
#include "utils/TripCalendar.h"
#include "utils/TripTime.h"

#include <QtTest>

using utils::TripCalendar;

namespace {

// The place holds a comma and a semicolon and the seats hold a comma, so escaping shows in the
// finished event. Each call gives a new copy, which a test may change.
TripCalendar::Trip trip()
{
    return {"1042",
            "1008100000000042",
            "Jakarta, Blok M; Gate 3",
            "Bandung",
            utils::TripTime::readIso("2026-12-26T19:30:00+07:00"),
            "5,6"};
}

const QDateTime stamp(QDate(2026, 12, 25), QTime(10, 15, 7), Qt::UTC);

// The content lines with their folds undone.
QStringList unfolded(const QByteArray& ics)
{
    QByteArray joined = ics;
    // A fold is CRLF and one space. Folds are removed from the bytes before decoding, and each
    // CRLF that is left ends a logical line.
    joined.replace("\r\n ", "");
    QStringList lines = QString::fromUtf8(joined).split("\r\n");
    // The closing CRLF leaves one empty entry after the split. Only that one is dropped, so an
    // empty line elsewhere still shows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestTripCalendar : public QObject
{
    Q_OBJECT
private slots:
    void escapesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Bandung"
                               << "Bandung";
        QTest::newRow("comma and semicolon") << "Blok M, Gate 3; north"
                                             << "Blok M\\, Gate 3\\; north";
        // One backslash and a comma become three backslashes and a comma. Were the comma escaped
        // before the backslash, the added backslash would be doubled as well, giving four.
        QTest::newRow("backslash first") << "a\\,b"
                                         << "a\\\\\\,b";
        // CRLF counts as one break, so the three breaks give three escaped ones and not four.
        QTest::newRow("line breaks") << "one\ntwo\r\nthree\rfour"
                                     << "one\\ntwo\\nthree\\nfour";
        QTest::newRow("other control characters go") << QString("a\tb\x01") << "ab";
        QTest::newRow("a colon stays") << "19:30"
                                       << "19:30";
    }

    void escapesText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(TripCalendar::escaped(text), escaped);
    }

    void foldsLongLinesAt75Octets_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("short") << "SUMMARY:Shuttle";
        // "X:" and 73 letters make exactly 75 octets, the longest a physical line may be; the next
        // row is one over.
        QTest::newRow("exactly 75") << "X:" + QString(73, 'a');
        QTest::newRow("76") << "X:" + QString(74, 'a');
        QTest::newRow("long") << "DESCRIPTION:" + QString(300, 'b');
        // Two- and three-byte characters are never cut in half.
        QTest::newRow("UTF-8") << "LOCATION:" + QString(100, QChar(0x00e9)) +
                                      QString(50, QChar(0x20ac));
    }

    void foldsLongLinesAt75Octets()
    {
        QFETCH(QString, line);
        const QByteArray folded = TripCalendar::folded(line);
        QVERIFY(folded.endsWith("\r\n"));
        // With the last CRLF cut off, a split at LF leaves a CR at the end of each part but the
        // last. The loop checks that CR and removes it before measuring.
        const QList<QByteArray> parts = folded.chopped(2).split('\n');
        for (int i = 0; i < parts.size(); ++i) {
            QByteArray part = parts[i];
            if (i + 1 < parts.size()) {
                QVERIFY(part.endsWith('\r'));
                part.chop(1);
            }
            // The limit counts the leading space of a continuation line but not the line break.
            QVERIFY2(part.size() <= 75, part.constData());
            if (i > 0)
                QVERIFY(part.startsWith(' '));
            // Each physical line is whole UTF-8 on its own.
            QStringDecoder utf8(QStringDecoder::Utf8);
            // The decoder does its work when its result is turned into a QString, so hasError()
            // has to come after this line.
            const QString decoded = utf8(part);
            QVERIFY(!utf8.hasError());
        }
        // Folding and unfolding must give back the one original line, with nothing lost at the
        // cuts.
        QCOMPARE(unfolded(folded), QStringList{line});
    }

    void describesTheTrip()
    {
        const QByteArray ics = TripCalendar::ics(trip(), stamp);
        // Every line ends in CRLF, none in a bare LF.
        QVERIFY(ics.endsWith("\r\n"));
        QCOMPARE(ics.count("\n"), ics.count("\r\n"));
        const QStringList lines = unfolded(ics);
        QCOMPARE(lines.first(), "BEGIN:VCALENDAR");
        QCOMPARE(lines.last(), "END:VCALENDAR");
        // These are compared as whole logical lines, and a failure prints the missing one. The
        // stamp of 10:15:07 UTC must appear as 101507Z, while the departure keeps its Jakarta
        // clock time.
        for (const char* line :
             {"VERSION:2.0", "TZID:Asia/Jakarta", "TZOFFSETFROM:+0700", "TZOFFSETTO:+0700",
              "BEGIN:VEVENT", "UID:booking-1042@vantora", "DTSTAMP:20261225T101507Z",
              "DTSTART;TZID=Asia/Jakarta:20261226T193000", "LOCATION:Jakarta\\, Blok M\\; Gate 3",
              "TRIGGER:-PT2H", "ACTION:DISPLAY"})
            QVERIFY2(lines.contains(line), line);
        // The zone is defined ahead of the event that refers to it, and the alarm sits inside the
        // event.
        QVERIFY(lines.indexOf("BEGIN:VTIMEZONE") < lines.indexOf("BEGIN:VEVENT"));
        QVERIFY(lines.indexOf("BEGIN:VALARM") > lines.indexOf("BEGIN:VEVENT"));
        QVERIFY(lines.indexOf("END:VALARM") < lines.indexOf("END:VEVENT"));
        QVERIFY(!lines.contains(QRegularExpression("^BEGIN:DAYLIGHT")));
        // value(0) gives an empty text when no line matches, so a missing description fails in the
        // comparison below.
        const QString description =
            lines.filter(QRegularExpression("^DESCRIPTION:Booking")).value(0);
        QCOMPARE(description, "DESCRIPTION:Booking number: 1008100000000042\\nSeats: 5\\,6\\n"
                              "Departure: Sat\\, 26 Dec 2026\\, 19:30");
    }

    // The event's words and its date in the customer's language; what the
    // calendar reads (start, zone, place) is the same.
    void describesTheTripInIndonesian()
    {
        platform::Language language(nullptr, QLocale(QLocale::English));
        language.apply(platform::Language::Indonesian);
        const QStringList lines =
            unfolded(TripCalendar::ics(trip(), stamp, platform::Language::Indonesian));
        // Set back before the first check, because a failed check returns at once and would skip
        // it.
        language.apply(platform::Language::English);
        QVERIFY(lines.contains("DTSTART;TZID=Asia/Jakarta:20261226T193000"));
        QVERIFY(lines.contains("LOCATION:Jakarta\\, Blok M\\; Gate 3"));
        QVERIFY(lines.contains("SUMMARY:Shuttle Jakarta\\, Blok M\\; Gate 3 - Bandung"));
        const QString description = lines.filter(QRegularExpression("^DESCRIPTION:Nomor")).value(0);
        // The expected date comes from TripTime, so this shows that the event uses the same
        // wording; the check for "Dec" shows that the month is not the English one.
        QCOMPARE(description, "DESCRIPTION:Nomor pemesanan: 1008100000000042\\nKursi: 5\\,6\\n"
                              "Keberangkatan: " +
                                  TripCalendar::escaped(utils::TripTime::dateAndTime(
                                      trip().departure, platform::Language::Indonesian)));
        QVERIFY(!description.contains("Dec"));
    }

    void aDepartureSentInAnotherZoneStartsOnJakartaTime()
    {
        TripCalendar::Trip other = trip();
        // 12:30 UTC is 19:30 at +07:00, the same moment as in trip().
        other.departure = utils::TripTime::readIso("2026-12-26T12:30:00Z");
        QVERIFY(unfolded(TripCalendar::ics(other, stamp))
                    .contains("DTSTART;TZID=Asia/Jakarta:20261226T193000"));
    }

    void makesNoEventWithoutADeparture()
    {
        TripCalendar::Trip unreadable = trip();
        // A default QDateTime is invalid, which is also what an unreadable departure text gives.
        unreadable.departure = {};
        QVERIFY(TripCalendar::ics(unreadable, stamp).isEmpty());
        testing::FakeDevice device;
        QVERIFY(!TripCalendar::open(device, unreadable, stamp));
        QVERIFY(device.openedFiles.isEmpty());
    }

    void handsTheEventToThePhone()
    {
        testing::FakeDevice device;
        QVERIFY(TripCalendar::open(device, trip(), stamp));
        QCOMPARE(device.openedFiles.size(), 1);
        // Named after the short id 1042 and not after the long booking number.
        QCOMPARE(device.openedFiles[0].fileName, "trip-1042.ics");
        QCOMPARE(device.openedFiles[0].bytes, TripCalendar::ics(trip(), stamp));
        // When the device cannot open the file, open() has to pass that on as false.
        device.fileOpens = false;
        QVERIFY(!TripCalendar::open(device, trip(), stamp));
    }
};

QTEST_GUILESS_MAIN(TestTripCalendar)
#include "tst_tripcalendar.moc"
