/*
 * Drives a reschedule through its screens against canned HTTP replies and compares the amounts
 * that the summary, the dialog and the result show. A test starts a run, picks a trip, opens the
 * summary and answers the move with a JSON payment; where money is left to pay, payTheRestByAtm
 * carries on to the result. Replies must be given in the order in which the flow asks for them.
 * The fixture is the one piece of shared state, and it is rebuilt for each data row, so no amount
 * carries over from one case to the next.
 */
#include "RescheduleFixture.h"
#include "movieclips/application/reschedule/ReEnterPassengerData.h"
#include "movieclips/application/reschedule/ReOrderSuccess.h"
#include "movieclips/application/reschedule/RePaymentMethod.h"

#include "platform/Language.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

using namespace movieclips::application::reschedule;

namespace {

// With a single method in the list, payNowBtn0 can be nothing but the ATM transfer.
const QByteArray atmOnly =
    R"([{"id":2,"paymentMethod":"ATM Transfer","description":"Virtual account","image":""}])";

// The amounts of a breakdown, top to bottom.
QStringList values(const QVariantList& lines)
{
    // One text per line, in order. A line without a value gives an empty string, so it fails the
    // comparison instead of shortening the list.
    QStringList shown;
    for (const QVariant& line : lines)
        shown << line.toMap().value(QStringLiteral("value")).toString();
    return shown;
}

} // namespace

// What a move leaves to pay, and the reschedule fee within it, stay in view
// after the dialog that told them: on the summary, should the payment steps
// fail behind it, and on the result.
class TestRescheduleDue : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::RescheduleFixture> f;

    // From the pay-now offer on: ATM chosen and paid; the result shown, or
    // null when a step did not come.
    ReOrderSuccess* payTheRestByAtm()
    {
        // The caller must already have set off the payment check, by closing the success dialog or
        // by tapping nextBtn on a summary already moved. The first reply answers that check, the
        // second the list of methods it leads to, so the order matters.
        if (!f->t.http.respond(200, R"({"showPayNow":1})") || !f->t.http.respond(200, atmOnly))
            return nullptr;
        auto* methods = f->shown<RePaymentMethod>();
        if (!methods)
            return nullptr;
        // The method has to be chosen before nextBtn confirms it; the reply below then answers the
        // payment request.
        methods->tap(QStringLiteral("payNowBtn0"));
        methods->tap(QStringLiteral("nextBtn"));
        if (!f->t.http.respond(
                200, R"({"errorCode":0,"payment":{"token":"58812","companyCode":"10081"}})"))
            return nullptr;
        return f->shown<ReOrderSuccess>();
    }

private slots:
    // Qt Test calls init and cleanup around every data row, also when a check has failed and
    // returned early, so each row gets a fresh flow.
    void init() { f = std::make_unique<testing::RescheduleFixture>(); }
    void cleanup() { f.reset(); }

    // The payment column is raw JSON for the move's reply; due and fee are the exact texts
    // expected on both screens. An empty fee text means that no fee is shown.
    void theShortfallAndTheFeeStayShown_data()
    {
        QTest::addColumn<QByteArray>("payment");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("fee");
        QTest::newRow("no fee") << QByteArray(R"({"insufficientPayment":45000})") << "IDR 45,000"
                                << "";
        // A null fee counts as no fee, and an amount sent as a string reads like a number.
        QTest::newRow("null fee") << QByteArray(
                                         R"({"insufficientPayment":"45000","rescheduleFee":null})")
                                  << "IDR 45,000"
                                  << "";
        // The fee is part of the amount due and is not added to it: 85,000 stays 85,000 with
        // 25,000 of it as the fee.
        QTest::newRow("fee") << QByteArray(R"({"insufficientPayment":85000,"rescheduleFee":25000})")
                             << "IDR 85,000"
                             << "IDR 25,000";
        // A fee that is present but not a number shows as zero, unlike an absent or null one,
        // which shows nothing.
        QTest::newRow("fee no number")
            << QByteArray(R"({"insufficientPayment":1250000,"rescheduleFee":"free"})")
            << "IDR 1,250,000"
            << "IDR 0";
    }
    // Checks the same two texts at four points: before the move, right after it, after a failed
    // payment check, and on the result.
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
        // The row's payment is spliced in unquoted, so it has to be a complete JSON value.
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)" + payment + "}"));
        QCOMPARE(summary->textInsufficientPayment(), due);
        QCOMPARE(summary->textRescheduleFee(), fee);
        // The payment check fails: the summary stays, with what is due on it.
        f->ok();
        // A reply with an error message and no pay-now offer stands for the failed check. The
        // first ok sets the check off, the second closes the error it brings.
        QVERIFY(f->t.http.respond(200, R"({"errorMessage":"Try again later"})"));
        f->ok();
        QCOMPARE(f->label(), QStringLiteral("enterPassengerData"));
        QCOMPARE(summary->textInsufficientPayment(), due);
        QCOMPARE(summary->textRescheduleFee(), fee);

        // The move is already made, so this tap asks for the payment check again; the next reply
        // given is the pay-now offer, not another move.
        summary->tap(QStringLiteral("nextBtn"));
        auto* result = payTheRestByAtm();
        QVERIFY(result);
        QCOMPARE(result->textInsufficientPayment(), due);
        QCOMPARE(result->textRescheduleFee(), fee);
    }

    // The summary's breakdown and the move's dialog in Indonesian, and back.
    void theBreakdownAndTheDialogFollowTheLanguage()
    {
        // Two seats, so that the caption of the new fare has a number of seats to tell.
        f->start(QStringLiteral("901"), QStringLiteral("2"));
        f->chooseTrip(QStringLiteral("2"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        // The quote adds up: 200,000 - 170,000 + 50,000 = 80,000. It is answered in English first,
        // so the Indonesian texts below must come from the language change alone.
        QVERIFY(f->t.http.respond(200, R"({"errorCode":"0","amountPaid":170000,"newFare":200000,)"
                                       R"("rescheduleFee":50000,"amountDue":80000})"));
        // Created after the quote has arrived, so the signals counted come from the language
        // change and not from the quote.
        QSignalSpy bar(summary, &ReEnterPassengerData::barChanged);
        platform::Language& language = *f->main->language();

        language.apply(platform::Language::Indonesian);
        QVERIFY(bar.count() > 0);
        // Paid, new fare, fee and amount due, from top to bottom; Indonesian puts a dot between
        // the thousands.
        QCOMPARE(values(summary->breakdown()),
                 (QStringList{"Rp170.000", "Rp200.000", "Rp50.000", "Rp80.000"}));
        QCOMPARE(summary->breakdown().at(1).toMap().value(QStringLiteral("caption")).toString(),
                 QStringLiteral("Tarif baru, 2 kursi"));
        QCOMPARE(summary->textNext(), QStringLiteral("Ubah jadwal"));
        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"errorCode":"0","booking":{"bookingId":"902"},)"
                                       R"("payment":{"insufficientPayment":80000,)"
                                       R"("rescheduleFee":50000}})"));
        // The dialog is built while Indonesian is on, so its captions and its amounts both follow
        // that language.
        QCOMPARE(f->dialogText(),
                 QStringLiteral("Jadwal berhasil diubah \nKekurangan pembayaran: Rp80.000\n"
                                "Biaya ubah jadwal: Rp50.000"));
        QCOMPARE(summary->textInsufficientPayment(), QStringLiteral("Rp80.000"));

        // Switched while the dialog is still open: the summary's texts must be worked out anew
        // from the stored amounts.
        language.apply(platform::Language::English);
        QCOMPARE(summary->textInsufficientPayment(), QStringLiteral("IDR 80,000"));
        QCOMPARE(summary->textRescheduleFee(), QStringLiteral("IDR 50,000"));
        QCOMPARE(summary->textNext(), QStringLiteral("Continue to payment"));
        // The English wording is checked through the static function, which takes the amount due,
        // the payment object and the language, so no second move is needed.
        QCOMPARE(ReEnterPassengerData::successText(80000, QJsonObject{{"rescheduleFee", 50000}},
                                                   platform::Language::English),
                 QStringLiteral("Reschedule success \nInsufficient Payment: IDR 80,000\n"
                                "Reschedule Fee: IDR 50,000"));

        // The result that follows says it in the language shown too.
        f->ok();
        auto* result = payTheRestByAtm();
        QVERIFY(result);
        // The result was opened in English, so a count above zero shows that the switch reached a
        // screen already on display.
        QSignalSpy texts(result, &ReOrderSuccess::textsChanged);
        language.apply(platform::Language::Indonesian);
        QVERIFY(texts.count() > 0);
        QCOMPARE(result->textInsufficientPayment(), QStringLiteral("Rp80.000"));
        // The move confirmed the quoted fee and amount due, so the result keeps the quote's four
        // lines.
        QCOMPARE(values(result->breakdown()),
                 (QStringList{"Rp170.000", "Rp200.000", "Rp50.000", "Rp80.000"}));
        QCOMPARE(result->textNext(), QStringLiteral("Selesai"));
        // The other tests compare English texts, so the language is left on English.
        language.apply(platform::Language::English);
    }

    // Here before is the breakdown once the quote is answered, and after the one once the move is,
    // on the summary and on the result alike. An empty payment marks a move with nothing to pay,
    // and its after column is not read.
    void theQuoteBreaksTheAmountDownBeforeAndAfterTheMove_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("quote");
        QTest::addColumn<QByteArray>("payment");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("noteShown");
        // The fare rises by 30,000 and the fee adds 50,000, which makes the 80,000 due.
        QTest::newRow("dearer, with a fee")
            << "2" << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":170000,"newFare":200000,)"
                          R"("rescheduleFee":50000,"amountDue":80000})")
            << QByteArray(R"({"insufficientPayment":80000,"rescheduleFee":50000})")
            << QStringList{"IDR 170,000", "IDR 200,000", "IDR 50,000", "IDR 80,000"}
            << QStringList{"IDR 170,000", "IDR 200,000", "IDR 50,000", "IDR 80,000"} << false;
        // Numbers sent as strings are read too, and a fee of zero shows as the word None.
        QTest::newRow("dearer, no fee")
            << "1" << 200
            << QByteArray(R"({"errorCode":0,"amountPaid":"85000","newFare":"100000",)"
                          R"("rescheduleFee":"0","amountDue":"15000"})")
            << QByteArray(R"({"insufficientPayment":15000})")
            << QStringList{"IDR 85,000", "IDR 100,000", "None", "IDR 15,000"}
            << QStringList{"IDR 85,000", "IDR 100,000", "None", "IDR 15,000"} << false;
        // The 15,000 by which the fare falls is not set off against the fee: the full 25,000 stays
        // due, and a note appears beside the breakdown.
        QTest::newRow("cheaper, with a fee")
            << "1" << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":100000,"newFare":85000,)"
                          R"("rescheduleFee":25000,"amountDue":25000,"newFareLower":"1",)"
                          R"("amountBack":0})")
            << QByteArray(R"({"insufficientPayment":25000,"rescheduleFee":25000})")
            << QStringList{"IDR 100,000", "IDR 85,000", "IDR 25,000", "IDR 25,000"}
            << QStringList{"IDR 100,000", "IDR 85,000", "IDR 25,000", "IDR 25,000"} << true;
        QTest::newRow("same fare, nothing to pay")
            << "1" << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":85000,"newFare":85000,)"
                          R"("rescheduleFee":0,"amountDue":0})")
            << QByteArray() << QStringList{"IDR 85,000", "IDR 85,000", "None", "Nothing to pay"}
            << QStringList{} << false;
        // Without a quote the move's own answer still tells the fee apart.
        QTest::newRow("no quote, with a fee")
            << "1" << 404 << QByteArray()
            << QByteArray(R"({"insufficientPayment":55000,"rescheduleFee":25000})") << QStringList{}
            << QStringList{"IDR 30,000", "IDR 25,000", "IDR 55,000"} << false;
        // With no fee to set apart, the amount due is the single line.
        QTest::newRow("no quote, no fee")
            << "1" << 404 << QByteArray() << QByteArray(R"({"insufficientPayment":30000})")
            << QStringList{} << QStringList{"IDR 30,000"} << false;
        // HTTP 200 with an error code counts as no quote at all, and the refusal's message is not
        // shown.
        QTest::newRow("refused quote")
            << "1" << 200 << QByteArray(R"({"errorCode":"1","errorMessage":"Too late"})")
            << QByteArray(R"({"insufficientPayment":30000})") << QStringList{}
            << QStringList{"IDR 30,000"} << false;
        // A quote the move then contradicts gives way to the move's figures.
        QTest::newRow("quote the move does not match")
            << "1" << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":85000,"newFare":100000,)"
                          R"("rescheduleFee":0,"amountDue":15000})")
            << QByteArray(R"({"insufficientPayment":40000,"rescheduleFee":25000})")
            << QStringList{"IDR 85,000", "IDR 100,000", "None", "IDR 15,000"}
            << QStringList{"IDR 15,000", "IDR 25,000", "IDR 40,000"} << false;
        // 100,000 - 85,000 + 0 is 15,000, not the 25,000 claimed, so the quote is dropped before
        // the move is even made.
        QTest::newRow("quote that does not add up")
            << "1" << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":85000,"newFare":100000,)"
                          R"("rescheduleFee":0,"amountDue":25000})")
            << QByteArray(R"({"insufficientPayment":25000})") << QStringList{}
            << QStringList{"IDR 25,000"} << false;
    }
    // Follows one quote through the move to the result. The quantity is used both to start the run
    // and to choose the trip, so the two agree.
    void theQuoteBreaksTheAmountDownBeforeAndAfterTheMove()
    {
        QFETCH(QString, qty);
        QFETCH(int, status);
        QFETCH(QByteArray, quote);
        QFETCH(QByteArray, payment);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(bool, noteShown);
        f->start(QStringLiteral("901"), qty);
        f->chooseTrip(qty);
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        // Opening the summary is what asks for the quote, so it must be the latest request at this
        // point.
        QCOMPARE(f->t.http.last().url.path(), QStringLiteral("/mobile/reschedule/quote"));
        const QUrlQuery asked(f->t.http.last().url);
        QCOMPARE(asked.queryItemValue(QStringLiteral("bookingId")), QStringLiteral("901"));
        QCOMPARE(asked.queryItemValue(QStringLiteral("manifestId")),
                 f->reschedule->trip().manifestsId);
        QVERIFY(f->t.http.respond(status, quote));
        // A missing or refused quote must pass silently, since the move can be made without it.
        QVERIFY(!f->dialog());
        QCOMPARE(values(summary->breakdown()), before);
        QCOMPARE(!summary->breakdownNote().isEmpty(), noteShown);
        // Rows without a usable quote have no first line, and constFirst must not be called on an
        // empty list.
        if (!before.isEmpty())
            QVERIFY(summary->breakdown()
                        .constFirst()
                        .toMap()
                        .value(QStringLiteral("caption"))
                        .toString()
                        .startsWith(QStringLiteral("Paid")));

        summary->tap(QStringLiteral("nextBtn"));
        // Nothing to pay: the dialog has the plain success text and there are no payment steps, so
        // the test ends here.
        if (payment.isEmpty()) {
            QVERIFY(f->t.http.respond(200, R"({"errorCode":0,"payment":null})"));
            QCOMPARE(f->dialogText(), ReEnterPassengerData::RESCHEDULE_SUCCESS);
            return;
        }
        QVERIFY(f->t.http.respond(
            200, R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)" + payment + "}"));
        // Compared before the dialog is closed: the move's reply alone has to settle the
        // breakdown.
        QCOMPARE(values(summary->breakdown()), after);
        f->ok();
        auto* result = payTheRestByAtm();
        QVERIFY(result);
        // The result must repeat the summary's lines, including those rebuilt from the move's own
        // figures, such as 40,000 - 25,000 = 15,000.
        QCOMPARE(values(result->breakdown()), after);
        // The strong line is the one amount to pay, the same the ATM asks for.
        const QVariantMap last = result->breakdown().constLast().toMap();
        QVERIFY(last.value(QStringLiteral("strong")).toBool());
        QCOMPARE(last.value(QStringLiteral("value")).toString(), result->textInsufficientPayment());
    }

    // The move is made, but what is left to pay cannot be read: the result
    // says so and leads to the bookings; no payment is asked for.
    void anUnreadableShortfallLeadsToTheBookings_data()
    {
        // Each row is a whole reply body, since some cases go wrong outside the amount itself.
        QTest::addColumn<QByteArray>("reply");
        const QByteArray head = R"({"errorCode":"0","booking":{"bookingId":"902"},"payment":)";
        QTest::newRow("NaN") << head + R"({"insufficientPayment":"NaN"}})";
        QTest::newRow("Infinity") << head + R"({"insufficientPayment":"Infinity"}})";
        QTest::newRow("an object") << head + R"({"insufficientPayment":{"v":1}}})";
        // 309 nines come to about 1e309, beyond the largest double, which is about 1.8e308.
        QTest::newRow("309 digits negative")
            << head + R"({"insufficientPayment":-)" + QByteArray(309, '9') + "}}";
        // This one still fits in a double, so being finite is not enough for an amount to be
        // accepted.
        QTest::newRow("1e308") << head + R"({"insufficientPayment":1e308}})";
        // A fee alone does not tell the amount due.
        QTest::newRow("missing") << head + R"({"rescheduleFee":25000}})";
        QTest::newRow("payment a word") << head + R"("due"})";
        // The amount is readable here, but without the new booking's id the flow treats the reply
        // like an unreadable one.
        QTest::newRow("no new booking")
            << QByteArray(R"({"errorCode":"0","payment":{"insufficientPayment":85000}})");
    }
    void anUnreadableShortfallLeadsToTheBookings()
    {
        QFETCH(QByteArray, reply);
        f->start(QStringLiteral("901"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        auto* summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        // Set up before the tap, so that the single finished signal expected below covers the
        // whole end of the run.
        QSignalSpy finished(f->reschedule.get(), &movieclips::application::Reschedule::finished);
        summary->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, reply));
        QCOMPARE(f->dialogText(), ReEnterPassengerData::AMOUNT_UNREADABLE);
        QVERIFY(!f->dialogText().contains(QStringLiteral("Insufficient Payment")));
        // On this path the summary does not count the move as made, although the server accepted
        // it; the flag goes with an amount that can be paid.
        QVERIFY(!summary->isRescheduleMade());
        // Counted while the dialog is open, to show that closing it sends nothing more.
        const int sent = f->t.http.count();
        f->ok();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(f->t.http.count(), sent);
        QCOMPARE(f->requestsTo(QStringLiteral("/mobile/manifest/check")), 0);
        // The flow keeps the old booking's id, even where the reply named 902.
        QCOMPARE(f->reschedule->bookingId, QStringLiteral("901"));
    }

    // The column is raw JSON, so NaN keeps its quotes and arrives as a string, while -1 and 1e308
    // arrive as numbers.
    void aFeeThatCannotBeReadShowsAsZero_data()
    {
        QTest::addColumn<QByteArray>("fee");
        QTest::newRow("NaN") << QByteArray(R"("NaN")");
        QTest::newRow("-1") << QByteArray("-1");
        QTest::newRow("1e308") << QByteArray("1e308");
        QTest::newRow("an object") << QByteArray("{}");
    }
    // An unreadable amount due ends the flow, but an unreadable fee does not: the move counts as
    // made and the amount due stands.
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
        // Closing the dialog leaves the first run with 85,000 due, and hide then drops it in the
        // middle of its payment steps.
        f->ok();
        f->reschedule->hide();

        f->start(QStringLiteral("905"), QStringLiteral("1"));
        f->chooseTrip(QStringLiteral("1"));
        // Fetched again, so that the checks look at the second run's summary and not at a pointer
        // from the first.
        summary = f->open<ReEnterPassengerData>(QStringLiteral("enterPassengerData"));
        QVERIFY(summary);
        QVERIFY(!summary->isRescheduleMade());
        QCOMPARE(summary->textInsufficientPayment(), QString());
        QCOMPARE(summary->textRescheduleFee(), QString());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestRescheduleDue)
#include "tst_reschedule_due.moc"
