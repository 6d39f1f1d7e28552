#include "RescheduleFixture.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"

#include <QtTest>

using namespace movieclips::application::reschedule;

namespace {

const QByteArray atmOnly =
    R"([{"id":2,"paymentMethod":"ATM Transfer","description":"Virtual account","image":""}])";

} // namespace

// What a move leaves to pay, and the reschedule fee within it, stay in view
// after the dialog that told them: on the summary, should the payment steps
// fail behind it, and on the result.
class TestRescheduleDue : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::RescheduleFixture> f;

private slots:
    void init() { f = std::make_unique<testing::RescheduleFixture>(); }
    void cleanup() { f.reset(); }

    void theShortfallAndTheFeeStayShown_data()
    {
        QTest::addColumn<QByteArray>("payment");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("fee");
        QTest::newRow("no fee") << QByteArray(R"({"insufficientPayment":45000})") << "IDR 45,000"
                                << "";
        QTest::newRow("null fee") << QByteArray(
                                         R"({"insufficientPayment":"45000","rescheduleFee":null})")
                                  << "IDR 45,000"
                                  << "";
        QTest::newRow("fee") << QByteArray(R"({"insufficientPayment":85000,"rescheduleFee":25000})")
                             << "IDR 85,000"
                             << "IDR 25,000";
        QTest::newRow("fee no number")
            << QByteArray(R"({"insufficientPayment":1250000,"rescheduleFee":"free"})")
            << "IDR 1,250,000"
            << "IDR 0";
    }
    void theShortfallAndTheFeeStayShown()
    {
        QFETCH(QByteArray, payment);
        QFETCH(QString, due);
        QFETCH(QString, fee);
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        QVERIFY(summary);
        QCOMPARE(summary->textInsufficientPayment(), QString());
        QCOMPARE(summary->textRescheduleFee(), QString());

        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)" + payment + "}"));
        QCOMPARE(summary->textInsufficientPayment(), due);
        QCOMPARE(summary->textRescheduleFee(), fee);
        // The payment check fails: the summary stays, with what is due on it.
        f->ok();
        QVERIFY(f->t.http.respond(200, R"({"errorMessage":"Try again later"})"));
        f->ok();
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(summary->textInsufficientPayment(), due);
        QCOMPARE(summary->textRescheduleFee(), fee);

        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"showPayNow":1})"));
        QVERIFY(f->t.http.respond(200, atmOnly));
        auto* methods = f->shown<RePaymentMethod>();
        QVERIFY(methods);
        methods->tap(QStringLiteral("payNowBtn0"));
        methods->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":0,"payment":{"token":"58812","companyCode":"10081"}})"));
        auto* result = f->shown<ReOrderSuccess>();
        QVERIFY(result);
        QCOMPARE(result->textInsufficientPayment(), due);
        QCOMPARE(result->textRescheduleFee(), fee);
    }

    // A later run for another booking starts with nothing due on its summary.
    void aNewRunShowsNothingDue()
    {
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(
            200,
            R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":{"insufficientPayment":85000,"rescheduleFee":25000}})"));
        f->ok();
        f->reschedule->hide();

        f->start(QStringLiteral("905"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        QVERIFY(summary);
        QVERIFY(!summary->isRescheduleMade());
        QCOMPARE(summary->textInsufficientPayment(), QString());
        QCOMPARE(summary->textRescheduleFee(), QString());
    }
};

QTEST_MAIN(TestRescheduleDue)
#include "tst_reschedule_due.moc"
