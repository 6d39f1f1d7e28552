/*
 * Checks how trip times are read from text and shown to people. readIso() takes texts that carry
 * their own offset, readLocal() takes the plain form as Jakarta time, and both give an invalid
 * QDateTime for a text they refuse. The display methods put a moment on the Jakarta clock and turn
 * an invalid one into empty text.
 */
#include "utils/TripTime.h"

#include <QtTest>

using utils::TripTime;

class TestTripTime : public QObject
{
    Q_OBJECT
private slots:
    void readsAsPeopleReadIt_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("both");
        QTest::newRow("an evening departure")
            << TripTime::readIso("2026-12-26T19:30:00+07:00") << "Sat, 26 Dec 2026"
            << "19:30"
            << "Sat, 26 Dec 2026, 19:30";
        // A time sent in another zone is shown on the trip's clock.
        QTest::newRow("sent in UTC, the next day in Jakarta")
            << TripTime::readIso("2026-12-31T18:05:00Z") << "Fri, 1 Jan 2027"
            << "01:05"
            << "Fri, 1 Jan 2027, 01:05";
        // The fraction ".0" at the end is accepted; a later test reads the form without it.
        QTest::newRow("a local trip time")
            << TripTime::readLocal("2027-03-05 08:00:00.0") << "Fri, 5 Mar 2027"
            << "08:00"
            << "Fri, 5 Mar 2027, 08:00";
        QTest::newRow("unreadable") << TripTime::readIso("tomorrow") << ""
                                    << ""
                                    << "";
    }

    void readsAsPeopleReadIt()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, both);
        // Worked for the UTC row: 18:05 on 31 December plus seven hours is 01:05 on 1 January, so
        // the day and the year change along with the hour.
        QCOMPARE(TripTime::date(at), date);
        QCOMPARE(TripTime::time(at), time);
        QCOMPARE(TripTime::dateAndTime(at), both);
    }

    void readsOnlyTimesThatNameTheirMoment_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::newRow("with offset") << "2026-12-26T19:30:00+07:00" << true;
        QTest::newRow("with milliseconds") << "2026-12-26T19:30:00.250+07:00" << true;
        QTest::newRow("UTC") << "2026-12-26T12:30:00Z" << true;
        // Refused and not taken as Jakarta time, since the text does not say which moment it
        // means.
        QTest::newRow("without offset") << "2026-12-26T19:30:00" << false;
        QTest::newRow("local form") << "2026-12-26 19:30:00" << false;
        // Well formed, but refused instead of rolling over into March.
        QTest::newRow("no such day") << "2026-02-30T19:30:00+07:00" << false;
        QTest::newRow("no such hour") << "2026-12-26T25:30:00+07:00" << false;
        QTest::newRow("trailing text") << "2026-12-26T19:30:00+07:00x" << false;
    }

    void readsOnlyTimesThatNameTheirMoment()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QCOMPARE(TripTime::readIso(text).isValid(), readable);
    }

    void takesALocalTripTimeAsJakartaTime()
    {
        // 19:30 less seven hours is 12:30 UTC. QDateTime compares moments, so the two sides may be
        // in different zones.
        QCOMPARE(TripTime::readLocal("2026-12-26 19:30:00"),
                 QDateTime(QDate(2026, 12, 26), QTime(12, 30), Qt::UTC));
        QVERIFY(!TripTime::readLocal("2026-12-26").isValid());
        QVERIFY(!TripTime::readLocal("2026-13-26 19:30:00").isValid());
    }
};

QTEST_GUILESS_MAIN(TestTripTime)
#include "tst_triptime.moc"
