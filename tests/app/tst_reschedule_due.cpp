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

    // The move is made, but what is left to pay cannot be read: the result
    // says so and leads to the bookings; no payment is asked for.
    void anUnreadableShortfallLeadsToTheBookings_data()
    {
        QTest::addColumn<QByteArray>("reply");
        const QByteArray head = R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)";
        QTest::newRow("NaN") << head + R"({"insufficientPayment":"NaN"}})";
        QTest::newRow("Infinity") << head + R"({"insufficientPayment":"Infinity"}})";
        QTest::newRow("an object") << head + R"({"insufficientPayment":{"v":1}}})";
        QTest::newRow("309 digits negative")
            << head + R"({"insufficientPayment":-)" + QByteArray(309, '9') + "}}";
        QTest::newRow("1e308") << head + R"({"insufficientPayment":1e308}})";
        QTest::newRow("missing") << head + R"({"rescheduleFee":25000}})";
        QTest::newRow("payment a word") << head + R"("due"})";
        QTest::newRow("no new booking")
            << QByteArray(R"({"errorCode":"0","payment":{"insufficientPayment":85000}})");
    }
    void anUnreadableShortfallLeadsToTheBookings()
    {
        QFETCH(QByteArray, reply);
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        QSignalSpy finished(f->reschedule.get(), &movieclips::application::Reschedule::finished);
        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, reply));
        QCOMPARE(f->dialogText(), ReEnterPassengerData::AMOUNT_UNREADABLE);
        QVERIFY(!f->dialogText().contains(QStringLiteral("Insufficient Payment")));
        QVERIFY(!summary->isRescheduleMade());
        const int sent = f->t.http.count();
        f->ok();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f->t.http.count(), sent);
        QCOMPARE(f->requestsTo(QStringLiteral("/mobile/manifest/check")), 0);
        QCOMPARE(f->reschedule->bookingId, QStringLiteral("901"));
    }

    void aFeeThatCannotBeReadShowsAsZero_data()
    {
        QTest::addColumn<QByteArray>("fee");
        QTest::newRow("NaN") << QByteArray(R"("NaN")");
        QTest::newRow("-1") << QByteArray("-1");
        QTest::newRow("1e308") << QByteArray("1e308");
        QTest::newRow("an object") << QByteArray("{}");
    }
    void aFeeThatCannotBeReadShowsAsZero()
    {
        QFETCH(QByteArray, fee);
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(
            200,
            R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":{"insufficientPayment":45000,"rescheduleFee":)" +
                fee + "}}"));
        QCOMPARE(f->dialogText(), QStringLiteral("Reschedule success \nInsufficient Payment: IDR "
                                                 "45,000\nReschedule Fee: IDR 0"));
        QVERIFY(summary->isRescheduleMade());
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
