/*
 * Drives an InputFieldAlert by a hand-moved clock and checks visibility, state, alpha and scale at
 * fixed moments. A verdict shows the marker at once, fully transparent and at quarter size, and
 * the pop-in then ends after 500 ms of clock time.
 */
#include "movieclips/InputFieldAlert.h"
#include "platform/Clock.h"

#include <QtTest>

using movieclips::InputFieldAlert;

namespace {

double backOut(double t)
{
    // Gives 0 at t = 0 and 1 at t = 1, but overshoots in between: at t = 0.6 it is about 1.099.
    return 1 + 2.70158 * std::pow(t - 1, 3) + 1.70158 * std::pow(t - 1, 2);
}

} // namespace

class TestInputFieldAlert : public QObject
{
    Q_OBJECT
private slots:
    void startsHidden()
    {
        platform::ManualClock clock;
        InputFieldAlert marker(clock);
        QVERIFY(!marker.isVisible());
    }

    void popsInWithABackEaseOut_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::newRow("valid") << true;
        QTest::newRow("invalid") << false;
    }

    void popsInWithABackEaseOut()
    {
        QFETCH(bool, valid);
        platform::ManualClock clock;
        InputFieldAlert marker(clock);
        valid ? marker.valid() : marker.invalid();
        QVERIFY(marker.isVisible());
        QCOMPARE(marker.state(), valid ? QStringLiteral("valid") : QStringLiteral("invalid"));
        QCOMPARE(marker.alpha(), 0.0);
        QCOMPARE(marker.scale(), 0.25);

        // 300 of 500 ms is t = 0.6, so the scale is 0.25 + 0.75 * 1.099, about 1.074.
        clock.advance(300);
        // Past its full size before it settles.
        QCOMPARE(marker.scale(), 0.25 + 0.75 * backOut(0.6));
        QVERIFY(marker.scale() > 1.0);
        clock.advance(200);
        QCOMPARE(marker.scale(), 1.0);
        QCOMPARE(marker.alpha(), 1.0);
    }

    void aNewVerdictRestartsThePopIn()
    {
        platform::ManualClock clock;
        InputFieldAlert marker(clock);
        marker.valid();
        clock.advance(500);
        // The first pop-in has already ended at scale 1, so 0.25 below can only come from a
        // restart.
        marker.invalid();
        QCOMPARE(marker.state(), QStringLiteral("invalid"));
        QCOMPARE(marker.scale(), 0.25);
        marker.setVisible(false); // a form hides it once the field is accepted
        QVERIFY(!marker.isVisible());
    }
};

QTEST_GUILESS_MAIN(TestInputFieldAlert)
#include "tst_inputfieldalert.moc"
