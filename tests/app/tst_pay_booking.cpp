/*
 * Taps through a customer's booking list, details, payment pages and ticket page, and checks the
 * texts, requests and device calls that follow. The fixture stands in for the server, the clock
 * and the device: a test opens the list with a canned reply, taps by button name, then answers the
 * requests that the taps cause. Each test gets a new fixture and a new signing key, and the clock
 * starts ten minutes before the pending booking must be paid. Tickets are signed here and checked
 * against the public key in the connection setup, so that key has to be in place before a booking
 * is opened.
 */
#include "MyOrderFixture.h"
#include "TicketSigner.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/PayBooking.h"
#include "movieclips/application/TicketCard.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "platform/Language.h"
#include "platform/RowModel.h"
#include "utils/TicketCode.h"
#include "utils/TicketStore.h"

#include <QSignalSpy>
#include <QtTest>

using movieclips::application::MyOrder;
using movieclips::application::order::OrderSuccess;
using movieclips::application::order::PaymentMethod;
using testing::TicketSigner;

namespace {

// A fixed offset of 25200 seconds, the same +07:00 that the replies carry, so the time left does
// not depend on the zone of the machine running the tests.
const QTimeZone JAKARTA(7 * 3600);

// Pending 201 with all the optional facts, pending 202 with none, paid 203
// with its ticket (filled in by the test; 203 refunded when its status is 3)
// and what was paid for it, paid 204 without one.
QByteArray bookings(const QString& ticket, bool withFacts = true, int statusOf203 = 2,
                    const QJsonValue& paidFor203 = 270000)
{
    // The reply is stored by column: entry i of every array belongs to the same booking, so a new
    // booking needs an entry in each array, the optional ones below included. Status 1 puts a
    // booking in the pending list and 2 in the paid one.
    QJsonObject reply{
        {"bookingStatus", QJsonArray{1, 1, statusOf203, 2}},
        {"bookingTime", QJsonArray{"2026-12-26 19:30:00", "2026-12-27 08:00:00",
                                   "2026-12-26 19:30:00", "2026-12-28 06:00:00"}},
        {"shelterDepartureName", QJsonArray{"Blok M", "Pasteur", "Blok M", "Pasteur"}},
        {"shelterDestinationName", QJsonArray{"Pasteur", "Blok M", "Pasteur", "Blok M"}},
        {"bookingQuantity", QJsonArray{2, 1, 2, 1}},
        {"bookingId", QJsonArray{201, 202, 203, 204}},
        {"canReschedule", QJsonArray{0, 0, 1, 1}},
        {"canRefund", QJsonArray{0, 0, 1, 1}},
    };
    // Facts can be missing in two ways, and both are tested: without this block the keys are
    // absent for the whole list, and with it a single booking can still have null in its place.
    if (withFacts) {
        reply["bookingNumber"] = QJsonArray{"000000000201", "202", "1008100000000001", "204"};
        reply["amountDue"] = QJsonArray{240000, QJsonValue(), QJsonValue(), QJsonValue()};
        // Ten minutes after the time that init() sets, which is where "10:00 left" comes from.
        reply["payBefore"] =
            QJsonArray{"2026-12-24T10:10:00+07:00", QJsonValue(), QJsonValue(), QJsonValue()};
        reply["virtualAccount"] =
            QJsonArray{"10081000000000201", QJsonValue(), QJsonValue(), QJsonValue()};
        reply["ticket"] = QJsonArray{QJsonValue(), QJsonValue(), ticket, QJsonValue()};
        reply["amountPaid"] = QJsonArray{QJsonValue(), QJsonValue(), paidFor203, QJsonValue()};
    }
    return QJsonDocument(reply).toJson();
}

// The position in this array numbers the buttons, while the id goes to the server: payNowBtn0
// sends 2 and payNowBtn1 sends 5.
const QByteArray METHODS = R"([
    {"id": 2, "paymentMethod": "ATM transfer", "description": "To a virtual account", "image": ""},
    {"id": 5, "paymentMethod": "Card", "description": "On the payment page", "image": ""}])";

} // namespace

// A pending booking paid from its details, a paid one's ticket and calendar
// event, and the tickets the phone keeps after each list.
class TestPayBooking : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::MyOrderFixture> f;
    // Every signer has a key of its own, so a code made by one does not check out against the
    // public key of another.
    std::unique_ptr<TicketSigner> signer;

    // Signs a payload that agrees with booking 203 in the list: same number, same departure.
    // Passing another id gives a code that is properly signed but belongs to a different booking.
    QString ticketCode(const QString& bookingId = "203")
    {
        return signer->code(TicketSigner::payload(
            bookingId, "1008100000000001", "2026-12-26T19:30:00+07:00", "5,6", "Dewi Lestari"));
    }
    // Changes the key alone: the current setup is copied and attached again with the same fake
    // connections, so later requests still reach the fixture.
    void useKey(const QString& key)
    {
        net::Setup setup = net::Connect::setup();
        setup.ticketPublicKey = key;
        net::Connect::attach(setup, f->t.http, f->t.tokenHttp);
    }
    // The row counts within the chosen list and not within the reply. Pending rows 0 and 1 are
    // bookings 201 and 202; paid rows 0 and 1 are 203 and 204.
    MyOrder& openBooking(const QString& list, int row, const QByteArray& reply)
    {
        MyOrder& myOrder = f->openWith(reply);
        f->chooseStatus(list);
        myOrder.tap(QStringLiteral("bookingRow%1").arg(row));
        return myOrder;
    }
    // Gives null when the payment pages show a screen of another type, so the cast also serves as
    // a check of which screen is open.
    template <typename T> T* payScreen() const
    {
        return qobject_cast<T*>(f->myOrder().payMc()->screens()->screen());
    }

private slots:
    // The order matters: useKey() works through the fixture's connections and reads the signer's
    // public key, so both must exist before it is called.
    void init()
    {
        f = std::make_unique<testing::MyOrderFixture>();
        signer = std::make_unique<TicketSigner>();
        useKey(signer->publicKeyBase64());
        f->t.clock.setDateTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0), JAKARTA));
    }
    // Qt Test runs this after a failed check too, so no test leaves its fixture to the next one.
    void cleanup()
    {
        f.reset();
        signer.reset();
    }

    void aPendingBookingShowsWhatIsDueAndTheTimeLeftCountingDown()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        QCOMPARE(myOrder.textBookingId(), QStringLiteral("000000000201"));
        QCOMPARE(myOrder.textAmountDue(), QStringLiteral("IDR 240,000"));
        QCOMPARE(myOrder.textPayBefore(), QStringLiteral("Thu, 24 Dec 2026, 10:10"));
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("10:00 left"));
        // Seventeen digits in groups of four leave a single digit at the end.
        QCOMPARE(myOrder.textNoVaGrouped(), QStringLiteral("1008 1000 0000 0020 1"));
        QVERIFY(myOrder.isPayNowShown());
        // The row in the list behind the details must carry the same amount, and below the same
        // countdown.
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textAmountDue").toString(),
                 QStringLiteral("IDR 240,000"));

        // One second off ten minutes: 600 - 1 = 599 seconds, shown as 9:59.
        f->t.clock.advance(1000);
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("9:59 left"));
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textTimeLeft").toString(),
                 QStringLiteral("9:59 left"));
        // Now 10:10:01, one second past the deadline. The text must turn into a word and not count
        // on below zero.
        f->t.clock.advance(10 * 60 * 1000);
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("Expired"));
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textTimeLeft").toString(),
                 QStringLiteral("Expired"));

        // What is copied has no spaces, unlike the grouped number on screen, and copying still
        // works once the time is up.
        myOrder.tap(QStringLiteral("copyVaBtn"));
        QCOMPARE(f->t.device.copiedTexts, QList<QString>{QStringLiteral("10081000000000201")});
    }

    // The list and the detail on show are formed again in the other language
    // at once; the server's date and time stay as sent.
    void aPendingBookingFollowsALanguageSwitch()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        // The spies start after the booking is open, so what they count comes from the switch and
        // not from the opening.
        QSignalSpy detail(&myOrder, &MyOrder::detailChanged);
        QSignalSpy timeLeft(&myOrder, &MyOrder::timeLeftChanged);
        platform::Language& language = *f->main->language();

        // No request is answered after this, so the new texts have to be formed from the facts
        // already received. The booking also has to stay open.
        language.apply(platform::Language::Indonesian);
        QVERIFY(myOrder.detailBookingVisible());
        QCOMPARE(myOrder.textBookingId(), QStringLiteral("000000000201"));
        QVERIFY(detail.count() > 0);
        QVERIFY(timeLeft.count() > 0);
        QCOMPARE(myOrder.textAmountDue(), QStringLiteral("Rp240.000"));
        // Day, month and the separator in the clock time follow the language, whereas the
        // countdown below keeps its colon.
        QCOMPARE(myOrder.textPayBefore(), QStringLiteral("Kam, 24 Des 2026, 10.10"));
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("Sisa 10:00"));
        QCOMPARE(myOrder.textTime(), QStringLiteral("Jam: 19:30:00"));
        QCOMPARE(myOrder.textDate(), QStringLiteral("Tanggal: 2026-12-26"));
        QCOMPARE(myOrder.textSeatQuantity(), QStringLiteral("Jumlah kursi: 2"));
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textAmountDue").toString(),
                 QStringLiteral("Rp240.000"));
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textTimeLeft").toString(),
                 QStringLiteral("Sisa 10:00"));
        // Exactly 10:10:00 this time, as the clock has not moved before: zero seconds left already
        // counts as expired.
        f->t.clock.advance(10 * 60 * 1000);
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("Kedaluwarsa"));
        // The flag is checked beside the text because it must hold in whichever language the word
        // is shown.
        QVERIFY(myOrder.timeLeftExpired());
        QVERIFY(myOrder.containerPendingMc()->value(0, "timeLeftExpired").toBool());

        // Switching back after the deadline must give the expired word again and not the countdown
        // that English showed last.
        language.apply(platform::Language::English);
        QCOMPARE(myOrder.textAmountDue(), QStringLiteral("IDR 240,000"));
        QCOMPARE(myOrder.textPayBefore(), QStringLiteral("Thu, 24 Dec 2026, 10:10"));
        QCOMPARE(myOrder.textTimeLeft(), QStringLiteral("Expired"));
        QCOMPARE(myOrder.textTime(), QStringLiteral("Time: 19:30:00"));
        QCOMPARE(myOrder.containerPendingMc()->value(0, "textTimeLeft").toString(),
                 QStringLiteral("Expired"));
    }

    // The two rows match the two ways in which facts can be missing. Without a booking number the
    // plain id is shown, so 201 appears without the leading zeros it has elsewhere.
    void withoutTheOptionalFactsThePendingBookingIsAsBefore_data()
    {
        QTest::addColumn<bool>("withFacts");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("textBookingId");
        QTest::newRow("a list without the facts") << false << 0 << "201";
        QTest::newRow("a booking the facts say nothing of") << true << 1 << "202";
    }
    void withoutTheOptionalFactsThePendingBookingIsAsBefore()
    {
        QFETCH(bool, withFacts);
        QFETCH(int, row);
        QFETCH(QString, textBookingId);
        MyOrder& myOrder = openBooking("pendingBtn", row, bookings(ticketCode(), withFacts));
        QCOMPARE(myOrder.textBookingId(), textBookingId);
        QCOMPARE(myOrder.textAmountDue(), QString());
        QCOMPARE(myOrder.textTimeLeft(), QString());
        QVERIFY(!myOrder.isPayNowShown());
        QVERIFY(!myOrder.isTicketAvailable());
        // Taken before the tap, since opening the booking has made requests of its own. An equal
        // count afterwards shows that tapping the hidden button asks the server for nothing.
        const int requests = f->t.http.count();
        myOrder.tap(QStringLiteral("payBookingBtn"));
        QCOMPARE(f->t.http.count(), requests);
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
    }

    // Follows the whole path: details, method list, choice, payment request, result page and back
    // to a newly requested list. The pages open on the server's answers, so each answer has to be
    // given before the next screen is looked up.
    void payNowByAtmTransferShowsTheVirtualAccountAndLeadsBack()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        myOrder.tap(QStringLiteral("payBookingBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/payment/method"));
        f->answer(METHODS);
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/pay/paymentMethod"));
        PaymentMethod* methods = payScreen<PaymentMethod>();
        QVERIFY(methods);
        QVERIFY(!methods->isPayLaterShown());    // it is pay later already
        // Without a choice no payment may be sent, so the method list remains the last request.
        methods->tap(QStringLiteral("nextBtn")); // nothing chosen yet
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/payment/method"));
        methods->tap(QStringLiteral("payNowBtn0"));
        methods->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/payment/booking"));
        // Both ids travel as text, although the list and the method reply hold them as numbers.
        QCOMPARE(f->lastBody().value("bookingId").toString(), QStringLiteral("201"));
        QCOMPARE(f->lastBody().value("paymentMethod").toString(), QStringLiteral("2"));
        // The virtual account expected below is the company code followed by the token: 10081 and
        // 000000000201 give 10081000000000201, the number the list also sent.
        f->answer(R"({"bookingId":201,"totalPayment":240000,"paymentDeadline":"2026-12-24 10:10:00",
                      "token":"000000000201","companyCode":"10081","bookingNumber":"000000000201",
                      "payBefore":"2026-12-24T10:10:00+07:00"})");
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/pay/orderSuccess"));
        OrderSuccess* result = payScreen<OrderSuccess>();
        QVERIFY(result);
        // An ATM transfer is still to be made at this point, so the result must not claim that the
        // booking is confirmed.
        QVERIFY(!result->isConfirmed());
        QCOMPARE(result->textNoVa(), QStringLiteral("10081000000000201"));
        QCOMPARE(result->textNoBooking(), QStringLiteral(": 000000000201"));
        QCOMPARE(result->textTotalPayment(), QStringLiteral("IDR 240,000"));
        // The payment reply has no route in it; this comes from the booking that was opened.
        QCOMPARE(result->textRoute(), QStringLiteral(": Blok M - Pasteur"));
        QVERIFY(f->t.device.openedUrls.isEmpty());
        result->tap(QStringLiteral("nextBtn"));
        result->tap(QStringLiteral("nextBtn"));
        // Done: back to the list, asked afresh.
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
        QVERIFY(!myOrder.payMc()->isVisible());
        QCOMPARE(f->main->label(), QStringLiteral("main"));
    }

    // The second method takes the other branch: the token ends up as the last part of a web
    // address, which is opened exactly once, and the result page shows behind it without the
    // transfer details.
    void payNowOnThePaymentPageOpensTheBrowser()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        myOrder.tap(QStringLiteral("payBookingBtn"));
        f->answer(METHODS);
        payScreen<PaymentMethod>()->tap(QStringLiteral("payNowBtn1"));
        payScreen<PaymentMethod>()->tap(QStringLiteral("nextBtn"));
        f->answer(R"({"bookingId":201,"totalPayment":240000,"token":"abc123"})");
        QCOMPARE(f->t.device.openedUrls.size(), 1);
        QCOMPARE(f->t.device.openedUrls.last().toString(),
                 QStringLiteral("https://api.test.example/receipt/payment/abc123"));
        QVERIFY(payScreen<OrderSuccess>());
        QVERIFY(!payScreen<OrderSuccess>()->isAtmTransfer());
    }

    // A refusal comes as an errorMessage in the body. The dialog lies over the method page, so it
    // has to be closed before the back button is used, and the customer can then choose again or
    // leave.
    void aRefusedPaymentStaysOnTheMethods()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        myOrder.tap(QStringLiteral("payBookingBtn"));
        f->answer(METHODS);
        payScreen<PaymentMethod>()->tap(QStringLiteral("payNowBtn0"));
        payScreen<PaymentMethod>()->tap(QStringLiteral("nextBtn"));
        f->answer(R"({"errorMessage":"This booking is already paid."})");
        QCOMPARE(f->dialogMessage(), QStringLiteral("This booking is already paid."));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/pay/paymentMethod"));
        // Back leads to the booking's details.
        f->tapOk();
        payScreen<PaymentMethod>()->tap(QStringLiteral("backBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
    }

    // Here the refusal comes one step earlier, before there are methods to show, so the payment
    // pages must stay hidden and the details stay in place.
    void aRefusedMethodListOpensNothing()
    {
        MyOrder& myOrder = openBooking("pendingBtn", 0, bookings(ticketCode()));
        myOrder.tap(QStringLiteral("payBookingBtn"));
        f->answer(R"({"errorMessage":"No methods"})");
        QVERIFY(!myOrder.payMc()->isVisible());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
    }

    void aPaidBookingShowsItsCheckedTicket()
    {
        MyOrder& myOrder = openBooking("paidBtn", 0, bookings(ticketCode()));
        QCOMPARE(myOrder.textBookingId(), QStringLiteral("1008100000000001"));
        QVERIFY(myOrder.isTicketAvailable());
        myOrder.tap(QStringLiteral("ticketBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/ticket"));
        const movieclips::application::TicketCard* ticket = myOrder.ticketMc();
        QVERIFY(ticket->isValid());
        QCOMPARE(ticket->textRoute(), QStringLiteral("Blok M - Pasteur"));
        QCOMPARE(ticket->textDate(), QStringLiteral("Sat, 26 Dec 2026"));
        QCOMPARE(ticket->textTime(), QStringLiteral("19:30"));
        QCOMPARE(ticket->textPlace(), QStringLiteral("Blok M"));
        QCOMPARE(ticket->textSeats(), QStringLiteral("5, 6"));
        QCOMPARE(ticket->textPassenger(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(ticket->textBookingNumber(), myOrder.textBookingId());
        // The signed payload holds no amount, so this one comes from the list's amountPaid.
        QCOMPARE(ticket->textAmountPaid(), QStringLiteral("IDR 270,000"));
        QVERIFY(!ticket->qrImage().isNull());
        // Back to the details, then to the list.
        myOrder.tap(QStringLiteral("backBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        myOrder.tap(QStringLiteral("backBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
    }

    // Zero and unknown must be kept apart: 0 is a price and reads as free, while null, text or a
    // negative number leaves the line empty and not a wrong sum.
    void theTicketSaysWhatWasPaidOnlyWhenItIsKnown_data()
    {
        QTest::addColumn<QJsonValue>("amountPaid");
        QTest::addColumn<QString>("shown");
        QTest::newRow("paid") << QJsonValue(155500) << "IDR 155,500";
        QTest::newRow("made free by a promo") << QJsonValue(0) << "IDR 0 (free)";
        QTest::newRow("not sent") << QJsonValue() << "";
        QTest::newRow("does not read") << QJsonValue("a lot") << "";
        QTest::newRow("negative") << QJsonValue(-270000) << "";
    }
    void theTicketSaysWhatWasPaidOnlyWhenItIsKnown()
    {
        QFETCH(QJsonValue, amountPaid);
        QFETCH(QString, shown);
        MyOrder& myOrder = openBooking("paidBtn", 0, bookings(ticketCode(), true, 2, amountPaid));
        myOrder.tap(QStringLiteral("ticketBtn"));
        QVERIFY(myOrder.ticketMc()->isValid());
        QCOMPARE(myOrder.ticketMc()->textAmountPaid(), shown);
        // The kept ticket says the same when it opens without a connection.
        const auto kept = utils::TicketStore(f->t.storage, f->t.clock).ticket("203");
        // Read through a new store over the same storage, so this is what the app itself wrote
        // when the list arrived.
        QVERIFY(kept);
        // Built from the kept fields alone, without the list reply. An unknown amount therefore
        // has to survive storing as unknown and must not come back as 0.
        const movieclips::application::TicketCard offline(
            {kept->bookingId, kept->code, kept->from, kept->to, kept->amountPaid},
            signer->publicKeyBase64(), 1);
        QCOMPARE(offline.textAmountPaid(), shown);
    }

    // One row for each thing the check needs: a key, a signature that fits it, and the id of the
    // booking on show. The last row has a good signature and fails on the id, 999 against 203.
    void aTicketThatDoesNotCheckOutShowsOnlyThat_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("ticketOf");
        QTest::newRow("no key in the settings") << ""
                                                << "203";
        QTest::newRow("signed by another key") << "other"
                                               << "203";
        QTest::newRow("the ticket of another booking") << "mine"
                                                       << "999";
    }
    void aTicketThatDoesNotCheckOutShowsOnlyThat()
    {
        QFETCH(QString, key);
        QFETCH(QString, ticketOf);
        const TicketSigner other;
        // The rows hold words and not keys because Qt Test calls the data function before init(),
        // when this test's signer does not exist yet.
        useKey(key == "mine"    ? signer->publicKeyBase64()
               : key == "other" ? other.publicKeyBase64()
                                : QString());
        MyOrder& myOrder = openBooking("paidBtn", 0, bookings(ticketCode(ticketOf)));
        myOrder.tap(QStringLiteral("ticketBtn"));
        QVERIFY(!myOrder.ticketMc()->isValid());
        QCOMPARE(myOrder.ticketMc()->textMessage(),
                 QStringLiteral("This ticket could not be checked"));
        // Nothing read from the unchecked code may be shown, neither the name nor a picture that
        // could be held up at boarding.
        QCOMPARE(myOrder.ticketMc()->textPassenger(), QString());
        QVERIFY(myOrder.ticketMc()->qrImage().isNull());
    }

    // Booking 204 is paid but has null for its ticket. Both buttons are tapped all the same, to
    // show that neither opens a page or hands a file to the device.
    void aPaidBookingWithoutATicketOffersNone()
    {
        MyOrder& myOrder = openBooking("paidBtn", 1, bookings(ticketCode()));
        QVERIFY(!myOrder.isTicketAvailable());
        myOrder.tap(QStringLiteral("ticketBtn"));
        myOrder.tap(QStringLiteral("addToCalendarBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        QVERIFY(f->t.device.openedFiles.isEmpty());
    }

    void aPaidTripGoesIntoTheCalendar()
    {
        MyOrder& myOrder = openBooking("paidBtn", 0, bookings(ticketCode()));
        myOrder.tap(QStringLiteral("addToCalendarBtn"));
        QCOMPARE(f->t.device.openedFiles.size(), 1);
        const QByteArray ics = f->t.device.openedFiles.first().bytes;
        QVERIFY(ics.contains("BEGIN:VEVENT"));
        // The departure 2026-12-26 19:30:00 in the compact form that calendar files use.
        QVERIFY(ics.contains("20261226T193000"));
        QVERIFY(ics.contains("Blok M"));
    }

    void thePhoneKeepsTheTicketsOfTheLastList()
    {
        // A second store beside the app's own, over the same storage: the sizes below hold only if
        // it sees what the app writes after it was made.
        utils::TicketStore store(f->t.storage, f->t.clock);
        f->openWith(bookings(ticketCode()));
        // Two bookings are paid, but 204 has no ticket, so one is kept.
        QCOMPARE(store.tickets().size(), 1);
        QCOMPARE(store.tickets().first().bookingId, QStringLiteral("203"));
        // Refunded, cancelled or moved: no longer among the paid, so gone.
        f->myOrder().setVisible(false);
        // Hiding and showing the page makes it ask for the list again, which the next line answers
        // with 203 refunded.
        f->myOrder().show();
        f->answer(bookings(QString(), true, 3));
        QVERIFY(store.tickets().isEmpty());
    }

    void aListThatFailsLeavesTheKeptTickets()
    {
        utils::TicketStore store(f->t.storage, f->t.clock);
        f->openWith(bookings(ticketCode()));
        f->myOrder().setVisible(false);
        f->myOrder().show();
        // No body and status 0, as for a request that failed. This is not an empty list: clearing
        // the tickets here would take them from a traveller without a connection.
        f->answer("", 0);
        f->tapOk();
        QCOMPARE(store.tickets().size(), 1);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(TestPayBooking)
#include "tst_pay_booking.moc"
