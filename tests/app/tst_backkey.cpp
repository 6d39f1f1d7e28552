#include "BookingFixture.h"
#include "FrameFixture.h"
#include "Main.h"
#include "RescheduleFixture.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainApplication.h"
#include "movieclips/application/Other.h"

#include <QtTest>

// The platform's back key does what the screen's own Back does, only where
// the screen shows one; a popup takes the key before the screen below it.
class TestBackKey : public QObject
{
    Q_OBJECT
private slots:
    void bookingScreens_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("after");
        QTest::newRow("route has no Back") << "route" << false << "route";
        QTest::newRow("schedule") << "schedule" << true << "route";
        QTest::newRow("seat") << "seat" << true << "schedule";
        QTest::newRow("passenger data") << "enterPassengerData" << true << "seat";
        QTest::newRow("terms of a free booking")
            << "termsAndConditions" << true << "enterPassengerData";
    }
    void bookingScreens()
    {
        QFETCH(QString, label);
        QFETCH(bool, taken);
        QFETCH(QString, after);
        testing::BookingFixture f;
        f.order->trip().tempQty = QStringLiteral("1");
        f.order->switchTo(label);
        QCOMPARE(f.order->backKey(), taken);
        QCOMPARE(f.label(), after);
    }

    void rescheduleScreens_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("after");
        QTest::newRow("terms end the flow") << "termsAndConditions" << true << "blank";
        QTest::newRow("route") << "route" << true << "termsAndConditions";
        QTest::newRow("payment has no Back") << "paymentMethod" << false << "paymentMethod";
        QTest::newRow("result has no Back") << "orderSuccess" << false << "orderSuccess";
    }
    void rescheduleScreens()
    {
        QFETCH(QString, label);
        QFETCH(bool, taken);
        QFETCH(QString, after);
        testing::RescheduleFixture f;
        f.start(QStringLiteral("901"), QStringLiteral("1"));
        f.chooseTrip(QStringLiteral("1"));
        f.reschedule->switchTo(label);
        QCOMPARE(f.reschedule->backKey(), taken);
        QCOMPARE(f.label(), after);
    }

    void aHiddenRescheduleTakesNoKey()
    {
        testing::RescheduleFixture f;
        f.start(QStringLiteral("901"), QStringLiteral("1"));
        f.reschedule->hide();
        QVERIFY(!f.reschedule->backKey());
    }

    // Through the root and the frame: a page of a section goes back to the
    // section's first state, which shows no Back and takes no key.
    void aSectionsPageGoesBack()
    {
        testing::FrameFixture f;
        f.open(QStringLiteral("about"));
        movieclips::application::Other& other = *f.frame()->otherMc();
        QCOMPARE(other.state(), QStringLiteral("about"));
        f.main->back();
        QCOMPARE(f.main->screenPath(), QStringLiteral("main/other"));
        f.main->back();
        QCOMPARE(f.main->screenPath(), QStringLiteral("main/other"));
    }

    // A dialog over a screen closes; the screen stays where it was.
    void aPopupTakesTheKeyFirst()
    {
        testing::BookingFixture f;
        f.order->trip().tempQty = QStringLiteral("1");
        f.order->switchTo(QStringLiteral("schedule"));
        f.main->mainPopup()->showConfirmationDialog(QString(), QStringLiteral("Seat taken"));
        f.main->back();
        QCOMPARE(f.main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(f.label(), QStringLiteral("schedule"));
    }
};

QTEST_MAIN(TestBackKey)
#include "tst_backkey.moc"
