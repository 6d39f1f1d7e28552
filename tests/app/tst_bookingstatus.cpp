/*
 * Checks the booking-status popup through its host, MainPopup: the counts it shows, the word it
 * answers for each button, and when it closes. The host opens the popup with four counts and a
 * callback; a tap on a choice first turns the host blank and then calls back. Taps are given by
 * button name directly to the popup object, so no window is involved.
 */
#include "mobile/popup/BookingStatus.h"
#include "mobile/popup/MainPopup.h"

#include <QtTest>

using mobile::popup::BookingStatus;
using mobile::popup::MainPopup;

class TestBookingStatus : public QObject
{
    Q_OBJECT
private slots:
    void showsPendingPaidAndCancelledCounts()
    {
        MainPopup host;
        // The four counts differ, so a swapped pair would show. The second one, 7, is the
        // rescheduled count and must not be displayed.
        host.showBookingStatus(2, 7, 0, 5, [](const QString&) {});
        QCOMPARE(host.state(), QStringLiteral("bookingStatus"));
        QVERIFY(host.isVisible());
        const BookingStatus& status = *host.bookingStatus();
        QCOMPARE(status.textPendingCount(), QStringLiteral("2"));
        QCOMPARE(status.textPaidCount(), QStringLiteral("0"));
        QCOMPARE(status.textCancelCount(), QStringLiteral("5"));
        // The rescheduled count is nowhere.
        const QMetaObject& meta = *status.metaObject();
        // Starting at propertyOffset() limits the scan to the properties that the class itself
        // declares and leaves out inherited ones.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            QVERIFY(meta.property(i).read(&status).toString() != QLatin1String("7"));
    }

    void eachChoiceAnswersItsWordAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("word");
        QTest::newRow("pending") << "pendingBtn"
                                 << "pending";
        QTest::newRow("paid") << "paidBtn"
                              << "paid";
        QTest::newRow("cancelled") << "cancelBtn"
                                   << "cancel";
    }

    void eachChoiceAnswersItsWordAndCloses()
    {
        QFETCH(QString, button);
        QFETCH(QString, word);
        MainPopup host;
        QStringList answers;
        QString stateInAnswer;
        host.showBookingStatus(1, 0, 1, 1, [&](const QString& chosen) {
            answers << chosen;
            stateInAnswer = host.state();
        });
        // The pointer is taken before the first tap and used again after the popup has closed, so
        // the object has to outlive its closing.
        BookingStatus* status = host.bookingStatus();
        status->tap(button);
        status->tap(button); // closed: once only
        QCOMPARE(answers, QStringList{word});
        QCOMPARE(host.state(), QStringLiteral("blank"));
        // Closed before the answer, so the answer may open the next popup.
        QCOMPARE(stateInAnswer, QStringLiteral("blank"));
    }

    void answerMayOpenTheNextPopup()
    {
        MainPopup host;
        // If the host went blank after the callback instead of before it, the loader opened here
        // would be lost.
        host.showBookingStatus(0, 0, 3, 0, [&](const QString&) { host.showLoader(); });
        host.bookingStatus()->tap(QStringLiteral("paidBtn"));
        QCOMPARE(host.state(), QStringLiteral("loader"));
    }

    void tapsElsewhereKeepItOpen()
    {
        MainPopup host;
        int answers = 0;
        host.showBookingStatus(1, 0, 1, 1, [&](const QString&) { ++answers; });
        // reScheduleBtn is among the names that must neither answer nor close the popup.
        for (const char* elsewhere : {"bgMc", "okBtn", "textPaidCount", "reScheduleBtn"})
            host.bookingStatus()->tap(QString::fromLatin1(elsewhere));
        QCOMPARE(answers, 0);
        QCOMPARE(host.state(), QStringLiteral("bookingStatus"));
    }
};

QTEST_GUILESS_MAIN(TestBookingStatus)
#include "tst_bookingstatus.moc"
