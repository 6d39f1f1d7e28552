/*
 * Checks the text that says how much time is left before a deadline, in English and Indonesian,
 * and the wait until that text next changes. A test sets a manual clock to 03:00 UTC, which is
 * 10:00 at +07:00, reads the deadline with TripTime::readIso and hands both to Countdown::text.
 * Two tests take their rows from the function of the same name ending in _data; the last one moves
 * a single clock through a deadline.
 */
#include "platform/Clock.h"
#include "platform/Language.h"
#include "utils/Countdown.h"
#include "utils/TripTime.h"

#include <QtTest>

using utils::Countdown;

class TestCountdown : public QObject
{
    Q_OBJECT
private slots:
    void saysWhatIsLeft_data()
    {
        QTest::addColumn<QString>("deadline");
        // Moves the clock on after it is set, so the time left is the deadline minus 10:00 minus
        // this.
        QTest::addColumn<qint64>("advanceMs");
        QTest::addColumn<QString>("text");
        // The clock starts at 2026-12-26 10:00:00 in Jakarta.
        const QString noon = "2026-12-26T12:00:00+07:00";
        QTest::newRow("long past") << "2026-12-25T09:00:00+07:00" << qint64(0) << "Expired";
        QTest::newRow("at the deadline") << "2026-12-26T10:00:00+07:00" << qint64(0) << "Expired";
        QTest::newRow("a second later") << "2026-12-26T10:00:00+07:00" << qint64(1000) << "Expired";
        // 1000 - 999 leaves 1 ms, which still reads as a full second; Expired starts at exactly
        // zero.
        QTest::newRow("the last second")
            << "2026-12-26T10:00:01+07:00" << qint64(999) << "0:01 left";
        QTest::newRow("the last minute") << "2026-12-26T10:00:42+07:00" << qint64(0) << "0:42 left";
        QTest::newRow("part of a second rounds up")
            << "2026-12-26T10:00:42+07:00" << qint64(500) << "0:42 left";
        QTest::newRow("the last hour") << "2026-12-26T10:12:05+07:00" << qint64(0) << "12:05 left";
        // 3599 s is still written as minutes and seconds; at 3600 s the text turns to words.
        QTest::newRow("just under an hour")
            << "2026-12-26T11:00:00+07:00" << qint64(1000) << "59:59 left";
        QTest::newRow("an hour") << "2026-12-26T11:00:00+07:00" << qint64(0) << "1 hour left";
        QTest::newRow("hours and minutes")
            << noon << qint64(40 * 60 * 1000) << "1 hour 20 minutes left";
        QTest::newRow("hours") << noon << qint64(0) << "2 hours left";
        QTest::newRow("a minute") << "2026-12-26T13:01:00+07:00" << qint64(0)
                                  << "3 hours 1 minute left";
        QTest::newRow("a day") << "2026-12-27T10:00:00+07:00" << qint64(0) << "1 day left";
        // 3 days and 3.5 hours are left; next to days the odd 30 minutes are dropped.
        QTest::newRow("days ahead")
            << "2026-12-29T13:30:00+07:00" << qint64(0) << "3 days 3 hours left";
        QTest::newRow("another zone, the same moment")
            << "2026-12-26T03:12:05Z" << qint64(0) << "12:05 left";
        // A deadline that gives no moment has an empty text, not Expired.
        QTest::newRow("unreadable") << "soon" << qint64(0) << "";
        // Without an offset the string names no single moment, and it isn't taken as local time.
        QTest::newRow("without an offset") << "2026-12-26T12:00:00" << qint64(0) << "";
        QTest::newRow("no deadline") << "" << qint64(0) << "";
    }

    void saysWhatIsLeft()
    {
        QFETCH(QString, deadline);
        QFETCH(qint64, advanceMs);
        QFETCH(QString, text);
        platform::ManualClock clock;
        clock.setDateTime(QDateTime(QDate(2026, 12, 26), QTime(3, 0), Qt::UTC));
        clock.advance(advanceMs, advanceMs > 0 ? advanceMs : 16);
        QCOMPARE(Countdown::text(utils::TripTime::readIso(deadline), clock), text);
    }

    void saysWhatIsLeftInIndonesian_data()
    {
        QTest::addColumn<QString>("deadline");
        QTest::addColumn<QString>("text");
        // The clock stands at 2026-12-26 10:00:00 in Jakarta.
        QTest::newRow("past") << "2026-12-26T09:00:00+07:00"
                              << "Kedaluwarsa";
        QTest::newRow("the last hour") << "2026-12-26T10:12:05+07:00"
                                       << "Sisa 12:05";
        QTest::newRow("an hour") << "2026-12-26T11:00:00+07:00"
                                 << "Sisa 1 jam";
        // jam keeps one form for 1 and 3, where English tells hour from hours.
        QTest::newRow("hours and a minute") << "2026-12-26T13:01:00+07:00"
                                            << "Sisa 3 jam 1 menit";
        QTest::newRow("days and hours") << "2026-12-29T13:30:00+07:00"
                                        << "Sisa 3 hari 3 jam";
        QTest::newRow("unreadable") << "soon"
                                    << "";
    }

    void saysWhatIsLeftInIndonesian()
    {
        QFETCH(QString, deadline);
        QFETCH(QString, text);
        // Starts from an English locale, so the Indonesian text can come only from apply(), which
        // has to run before the text is asked for.
        platform::Language language(nullptr, QLocale(QLocale::English));
        language.apply(platform::Language::Indonesian);
        platform::ManualClock clock;
        clock.setDateTime(QDateTime(QDate(2026, 12, 26), QTime(3, 0), Qt::UTC));
        QCOMPARE(Countdown::text(utils::TripTime::readIso(deadline), clock), text);
    }

    void theNextChangeComesWhenTheTextChanges()
    {
        platform::ManualClock clock;
        clock.setDateTime(QDateTime(QDate(2026, 12, 26), QTime(3, 0), Qt::UTC));
        const QDateTime deadline = utils::TripTime::readIso("2026-12-26T10:00:02.500+07:00");
        // Reads the clock again at each call, so the waits below follow its advances.
        const auto now = [&] { return clock.currentDateTime().toMSecsSinceEpoch(); };

        QCOMPARE(Countdown::text(deadline, clock), "0:03 left");
        const qint64 wait = Countdown::nextChangeMs(deadline, now());
        // 2500 ms are left and round up to 3 s; the text turns at 2000 ms, so the wait is 500.
        QCOMPARE(wait, qint64(500));
        clock.advance(wait - 1, wait);
        QCOMPARE(Countdown::text(deadline, clock), "0:03 left");
        clock.advance(1);
        QCOMPARE(Countdown::text(deadline, clock), "0:02 left");
        // At exactly 2000 ms left the next change is a full second away.
        QCOMPARE(Countdown::nextChangeMs(deadline, now()), qint64(1000));
        clock.advance(2000, 1000);
        QCOMPARE(Countdown::text(deadline, clock), "Expired");
        // -1 means no change is to come: the deadline has passed or, below, there is none.
        QCOMPARE(Countdown::nextChangeMs(deadline, now()), qint64(-1));
        QCOMPARE(Countdown::nextChangeMs(QDateTime(), now()), qint64(-1));
    }
};

QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
