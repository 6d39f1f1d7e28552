/*
 * Drives the checkout screens with button taps and checks what they show, what they send and what
 * they leave in the shared order state. A test fills the trip through the helpers, switches the
 * order to a screen, taps, and then answers the waiting request itself through the fixture's http
 * object, so request and reply happen in a fixed order. The trip, the promo code and the passenger
 * memory on the order carry data from one screen to the next, which is why many tests set them
 * directly and start halfway through the flow. Tests with several cases take their rows from the
 * function of the same name ending in _data. The fixture is built anew for each row, so request
 * counts start from zero and no choice leaks between cases.
 */
#include "BookingFixture.h"
#include "Main.h"
#include "TicketSigner.h"
#include "core/Message.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/EnterPassengerData.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "movieclips/application/order/TermsAndConditions.h"
#include "movieclips/application/order/paynow/MethodItem.h"
#include "net/Connect.h"
#include "platform/TextFieldPart.h"
#include "utils/ScrollContent.h"
#include "utils/TicketStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QtTest>

using movieclips::application::Order;
using testing::TicketSigner;
using namespace movieclips::application::order;

namespace {

// Builds a list of payment methods as the server would send it. Names count from 1 but ids from 2,
// so the item at index n is "Method n+1" with id n+2: methods(3) gives ids 2, 3 and 4, and tapping
// payNowBtn1 must yield "3". Ids 0 and 1 never occur here.
QJsonArray methods(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(
            QJsonObject{{QStringLiteral("id"), i + 1},
                        {QStringLiteral("paymentMethod"), QStringLiteral("Method %1").arg(i)},
                        {QStringLiteral("description"), QStringLiteral("Pay with %1").arg(i)},
                        {QStringLiteral("image"), QString()}});
    return list;
}

} // namespace

// From the passenger summary to the success screen: promo codes, the
// payment checks, the method choice, the booking's three endings and the
// ATM pages.
class TestBookingCheckout : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::BookingFixture> f;

    // The screen inside the order, not the one of the whole application: after leaving the order,
    // f->main->label() is the one to ask.
    QString label() const { return f->order->screens()->label(); }
    // Gives an empty string when there is no dialog, so a data row can expect "" for "nothing was
    // reported" without a separate null check.
    QString dialogText() const
    {
        auto* dialog = f->main->mainPopup()->confirmationDialog();
        return dialog ? dialog->message() : QString();
    }
    // Reads the latest request, so call it after the tap that sends one and before a reply that
    // may trigger another.
    QUrlQuery lastQuery() const { return QUrlQuery(f->t.http.last().url); }

    // Puts the trip in the state the earlier screens would have left, without walking through
    // them. The quantity is stored in two places and both must agree. The price is for one seat:
    // with "2" the fare is 2 x 150000 = 300000, the sum many expectations below rest on.
    void fillTrip(const QString& qty)
    {
        f->order->trip().tempQty = qty;
        f->order->trip().routeMemory.tempRouteQty = qty;
        f->order->trip().tempRouteLabel = QStringLiteral("Blok M - Dipati Ukur");
        f->order->trip().tempCityLabel = QStringLiteral("Jakarta");
        f->order->trip().tempDateLabel = QStringLiteral("24 December 2026");
        f->order->trip().tempTimeLabel = QStringLiteral("08:00");
        f->order->trip().manifestsId = QStringLiteral("55");
        f->order->trip().fromId = QStringLiteral("BM");
        f->order->trip().price = QStringLiteral("150000");
        f->order->trip().p1SeatId = QStringLiteral("3");
        // The second seat exists just for two passengers. It decides between "3" and "3&4" on the
        // screens and gives "3,4" in the booking request.
        f->order->trip().p2SeatId = qty == QLatin1String("2") ? QStringLiteral("4") : QString();
    }
    // The trip is filled before the switch, so the screen has its data when it is shown. Without
    // an argument there are two passengers, hence totalSeat=2 and a fare of 300000 in the promo
    // tests.
    EnterPassengerData* showPassenger(const QString& qty = "2")
    {
        fillTrip(qty);
        f->order->switchTo(QStringLiteral("enterPassengerData"));
        return f->shown<EnterPassengerData>();
    }
    // Enters a code and answers the request it causes. The panel has to be opened first, because
    // Apply does nothing while it is closed and empty.
    void applyPromo(EnterPassengerData* p, const QString& code, const QByteArray& reply)
    {
        p->tap(QStringLiteral("addPromoCodeBtn"));
        p->textPromoCode()->setText(code);
        p->tap(QStringLiteral("applyPromoCodeBtn"));
        // A failing QVERIFY returns from this helper alone. The calling test is marked as failed
        // but goes on with its next line.
        QVERIFY(f->t.http.respond(200, reply));
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so a row never
    // sees requests, dialogs or opened addresses from the row before.
    void init() { f = std::make_unique<testing::BookingFixture>(); }
    // Runs after a failed row too, so the screens are torn down before the next fixture is built.
    void cleanup() { f.reset(); }

    // The price stays that of one seat while the total is multiplied: 2 x 150000 gives "IDR
    // 300,000" beside an unchanged "IDR 150,000".
    void summaryShowsSeatsAndMoney_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("total");
        QTest::newRow("one") << "1"
                             << "3"
                             << "IDR 150,000";
        QTest::newRow("two") << "2"
                             << "3&4"
                             << "IDR 300,000";
    }
    void summaryShowsSeatsAndMoney()
    {
        QFETCH(QString, qty);
        QFETCH(QString, seat);
        QFETCH(QString, total);
        EnterPassengerData* p = showPassenger(qty);
        QCOMPARE(p->textName(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(p->textSeat(), seat);
        QCOMPARE(p->textPrice(), QStringLiteral("IDR 150,000"));
        QCOMPARE(p->textTotal(), total);
        QVERIFY(!p->isPromoResultShown());
    }

    // The hint follows the text in both directions: it goes when something is typed and returns
    // when the field is emptied. The request count stays at 0 throughout, since Apply sends
    // nothing without a code, whether the panel is closed or open.
    void thePromoPanelOpensAndWatchesItsInput()
    {
        EnterPassengerData* p = showPassenger();
        QCOMPARE(p->arrowRotation(), 0.0);
        p->tap(QStringLiteral("applyPromoCodeBtn")); // closed and empty
        QCOMPARE(f->t.http.count(), 0);
        p->tap(QStringLiteral("addPromoCodeBtn"));
        QVERIFY(p->isPromoPanelOpen());
        QCOMPARE(p->arrowRotation(), 180.0);
        QVERIFY(p->isPromoHintShown());
        p->textPromoCode()->setText(QStringLiteral("HEMAT"));
        QVERIFY(!p->isPromoHintShown());
        p->textPromoCode()->setText(QString());
        QVERIFY(p->isPromoHintShown());
        p->tap(QStringLiteral("applyPromoCodeBtn")); // empty input
        QCOMPARE(f->t.http.count(), 0);
    }

    // An empty dialog column means that nothing may be reported. The accepted rows give the flag
    // and the amounts once as strings and once as numbers, because both forms have to be read.
    void promoReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("free");
        // The amounts belong to two seats: 300000 less 50000 leaves 250000 to pay, so the code is
        // accepted but the booking is not free.
        QTest::newRow("discount")
            << QByteArray(
                   R"({"promoValid":"1","totalDiscount":"50000.00","totalPayment":"250000"})")
            << true << "" << false;
        // An errorMessage of "Success" must not be taken for a refusal. With nothing left to pay,
        // the booking also becomes free.
        QTest::newRow("Success counts as none")
            << QByteArray(
                   R"({"errorMessage":"Success","promoValid":1,"totalDiscount":300000,"totalPayment":0})")
            << true << "" << true;
        // This reply carries no text of its own, so the message comes from the application; in the
        // next row it is the server's text that is shown.
        QTest::newRow("not valid")
            << QByteArray(R"({"promoValid":"0"})") << false << "No Coupon code exists!" << false;
        QTest::newRow("refused") << QByteArray(R"({"errorMessage":"Promo has ended"})") << false
                                 << "Promo has ended" << false;
    }
    void promoReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, dialog);
        QFETCH(bool, free);
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("HEMAT"), reply);
        // Compares the whole query as text, so the order of the parameters counts as well as their
        // values.
        QCOMPARE(lastQuery().query(), QStringLiteral("manifestId=55&promoCode=HEMAT&totalSeat=2"));
        QCOMPARE(p->isPromoResultShown(), accepted);
        QCOMPARE(f->order->promoCode, accepted ? QStringLiteral("HEMAT") : QString());
        QCOMPARE(p->isFree(), free);
        QCOMPARE(dialogText(), dialog);
        // After a refusal the panel stays open for another try, while an accepted code closes it
        // and also hides the button that opens it.
        QCOMPARE(p->isPromoPanelOpen(), !accepted);
        if (accepted)
            QVERIFY(!p->isAddPromoCodeShown());
    }

    // A valid code whose amounts cannot be read is not applied: never a free
    // booking, never "IDR 0" for something unknown.
    void unreadablePromoAmountsApplyNothing_data()
    {
        // Both columns hold raw JSON text, not values. Quotes are therefore part of the data where
        // a string is meant, and an empty payment means that the key is left out.
        QTest::addColumn<QByteArray>("discount");
        QTest::addColumn<QByteArray>("payment");
        QTest::newRow("payment an object") << QByteArray("50000") << QByteArray(R"({"v":0})");
        QTest::newRow("payment a word") << QByteArray("50000") << QByteArray(R"("gratis")");
        QTest::newRow("payment NaN") << QByteArray("50000") << QByteArray(R"("NaN")");
        // 309 nines are more than a double can hold, whose largest value is about 1.8e308.
        QTest::newRow("payment overflow") << QByteArray("50000") << QByteArray(309, '9');
        QTest::newRow("payment -1") << QByteArray("50000") << QByteArray("-1");
        QTest::newRow("payment missing") << QByteArray("50000") << QByteArray();
        // This one does fit a double, but is far beyond a 64-bit integer, so a range check is
        // needed besides the check for a finite number.
        QTest::newRow("discount 1e308") << QByteArray("1e308") << QByteArray("250000");
        // The payment of 0 reads well and would make the booking free. The unreadable discount
        // alone has to be enough to turn the whole reply down.
        QTest::newRow("discount Infinity") << QByteArray(R"("Infinity")") << QByteArray("0");
    }
    void unreadablePromoAmountsApplyNothing()
    {
        QFETCH(QByteArray, discount);
        QFETCH(QByteArray, payment);
        EnterPassengerData* p = showPassenger();
        // The reply is put together as text because some of these values, such as the 309 digits,
        // cannot be stored as a number in a QJsonObject. The row with -1 becomes
        // {"promoValid":"1","totalDiscount":50000,"totalPayment":-1}.
        QByteArray reply = R"({"promoValid":"1","totalDiscount":)" + discount;
        if (!payment.isEmpty())
            reply += R"(,"totalPayment":)" + payment;
        applyPromo(p, QStringLiteral("HEMAT"), reply + "}");
        QVERIFY(!p->isPromoResultShown());
        QVERIFY(!p->isFree());
        QCOMPARE(f->order->promoCode, QString());
        QCOMPARE(p->textTotalPayment(), QString());
        QCOMPARE(f->main->mainPopup()->confirmationDialog()->header(),
                 QStringLiteral("Vantora error(200)"));
        QCOMPARE(dialogText(), core::Message::ERROR_HTTP_STATUS_500);
        f->main->mainPopup()->confirmationDialog()->tap(QStringLiteral("okBtn"));
        // Next asks how to pay, as for any booking with something to pay.
        p->tap(QStringLiteral("nextBtn"));
        // The request for the payment check is the proof that the booking does not count as free:
        // a free one goes to the terms without sending anything. The screen stays where it is
        // until the reply comes.
        QCOMPARE(QUrl(f->t.http.last().url).path(), QStringLiteral("/mobile/manifest/check"));
        QCOMPARE(label(), QStringLiteral("enterPassengerData"));
    }

    // With nothing to pay, Next leaves out both the payment check and the method choice. The
    // payment method stays empty, and that empty string later tells the terms screen that Back
    // leads to the passenger data.
    void aFreeBookingSkipsThePayment()
    {
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("GRATIS"),
                   R"({"promoValid":"1","totalDiscount":"300000","totalPayment":"0"})");
        QCOMPARE(p->textTotalPayment(), QStringLiteral("IDR 0"));
        // Counted after the promo code was applied, since that already sent a request of its own.
        const int sent = f->t.http.count();
        p->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), sent);
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        QCOMPARE(f->order->trip().paymentMethod, QString());
        QVERIFY(f->order->passengerMemory.isTempPassengerDataReady);

        // Back from the terms: the accepted code is shown again, still free.
        f->shown<TermsAndConditions>()->tap(QStringLiteral("backBtn"));
        // The screen is asked for again after the switch instead of relying on the pointer from
        // the first visit.
        p = f->shown<EnterPassengerData>();
        QVERIFY(p->isPromoResultShown());
        QVERIFY(!p->isAddPromoCodeShown());
        QCOMPARE(p->textValidPromoCode(), QStringLiteral("GRATIS"));
        QVERIFY(p->isFree());
    }

    // The requests column tells the two paths apart: one request when the check offers no pay now,
    // two when the list of methods has to be fetched as well.
    void paymentChecks_data()
    {
        QTest::addColumn<QByteArray>("check");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("items");
        QTest::newRow("pay now offered") << QByteArray(R"({"showPayNow":1})") << 2 << 3;
        QTest::newRow("pay later only") << QByteArray(R"({"showPayNow":0})") << 1 << 0;
    }
    void paymentChecks()
    {
        QFETCH(QByteArray, check);
        QFETCH(int, requests);
        QFETCH(int, items);
        EnterPassengerData* p = showPassenger();
        p->tap(QStringLiteral("nextBtn"));
        QCOMPARE(lastQuery().query(), QStringLiteral("phone=081200000001&manifestId=55"));
        f->t.http.respond(200, check);
        // The second request goes out only after the first was answered with showPayNow 1, so the
        // replies must be given in this order. Until the list arrives, the loader covers the
        // screen and the order does not move on.
        if (requests == 2) {
            QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("loader"));
            QCOMPARE(f->t.http.last().body, QByteArray("{}"));
            f->t.http.respond(200, QJsonDocument(methods(3)).toJson());
        }
        QCOMPARE(f->t.http.count(), requests);
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        // The loader must be gone on both paths, also on the one that never fetched a list.
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(f->shown<PaymentMethod>()->payNowItems().size(), items);
    }

    // The payment screen offers what this visit's list holds, also when it
    // holds nothing, never what an earlier visit was given.
    void anEmptyPayNowListReplacesTheEarlierOne()
    {
        // The first visit puts three methods into the trip, which outlives the screen. Without it,
        // an empty second list could not be told from one that was never stored.
        showPassenger()->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"showPayNow":1})"));
        QVERIFY(f->t.http.respond(200, QJsonDocument(methods(3)).toJson()));
        QCOMPARE(f->shown<PaymentMethod>()->payNowItems().size(), 3);
        f->shown<PaymentMethod>()->tap(QStringLiteral("backBtn"));

        f->shown<EnterPassengerData>()->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"showPayNow":1})"));
        QVERIFY(f->t.http.respond(200, "[]"));
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QVERIFY(f->shown<PaymentMethod>()->payNowItems().isEmpty());
        // An empty list is no dead end on this route, because pay later can still be chosen.
        QVERIFY(f->shown<PaymentMethod>()->canGoOn());
    }

    // A method whose id does not read would go out as method 0, pay later:
    // it is not offered.
    void aMethodWithoutAUsableIdIsNotOffered_data()
    {
        // The column holds the JSON value itself, so that its type is tested too. Undefined stands
        // for a method without the key.
        QTest::addColumn<QJsonValue>("id");
        QTest::newRow("zero") << QJsonValue(0);
        QTest::newRow("-1") << QJsonValue(-1);
        QTest::newRow("a word") << QJsonValue(QStringLiteral("atm"));
        // Cut to a whole number this would be 2, the id of a real method, so a fraction has to be
        // turned down and not rounded.
        QTest::newRow("a fraction") << QJsonValue(2.5);
        QTest::newRow("an object") << QJsonValue(QJsonObject{{QStringLiteral("id"), 2}});
        QTest::newRow("overflow") << QJsonValue(QString(309, QLatin1Char('9')));
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
    }
    void aMethodWithoutAUsableIdIsNotOffered()
    {
        QFETCH(QJsonValue, id);
        // The ids are 2 and 3 and the first one is replaced. Finding id 3 at the end shows that
        // the broken entry was dropped and its good neighbour kept.
        QJsonArray list = methods(2);
        QJsonObject bad = list.at(0).toObject();
        if (id.isUndefined())
            bad.remove(QStringLiteral("id"));
        else
            bad.insert(QStringLiteral("id"), id);
        // QJsonArray::at() and toObject() give copies, so the changed object has to be written
        // back into the list.
        list[0] = bad;
        showPassenger()->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, R"({"showPayNow":1})"));
        QVERIFY(f->t.http.respond(200, QJsonDocument(list).toJson()));
        auto* methodsScreen = f->shown<PaymentMethod>();
        QVERIFY(methodsScreen);
        QCOMPARE(methodsScreen->payNowItems().size(), 1);
        QCOMPARE(qobject_cast<paynow::MethodItem*>(methodsScreen->payNowItems().first())->id(), 3);
    }

    // Going back to the seats gives up the code and the passenger data, unlike going forward to
    // the terms and returning, where the code is kept. The next visit offers the button for a new
    // code again.
    void backToTheSeatsDropsTheCode()
    {
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("HEMAT"),
                   R"({"promoValid":"1","totalDiscount":"50000","totalPayment":"250000"})");
        p->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), QStringLiteral("seat"));
        QCOMPARE(f->order->promoCode, QString());
        QVERIFY(!f->order->passengerMemory.isTempPassengerDataReady);
        f->order->switchTo(QStringLiteral("enterPassengerData"));
        QVERIFY(f->shown<EnterPassengerData>()->isAddPromoCodeShown());
        QVERIFY(!f->shown<EnterPassengerData>()->isPromoResultShown());
    }

    // State 2 marks the chosen entry and state 1 the others. The pay now items and pay later form
    // one group, so a tap on either kind has to reset the entry chosen before.
    void methodsAreChosenOneAtATime()
    {
        fillTrip(QStringLiteral("1"));
        // Writes what the two server replies would have left in the trip, so the screen can be
        // opened without any request.
        f->order->trip().showPayNow = 1;
        f->order->trip().payNowList = methods(3);
        f->order->switchTo(QStringLiteral("paymentMethod"));
        PaymentMethod* m = f->shown<PaymentMethod>();
        QVERIFY(m->isPayLaterShown());
        // Pay later comes right below the list: with items at rows 0 to 2 it takes row 3.
        QCOMPARE(m->payLaterY(), 3 * PaymentMethod::ITEM_SPACING);
        QCOMPARE(m->item(1)->name(), QStringLiteral("Method 2"));
        m->tap(QStringLiteral("payNowBtn0"));
        m->tap(QStringLiteral("payNowBtn2"));
        QCOMPARE(m->item(0)->state(), 1);
        QCOMPARE(m->item(2)->state(), 2);
        m->tap(QStringLiteral("payLaterBtn"));
        QCOMPARE(m->item(2)->state(), 1);
        QCOMPARE(m->payLaterState(), 2);
        m->tap(QStringLiteral("payNowBtn1"));
        m->tap(QStringLiteral("nextBtn"));
        // The id is stored, not the index or the number in the name: payNowBtn1 is "Method 2" and
        // its id is 3.
        QCOMPARE(f->order->trip().paymentMethod, QStringLiteral("3"));
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));

        // Back from the terms shows the choice; Next passes it on at once.
        f->shown<TermsAndConditions>()->tap(QStringLiteral("backBtn"));
        m = f->shown<PaymentMethod>();
        QCOMPARE(m->item(1)->state(), 2);
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->order->trip().paymentMethod, QStringLiteral("3"));
    }

    // More methods than anyone chooses from: the first ones are offered,
    // pay later below them, with a line saying so.
    void aLongMethodListStopsAtItsLimit_data()
    {
        // Exactly 50 methods must not bring up the line, as nothing was left out. The far larger
        // list has to end with the same 50 items.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        QTest::newRow("at the limit") << 50 << QString();
        QTest::newRow("far over") << 10000
                                  << QStringLiteral("Showing the first 50 payment methods");
    }

    void aLongMethodListStopsAtItsLimit()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        fillTrip(QStringLiteral("1"));
        f->order->trip().showPayNow = 1;
        f->order->trip().payNowList = methods(count);
        f->order->switchTo(QStringLiteral("paymentMethod"));
        PaymentMethod* m = f->shown<PaymentMethod>();
        QCOMPARE(m->payNowItems().size(), 50);
        QCOMPARE(m->textListCut(), line);
        QCOMPARE(m->payLaterY(), 50 * PaymentMethod::ITEM_SPACING);
        // The last item offered has to work like the others. Index 49 has id 49 + 2 = 51, the same
        // in both rows.
        m->tap(QStringLiteral("payNowBtn49"));
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->order->trip().paymentMethod, QStringLiteral("51"));
    }

    // Next works without a tap here and stores "0", the number for pay later. This differs from
    // the empty string of a free booking, which never reached this screen.
    void payLaterIsTheChoiceUntilAnotherIsMade()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().showPayNow = 0;
        f->order->switchTo(QStringLiteral("paymentMethod"));
        QCOMPARE(f->shown<PaymentMethod>()->payNowItems().size(), 0);
        f->shown<PaymentMethod>()->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->order->trip().paymentMethod, QStringLiteral("0"));
    }

    // On this route pay later is neither shown nor chosen in advance. A tap on the hidden button
    // has no effect and Next stays on the screen until a pay now method is picked.
    void theAirportRouteWaitsForAPayNowChoice()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().tempRouteLabel = QStringLiteral("Bandara Soetta - Dipati Ukur");
        // A string here and a number in the other tests: the screen has to accept both as
        // "offered".
        f->order->trip().showPayNow = QStringLiteral("1");
        f->order->trip().payNowList = methods(2);
        f->order->switchTo(QStringLiteral("paymentMethod"));
        PaymentMethod* m = f->shown<PaymentMethod>();
        QVERIFY(!m->isPayLaterShown());
        m->tap(QStringLiteral("payLaterBtn"));
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        m->tap(QStringLiteral("payNowBtn0"));
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->order->trip().paymentMethod, QStringLiteral("2"));
    }

    // The logo is scaled to a height of 70 first, and to a width of 360 if it is then too wide,
    // keeping its proportions. 400x100 becomes 280x70; 1000x100 would be 700x70 and so shrinks to
    // 360x36; 35x35 is enlarged to 70x70.
    void logosAreDrawnSeventyHighAtMostThreeHundredSixtyWide_data()
    {
        QTest::addColumn<QSizeF>("natural");
        QTest::addColumn<QSizeF>("drawn");
        QTest::newRow("wide") << QSizeF(400, 100) << QSizeF(280, 70);
        QTest::newRow("very wide") << QSizeF(1000, 100) << QSizeF(360, 36);
        QTest::newRow("small") << QSizeF(35, 35) << QSizeF(70, 70);
    }
    void logosAreDrawnSeventyHighAtMostThreeHundredSixtyWide()
    {
        QFETCH(QSizeF, natural);
        QFETCH(QSizeF, drawn);
        QCOMPARE(paynow::MethodItem::logoSize(natural), drawn);
    }

    // The box is a toggle, so two taps leave it empty and Next still sends nothing. The third tap
    // ticks it and exactly one booking goes out.
    void termsNeedTheTick()
    {
        fillTrip(QStringLiteral("2"));
        f->order->trip().paymentMethod = QStringLiteral("0");
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        TermsAndConditions* terms = f->shown<TermsAndConditions>();
        QCOMPARE(terms->contentState(), 1);
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 0);
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 0);
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 1);
        // The two seats travel in one parameter, joined by a comma. Full decoding makes the
        // comparison independent of whether the comma is percent-encoded in the address.
        QCOMPARE(lastQuery().queryItemValue(QStringLiteral("seat"), QUrl::FullyDecoded),
                 QStringLiteral("3,4"));
    }

    // An empty browser column means that no page may be opened, and an empty atmToken that nothing
    // is kept for a bank transfer. The method decides what a token in the reply is used for:
    // nothing for "0", the transfer for "2", the payment page for "5".
    void bookingEndings_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("atmToken");
        QTest::newRow("pay later with a token opens nothing")
            << "0" << QByteArray(R"({"token":"abc"})") << ""
            << "";
        QTest::newRow("ATM transfer keeps the token")
            << "2" << QByteArray(R"({"token":"8800123"})") << ""
            << "8800123";
        QTest::newRow("pay now opens the payment page")
            << "5" << QByteArray(R"({"token":"tok-1"})")
            << "https://api.test.example/receipt/payment/tok-1"
            << "";
        // The token is put into the address as a single path segment. Its "/", "?", "=" and "#"
        // become %2F, %3F, %3D and %23, while the dots stay as they are, so the page keeps its
        // place below receipt/payment.
        QTest::newRow("a token cannot leave its path segment")
            << "5" << QByteArray("{\"token\":\"../../evil?x=1#y\"}")
            << "https://api.test.example/receipt/payment/..%2F..%2Fevil%3Fx%3D1%23y"
            << "";
        QTest::newRow("pay now without a token opens nothing") << "5" << QByteArray("{}") << ""
                                                               << "";
        QTest::newRow("pay now with an empty token opens nothing")
            << "5" << QByteArray(R"({"token":""})") << ""
            << "";
    }
    void bookingEndings()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, reply);
        QFETCH(QString, browser);
        QFETCH(QString, atmToken);
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = method;
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        // The terms have two texts: the first for pay later and the second for the methods paid
        // now, ATM transfer included.
        QCOMPARE(f->shown<TermsAndConditions>()->contentState(), method == "0" ? 1 : 2);
        f->shown<TermsAndConditions>()->tap(QStringLiteral("checkBoxBtn"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, reply);
        QCOMPARE(label(), QStringLiteral("orderSuccess"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        // Full encoding keeps %2F visible in the comparison. A missing page is compared as an
        // empty string, so one check serves all rows.
        QCOMPARE(f->t.device.openedUrls.isEmpty()
                     ? QString()
                     : f->t.device.openedUrls.last().toString(QUrl::FullyEncoded),
                 browser);
        QCOMPARE(f->order->trip().ATMToken, atmToken);
        // The company code is set together with the token and stays empty otherwise, because the
        // account number needs both halves.
        QCOMPARE(f->order->trip().ATMCompanyCode,
                 atmToken.isEmpty() ? QString() : QStringLiteral("10081"));
    }

    // A refusal arrives with status 200 and is known by its errorMessage. The server's text is
    // shown and the user stays on the terms.
    void aRefusedBookingStaysOnTheTerms()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = QStringLiteral("0");
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("checkBoxBtn"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("nextBtn"));
        f->t.http.respond(200, R"({"errorMessage":"Seat 3 is taken"})");
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        QCOMPARE(dialogText(), QStringLiteral("Seat 3 is taken"));
    }

    // The way back is decided by the payment method alone: an empty one means that the method
    // choice was skipped, so Back skips it too.
    void backFromTheTerms_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("to");
        QTest::newRow("free") << ""
                              << "enterPassengerData";
        QTest::newRow("pay later") << "0"
                                   << "paymentMethod";
        QTest::newRow("pay now") << "2"
                                 << "paymentMethod";
    }
    void backFromTheTerms()
    {
        QFETCH(QString, method);
        QFETCH(QString, to);
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = method;
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), to);
    }

    // A promo code is set on purpose, to show that the price line still gives the full fare of 2 x
    // 150000. With pay later there is a single page, so Next already reads "Done" and no Back is
    // offered.
    void successSummary()
    {
        fillTrip(QStringLiteral("2"));
        f->order->trip().paymentMethod = QStringLiteral("0");
        f->order->promoCode = QStringLiteral("HEMAT");
        f->order->switchTo(QStringLiteral("orderSuccess"));
        OrderSuccess* s = f->shown<OrderSuccess>();
        QCOMPARE(s->textSeat(), QStringLiteral(": 3&4"));
        QCOMPARE(s->textPrice(), QStringLiteral(": IDR 300,000")); // before any discount
        QCOMPARE(s->textCity(), QStringLiteral(": Jakarta"));
        QVERIFY(!s->isAtmTransfer());
        QVERIFY(!s->isBackShown());
        QCOMPARE(s->textNext(), QStringLiteral("Done"));
    }

    // The summary comes first, then a second page reached with Next. Back returns from the second
    // page to the first, and the label of the Next button changes with the page each time.
    void atmTransferHasTwoPages()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = QStringLiteral("2");
        f->order->trip().ATMToken = QStringLiteral("8800123");
        f->order->trip().ATMCompanyCode = QStringLiteral("10081");
        f->order->switchTo(QStringLiteral("orderSuccess"));
        OrderSuccess* s = f->shown<OrderSuccess>();
        // The account number is the company code followed by the token: 10081 and 8800123 give
        // 100818800123. The booking number is the token alone.
        QCOMPARE(s->textNoVa(), QStringLiteral("100818800123"));
        QCOMPARE(s->textNoBooking(), QStringLiteral(": 8800123"));
        QCOMPARE(s->textCode(), QStringLiteral(": 10081"));
        QCOMPARE(s->textNext(), QStringLiteral("Next"));
        s->tap(QStringLiteral("backBtn")); // not shown on the summary
        QCOMPARE(s->contentState(), 1);
        // The content is made tall and moved away from its top before the page changes. Without
        // that, the check for the top position after Next would prove nothing.
        s->contentMc()->setContentHeight(2000);
        s->contentMc()->setY(-300); // read down to the virtual account
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(s->contentState(), 2);
        QCOMPARE(s->contentMc()->y(), s->contentMc()->fullyUp()); // the new page from its top
        QVERIFY(s->isBackShown());
        QCOMPARE(s->textNext(), QStringLiteral("Done"));
        s->tap(QStringLiteral("backBtn"));
        QCOMPARE(s->contentState(), 1);
        QCOMPARE(s->textNext(), QStringLiteral("Next"));
        // The first tap opens the second page again and the next one, now "Done", leaves the
        // order. That is why the label is then read from the main screen.
        s->tap(QStringLiteral("nextBtn"));
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("mainMenu"));
    }

    // What the booking reply says of the booking reaches its success page:
    // the amount after any promo, whether it is paid, and its number.
    void theSuccessPageTellsWhatIsToPay_data()
    {
        // The test that reads these rows comes after the ticket test below. Qt Test pairs the two
        // by name, so both have to be renamed together.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("toPay");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("payBefore");
        // The deadline carries its offset and is shown with the clock time written in it:
        // 09:30+07:00 stays 09:30.
        QTest::newRow("pay later, no promo")
            << "0" << QByteArray(R"({"bookingId":41,"totalPayment":300000,"bookingNumber":"41",
                              "payBefore":"2026-12-24T09:30:00+07:00"})")
            << "IDR 300,000" << false << ": 41"
            << "Thu, 24 Dec 2026, 09:30";
        // 20 % off 300000 leaves 240000. The booking number has to stay text, or its leading zeros
        // would be lost.
        QTest::newRow("ATM transfer after a 20 % promo")
            << "2" << QByteArray(R"({"bookingId":42,"totalPayment":"240000","token":"000000000042",
                              "bookingNumber":"000000000042"})")
            << "IDR 240,000" << false << ": 000000000042"
            << "";
        QTest::newRow("free by a promo code, paid at once")
            << "" << QByteArray(R"({"bookingId":43,"totalPayment":0,"bookingNumber":"43",
                              "ticket":"x.y"})")
            << "IDR 0" << true << ": 43"
            << "";
        // Fields the reply does not have leave their texts empty, and the booking does not count
        // as confirmed.
        QTest::newRow("the operator's reply: none of it")
            << "0" << QByteArray("{}") << "" << false << ""
            << "";
        QTest::newRow("an amount that does not read is not shown")
            << "0" << QByteArray(R"({"totalPayment":"-5"})") << "" << false << ""
            << "";
    }
    // A booking paid at once brings its ticket: kept there and then for the menu and for
    // the phone without a connection, with what was paid; anything else keeps nothing.
    void aTicketInTheBookingReplyIsKeptAtOnce_data()
    {
        // ticketOf is the booking the ticket is signed for; empty means that the reply has no
        // ticket. It is kept just when it matches the bookingId of the reply.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QString>("ticketOf");
        QTest::addColumn<bool>("kept");
        QTest::newRow("free by a promo code") << ""
                                              << "43"
                                              << "43" << true;
        QTest::newRow("the ticket of another booking") << ""
                                                       << "43"
                                                       << "44" << false;
        // Without an id in the reply there is nothing to compare the ticket with, so it is not
        // kept although its code is well formed.
        QTest::newRow("no booking id") << ""
                                       << ""
                                       << "43" << false;
        QTest::newRow("pay later: no ticket") << "0"
                                              << "43"
                                              << "" << false;
    }
    void aTicketInTheBookingReplyIsKeptAtOnce()
    {
        QFETCH(QString, method);
        QFETCH(QString, bookingId);
        QFETCH(QString, ticketOf);
        QFETCH(bool, kept);
        // Sets the clock to 10:00 at UTC+7, given in seconds, on the day of the trip. The result
        // then does not depend on when the test runs.
        f->t.clock.setDateTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0), QTimeZone(7 * 3600)));
        const TicketSigner signer;
        QJsonObject reply{{"totalPayment", method.isEmpty() ? 0 : 300000}};
        // The id goes out as a number, while the stored ticket is later compared with it as text.
        if (!bookingId.isEmpty())
            reply["bookingId"] = bookingId.toLongLong();
        const QString code =
            ticketOf.isEmpty() ? QString() : signer.code(TicketSigner::payload(ticketOf));
        if (!code.isEmpty())
            reply["ticket"] = code;
        fillTrip(QStringLiteral("2"));
        f->order->trip().paymentMethod = method;
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("checkBoxBtn"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, QJsonDocument(reply).toJson()));
        QVERIFY(f->shown<OrderSuccess>());
        // A new store is opened on the same storage and clock, so the ticket has to have been
        // written there and not just held in memory by the application.
        const QList<utils::TicketStore::Ticket> tickets =
            utils::TicketStore(f->t.storage, f->t.clock).tickets();
        QCOMPARE(tickets.size(), kept ? 1 : 0);
        if (!kept)
            return;
        QCOMPARE(tickets[0].bookingId, bookingId);
        QCOMPARE(tickets[0].code, code);
        // Start and destination are the two halves of the route label set by fillTrip, "Blok M -
        // Dipati Ukur".
        QCOMPARE(tickets[0].from, QStringLiteral("Blok M"));
        QCOMPARE(tickets[0].to, QStringLiteral("Dipati Ukur"));
        // A paid amount of 0 is a known amount and differs from an empty optional, which would
        // mean that none was recorded.
        QCOMPARE(tickets[0].amountPaid, std::optional<qint64>(0));
    }

    // Goes through the real booking instead of opening the success page directly, since the point
    // is that the values of the reply get there. Two seats make the fare 300000, which the price
    // line keeps whatever the amount to pay.
    void theSuccessPageTellsWhatIsToPay()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, reply);
        QFETCH(QString, toPay);
        QFETCH(bool, confirmed);
        QFETCH(QString, number);
        QFETCH(QString, payBefore);
        fillTrip(QStringLiteral("2"));
        f->order->trip().paymentMethod = method;
        f->order->switchTo(QStringLiteral("termsAndConditions"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("checkBoxBtn"));
        f->shown<TermsAndConditions>()->tap(QStringLiteral("nextBtn"));
        QVERIFY(f->t.http.respond(200, reply));
        OrderSuccess* s = f->shown<OrderSuccess>();
        QVERIFY(s);
        QCOMPARE(s->textTotalPayment(), toPay);
        QCOMPARE(s->isConfirmed(), confirmed);
        QCOMPARE(s->textPayBefore(), payBefore);
        QCOMPARE(s->textPrice(), QStringLiteral(": IDR 300,000")); // the fare stays beside it
        if (method == QLatin1String("2")) {
            // The same number on the ATM page as in the list.
            QCOMPARE(s->textNoBooking(), number);
        } else {
            QCOMPARE(s->textBookingNumber(), number);
        }
    }

    // 10081 and 000000000042 make 17 digits: four groups of four and a single one at the end. The
    // spaces are for reading only, so the copied text must not contain them.
    void theVirtualAccountIsReadInFoursAndCopiedAsDigits()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = QStringLiteral("2");
        f->order->trip().ATMToken = QStringLiteral("000000000042");
        f->order->trip().ATMCompanyCode = QStringLiteral("10081");
        f->order->switchTo(QStringLiteral("orderSuccess"));
        OrderSuccess* s = f->shown<OrderSuccess>();
        QCOMPARE(s->textNoVaGrouped(), QStringLiteral("1008 1000 0000 0004 2"));
        s->tap(QStringLiteral("copyVaBtn"));
        // Compares the whole list, so one tap must copy exactly once.
        QCOMPARE(f->t.device.copiedTexts, QList<QString>{QStringLiteral("10081000000000042")});
    }

    // With pay later there is no account number. The tap must leave the clipboard alone instead of
    // copying an empty text over what the user had there.
    void nothingToCopyWithoutAVirtualAccount()
    {
        fillTrip(QStringLiteral("1"));
        f->order->trip().paymentMethod = QStringLiteral("0");
        f->order->switchTo(QStringLiteral("orderSuccess"));
        f->shown<OrderSuccess>()->tap(QStringLiteral("copyVaBtn"));
        QVERIFY(f->t.device.copiedTexts.isEmpty());
    }
};

// Supplies main() and runs the private slots as tests. The .moc file has to be included after it
// because the class with Q_OBJECT is declared in a .cpp file, not in a header.
QTEST_MAIN(TestBookingCheckout)
#include "tst_booking_checkout.moc"
