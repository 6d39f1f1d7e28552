#include "Main.h"
#include "TestPlatform.h"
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

#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <QtTest>

using movieclips::application::Order;
using namespace movieclips::application::order;

namespace {

QJsonArray methods(int count)
{
    QJsonArray list;
    for (int i = 1; i <= count; ++i)
        list.append(QJsonObject{{QStringLiteral("id"), i + 1},
                                {QStringLiteral("paymentMethod"), QStringLiteral("Method %1").arg(i)},
                                {QStringLiteral("description"), QStringLiteral("Pay with %1").arg(i)},
                                {QStringLiteral("image"), QString()}});
    return list;
}

template <typename T> T* shownIn(const Order& order)
{
    return qobject_cast<T*>(order.screens()->screen());
}

} // namespace

// From the passenger summary to the success screen: promo codes, the
// payment checks, the method choice, the booking's three endings and the
// ATM pages.
class TestBookingCheckout : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    std::unique_ptr<Main> main;
    std::unique_ptr<Order> order;

    QString label() const { return order->screens()->label(); }
    QString dialogText() const
    {
        auto* dialog = main->mainPopup()->confirmationDialog();
        return dialog ? dialog->message() : QString();
    }
    QUrlQuery lastQuery() const { return QUrlQuery(t->http.last().url); }

    void fillTrip(const QString& qty)
    {
        order->tempQty = qty;
        order->tempRouteQty = qty;
        order->tempRouteLabel = QStringLiteral("Blok M - Dipati Ukur");
        order->tempCityLabel = QStringLiteral("Jakarta");
        order->tempDateLabel = QStringLiteral("24 December 2026");
        order->tempTimeLabel = QStringLiteral("08:00");
        order->manifestsId = QStringLiteral("55");
        order->fromId = QStringLiteral("BM");
        order->price = QStringLiteral("150000");
        order->p1SeatId = QStringLiteral("3");
        order->p2SeatId = qty == QLatin1String("2") ? QStringLiteral("4") : QString();
    }
    EnterPassengerData* showPassenger(const QString& qty = "2")
    {
        fillTrip(qty);
        order->switchTo(QStringLiteral("enterPassengerData"));
        return shownIn<EnterPassengerData>(*order);
    }
    void applyPromo(EnterPassengerData* p, const QString& code, const QByteArray& reply)
    {
        p->tap(QStringLiteral("addPromoCodeBtn"));
        p->textPromoCode()->setText(code);
        p->tap(QStringLiteral("applyPromoCodeBtn"));
        QVERIFY(t->http.respond(200, reply));
    }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t->http, t->tokenHttp);
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        main->setMobile(QStringLiteral("081200000001"));
        main->setUserName(QStringLiteral("Dewi Lestari"));
        order = std::make_unique<Order>(*main, 800);
    }
    void cleanup()
    {
        order.reset();
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    void summaryShowsSeatsAndMoney_data()
    {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("total");
        QTest::newRow("one") << "1" << "3" << "IDR 150,000";
        QTest::newRow("two") << "2" << "3&4" << "IDR 300,000";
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

    void thePromoPanelOpensAndWatchesItsInput()
    {
        EnterPassengerData* p = showPassenger();
        QCOMPARE(p->arrowRotation(), 0.0);
        p->tap(QStringLiteral("applyPromoCodeBtn")); // closed and empty
        QCOMPARE(t->http.count(), 0);
        p->tap(QStringLiteral("addPromoCodeBtn"));
        QVERIFY(p->isPromoPanelOpen());
        QCOMPARE(p->arrowRotation(), 180.0);
        QVERIFY(p->isPromoHintShown());
        p->textPromoCode()->setText(QStringLiteral("HEMAT"));
        QVERIFY(!p->isPromoHintShown());
        p->textPromoCode()->setText(QString());
        QVERIFY(p->isPromoHintShown());
        p->tap(QStringLiteral("applyPromoCodeBtn")); // empty input
        QCOMPARE(t->http.count(), 0);
    }

    void promoReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("free");
        QTest::newRow("discount")
            << QByteArray(R"({"promoValid":"1","totalDiscount":"50000.00","totalPayment":"250000"})")
            << true << "" << false;
        QTest::newRow("Success counts as none")
            << QByteArray(R"({"errorMessage":"Success","promoValid":1,"totalDiscount":300000,"totalPayment":0})")
            << true << "" << true;
        QTest::newRow("not valid")
            << QByteArray(R"({"promoValid":"0"})") << false << "No Coupon code exists!" << false;
        QTest::newRow("refused")
            << QByteArray(R"({"errorMessage":"Promo has ended"})") << false << "Promo has ended"
            << false;
    }
    void promoReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        QFETCH(QString, dialog);
        QFETCH(bool, free);
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("HEMAT"), reply);
        QCOMPARE(lastQuery().query(),
                 QStringLiteral("manifestId=55&promoCode=HEMAT&totalSeat=2"));
        QCOMPARE(p->isPromoResultShown(), accepted);
        QCOMPARE(order->promoCode, accepted ? QStringLiteral("HEMAT") : QString());
        QCOMPARE(p->isFree(), free);
        QCOMPARE(dialogText(), dialog);
        QCOMPARE(p->isPromoPanelOpen(), !accepted);
        if (accepted)
            QVERIFY(!p->isAddPromoCodeShown());
    }

    void aFreeBookingSkipsThePayment()
    {
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("GRATIS"),
                   R"({"promoValid":"1","totalDiscount":"300000","totalPayment":"0"})");
        QCOMPARE(p->textTotalPayment(), QStringLiteral("IDR 0"));
        const int sent = t->http.count();
        p->tap(QStringLiteral("nextBtn"));
        QCOMPARE(t->http.count(), sent);
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        QCOMPARE(order->paymentMethod, QString());
        QVERIFY(order->isTempPassengerDataReady);

        // Back from the terms: the accepted code is shown again, still free.
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("backBtn"));
        p = shownIn<EnterPassengerData>(*order);
        QVERIFY(p->isPromoResultShown());
        QVERIFY(!p->isAddPromoCodeShown());
        QCOMPARE(p->textValidPromoCode(), QStringLiteral("GRATIS"));
        QVERIFY(p->isFree());
    }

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
        t->http.respond(200, check);
        if (requests == 2) {
            QCOMPARE(main->mainPopup()->state(), QStringLiteral("loader"));
            QCOMPARE(t->http.last().body, QByteArray("{}"));
            t->http.respond(200, QJsonDocument(methods(3)).toJson());
        }
        QCOMPARE(t->http.count(), requests);
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(shownIn<PaymentMethod>(*order)->payNowItems().size(), items);
    }

    void backToTheSeatsDropsTheCode()
    {
        EnterPassengerData* p = showPassenger();
        applyPromo(p, QStringLiteral("HEMAT"),
                   R"({"promoValid":"1","totalDiscount":"50000","totalPayment":"250000"})");
        p->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), QStringLiteral("seat"));
        QCOMPARE(order->promoCode, QString());
        QVERIFY(!order->isTempPassengerDataReady);
        order->switchTo(QStringLiteral("enterPassengerData"));
        QVERIFY(shownIn<EnterPassengerData>(*order)->isAddPromoCodeShown());
        QVERIFY(!shownIn<EnterPassengerData>(*order)->isPromoResultShown());
    }

    void methodsAreChosenOneAtATime()
    {
        fillTrip(QStringLiteral("1"));
        order->showPayNow = 1;
        order->payNowList = methods(3);
        order->switchTo(QStringLiteral("paymentMethod"));
        PaymentMethod* m = shownIn<PaymentMethod>(*order);
        QVERIFY(m->isPayLaterShown());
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
        QCOMPARE(order->paymentMethod, QStringLiteral("3"));
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));

        // Back from the terms shows the choice; Next passes it on at once.
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("backBtn"));
        m = shownIn<PaymentMethod>(*order);
        QCOMPARE(m->item(1)->state(), 2);
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(order->paymentMethod, QStringLiteral("3"));
    }

    void payLaterIsTheChoiceUntilAnotherIsMade()
    {
        fillTrip(QStringLiteral("1"));
        order->showPayNow = 0;
        order->switchTo(QStringLiteral("paymentMethod"));
        QCOMPARE(shownIn<PaymentMethod>(*order)->payNowItems().size(), 0);
        shownIn<PaymentMethod>(*order)->tap(QStringLiteral("nextBtn"));
        QCOMPARE(order->paymentMethod, QStringLiteral("0"));
    }

    void theAirportRouteWaitsForAPayNowChoice()
    {
        fillTrip(QStringLiteral("1"));
        order->tempRouteLabel = QStringLiteral("Bandara Soetta - Dipati Ukur");
        order->showPayNow = QStringLiteral("1");
        order->payNowList = methods(2);
        order->switchTo(QStringLiteral("paymentMethod"));
        PaymentMethod* m = shownIn<PaymentMethod>(*order);
        QVERIFY(!m->isPayLaterShown());
        m->tap(QStringLiteral("payLaterBtn"));
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(label(), QStringLiteral("paymentMethod"));
        m->tap(QStringLiteral("payNowBtn0"));
        m->tap(QStringLiteral("nextBtn"));
        QCOMPARE(order->paymentMethod, QStringLiteral("2"));
    }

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

    void termsNeedTheTick()
    {
        fillTrip(QStringLiteral("2"));
        order->paymentMethod = QStringLiteral("0");
        order->switchTo(QStringLiteral("termsAndConditions"));
        TermsAndConditions* terms = shownIn<TermsAndConditions>(*order);
        QCOMPARE(terms->contentState(), 1);
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(t->http.count(), 0);
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(t->http.count(), 0);
        terms->tap(QStringLiteral("checkBoxBtn"));
        terms->tap(QStringLiteral("nextBtn"));
        QCOMPARE(t->http.count(), 1);
        QCOMPARE(lastQuery().queryItemValue(QStringLiteral("seat"), QUrl::FullyDecoded),
                 QStringLiteral("3,4"));
    }

    void bookingEndings_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("atmToken");
        QTest::newRow("pay later with a token opens nothing")
            << "0" << QByteArray(R"({"token":"abc"})") << "" << "";
        QTest::newRow("ATM transfer keeps the token")
            << "2" << QByteArray(R"({"token":"8800123"})") << "" << "8800123";
        QTest::newRow("pay now opens the payment page")
            << "5" << QByteArray(R"({"token":"tok-1"})")
            << "https://api.test.example/receipt/payment/tok-1" << "";
        QTest::newRow("a token cannot leave its path segment")
            << "5" << QByteArray("{\"token\":\"../../evil?x=1#y\"}")
            << "https://api.test.example/receipt/payment/..%2F..%2Fevil%3Fx%3D1%23y" << "";
        QTest::newRow("pay now without a token opens nothing")
            << "5" << QByteArray("{}") << "" << "";
    }
    void bookingEndings()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, reply);
        QFETCH(QString, browser);
        QFETCH(QString, atmToken);
        fillTrip(QStringLiteral("1"));
        order->paymentMethod = method;
        order->switchTo(QStringLiteral("termsAndConditions"));
        QCOMPARE(shownIn<TermsAndConditions>(*order)->contentState(), method == "0" ? 1 : 2);
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("checkBoxBtn"));
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("nextBtn"));
        t->http.respond(200, reply);
        QCOMPARE(label(), QStringLiteral("orderSuccess"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(t->device.openedUrls.isEmpty() ? QString()
                                                : t->device.openedUrls.last().toString(QUrl::FullyEncoded),
                 browser);
        QCOMPARE(order->ATMToken, atmToken);
        QCOMPARE(order->ATMCompanyCode, atmToken.isEmpty() ? QString() : QStringLiteral("10081"));
    }

    void aRefusedBookingStaysOnTheTerms()
    {
        fillTrip(QStringLiteral("1"));
        order->paymentMethod = QStringLiteral("0");
        order->switchTo(QStringLiteral("termsAndConditions"));
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("checkBoxBtn"));
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("nextBtn"));
        t->http.respond(200, R"({"errorMessage":"Seat 3 is taken"})");
        QCOMPARE(label(), QStringLiteral("termsAndConditions"));
        QCOMPARE(dialogText(), QStringLiteral("Seat 3 is taken"));
    }

    void backFromTheTerms_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("to");
        QTest::newRow("free") << "" << "enterPassengerData";
        QTest::newRow("pay later") << "0" << "paymentMethod";
        QTest::newRow("pay now") << "2" << "paymentMethod";
    }
    void backFromTheTerms()
    {
        QFETCH(QString, method);
        QFETCH(QString, to);
        fillTrip(QStringLiteral("1"));
        order->paymentMethod = method;
        order->switchTo(QStringLiteral("termsAndConditions"));
        shownIn<TermsAndConditions>(*order)->tap(QStringLiteral("backBtn"));
        QCOMPARE(label(), to);
    }

    void successSummary()
    {
        fillTrip(QStringLiteral("2"));
        order->paymentMethod = QStringLiteral("0");
        order->promoCode = QStringLiteral("HEMAT");
        order->switchTo(QStringLiteral("orderSuccess"));
        OrderSuccess* s = shownIn<OrderSuccess>(*order);
        QCOMPARE(s->textSeat(), QStringLiteral(": 3&4"));
        QCOMPARE(s->textPrice(), QStringLiteral(": IDR 300,000")); // before any discount
        QCOMPARE(s->textCity(), QStringLiteral(": Jakarta"));
        QVERIFY(!s->isAtmTransfer());
        QVERIFY(!s->isBackShown());
        QCOMPARE(s->textNext(), QStringLiteral("Done"));
    }

    void atmTransferHasTwoPages()
    {
        fillTrip(QStringLiteral("1"));
        order->paymentMethod = QStringLiteral("2");
        order->ATMToken = QStringLiteral("8800123");
        order->ATMCompanyCode = QStringLiteral("10081");
        order->switchTo(QStringLiteral("orderSuccess"));
        OrderSuccess* s = shownIn<OrderSuccess>(*order);
        QCOMPARE(s->textNoVa(), QStringLiteral("100818800123"));
        QCOMPARE(s->textNoBooking(), QStringLiteral(": 8800123"));
        QCOMPARE(s->textCode(), QStringLiteral(": 10081"));
        QCOMPARE(s->textNext(), QStringLiteral("Next"));
        s->tap(QStringLiteral("backBtn")); // not shown on the summary
        QCOMPARE(s->contentState(), 1);
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(s->contentState(), 2);
        QVERIFY(s->isBackShown());
        QCOMPARE(s->textNext(), QStringLiteral("Done"));
        s->tap(QStringLiteral("backBtn"));
        QCOMPARE(s->contentState(), 1);
        QCOMPARE(s->textNext(), QStringLiteral("Next"));
        s->tap(QStringLiteral("nextBtn"));
        s->tap(QStringLiteral("nextBtn"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
    }
};

QTEST_MAIN(TestBookingCheckout)
#include "tst_booking_checkout.moc"
