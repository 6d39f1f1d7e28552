/*
 * Pins down the requests of the trip operations. Each table row holds a callable that makes one
 * Connect call, with the path and query it must send and the JSON body. The test function runs
 * that callable against a fake HTTP connection and compares method, address, headers and body. Two
 * further tests follow an error answer to its handler and a call that ends without sending.
 * Connect is attached and given a token before every row, and detached before the platform is
 * destroyed.
 */
#include "TestPlatform.h"
#include "net/Connect.h"

#include <QJsonDocument>
#include <QtTest>

#include <functional>

using net::Connect;
using net::Reply;

namespace {

using Send = std::function<void(net::ReplyHandler)>;

// Kept as bytes so that a row's target can be appended and the sum compared directly with the
// encoded address.
const QByteArray host = "https://api.test.example";

net::Setup testSetup()
{
    return {QString::fromLatin1(host),
            QStringLiteral("123456789"),
            QStringLiteral("abcdefghij0123456789"),
            QStringLiteral("620000000001"),
            QString(),
            QString()};
}

// Text that is not a JSON object gives an empty object, because QJsonDocument::object returns one
// for any other document. The warning is what tells such text from a real {}.
QJsonObject objectOf(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s", json.constData());
    return document.object();
}

} // namespace

// QtTest stores column values by meta type, so Send has to be declared before addColumn and QFETCH
// can use it. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Send)

class TestConnectTrips : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;

private slots:
    // Runs before each row, so the count of one request checked later belongs to that row alone.
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        Connect::attach(testSetup(), t->http, t->tokenHttp);
        Connect::storeToken(QStringLiteral("tok-9"), QStringLiteral("Bearer"));
    }
    void cleanup()
    {
        // Detached while the connections given to attach still exist; the reset below destroys
        // them.
        Connect::detach();
        t.reset();
    }

    void sendsTheExactRequest_data()
    {
        QTest::addColumn<Send>("send");
        // Path and query as they go on the wire, and the JSON body.
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");

        // The parameter types do needed conversions. A lambda becomes a Send, and the literals
        // become QByteArray; streamed directly, a const char* would be stored as a QString and not
        // match its column.
        const auto row = [](const char* name, Send send, const char* target, const char* body) {
            QTest::newRow(name) << send << QByteArray(target) << QByteArray(body);
        };
        // Passed for the arguments that a step does not need. The lambdas copy it, because they
        // run in the test function, after this local is gone.
        const QString none;

        // Every argument has a value here, yet only the date is sent: the method name decides
        // which fields go out, not which arguments are filled.
        row(
            "order city sends the date alone",
            [=](auto h) {
                Connect::order(QCoreApplication::instance(), "city", "3", "SH1", "7", "2",
                               "2025-3-7", "99", h);
            },
            "/mobile/manifest/picker?date=2025-3-7", "{}");
        // Each step adds to the one before: location sends the city, route adds the departure
        // shelter, schedule adds the route and the vehicle class, and seats adds the manifest. The
        // body stays an empty object throughout.
        row(
            "order location",
            [=](auto h) {
                Connect::order(QCoreApplication::instance(), "location", "3", none, none, none,
                               "2025-3-7", none, h);
            },
            "/mobile/manifest/picker?shelterCityId=3&date=2025-3-7", "{}");
        row(
            "order route",
            [=](auto h) {
                Connect::order(QCoreApplication::instance(), "route", "3", "SH1", none, none,
                               "2025-3-7", none, h);
            },
            "/mobile/manifest/picker?shelterCityId=3&shelterDepartureId=SH1&date=2025-3-7", "{}");
        row(
            "order schedule",
            [=](auto h) {
                Connect::order(QCoreApplication::instance(), "schedule", "3", "SH1", "7", "2",
                               "2025-3-7", none, h);
            },
            "/mobile/manifest/picker?shelterCityId=3&shelterDepartureId=SH1&routeId=7"
            "&vehicleClassId=2&date=2025-3-7",
            "{}");
        // The manifest follows the date. Addresses are compared as encoded text, so moving a field
        // within the query makes the row fail.
        row(
            "order seats ends with the manifest",
            [=](auto h) {
                Connect::order(QCoreApplication::instance(), "seats", "3", "SH1", "7", "2",
                               "2025-3-7", "99", h);
            },
            "/mobile/manifest/picker?shelterCityId=3&shelterDepartureId=SH1&routeId=7"
            "&vehicleClassId=2&date=2025-3-7&manifestId=99",
            "{}");
        // The seat count is an int and has to reach the body as the number 1, while the query can
        // only show it as text. The blank in the code goes out as %20, not as a plus sign.
        row(
            "promo check for one seat sends a number in the body",
            [](auto h) {
                Connect::checkPromoCode(QCoreApplication::instance(), "99", 1, "HEMAT 10", h);
            },
            "/mobile/manifest/voucher/check?manifestId=99&promoCode=HEMAT%2010&totalSeat=1",
            R"({"manifestId":"99","promoCode":"HEMAT 10","totalSeat":1})");
        row(
            "payment check",
            [](auto h) {
                Connect::getPaymentMethod(QCoreApplication::instance(), "0812 1", "99", h);
            },
            "/mobile/manifest/check?phone=0812%201&manifestId=99", "{}");
        // The call takes a phone number and a manifest, but neither appears in the query or the
        // body.
        row(
            "pay-now methods send neither argument",
            [](auto h) {
                Connect::getPaymentNowMethod(QCoreApplication::instance(), "081200000001", "99", h);
            },
            "/mobile/payment/method", "{}");
        // payNow follows from the payment method. The method 0 gives payNow=0, an empty method
        // leaves payNow empty, and 2 or 10 gives payNow=1. The comma between the two seats is sent
        // as %2C.
        row(
            "booking two seats to pay later",
            [](auto h) {
                Connect::booking(QCoreApplication::instance(), "081200000001", "99", "SH1", "0",
                                 "5,6", "", h);
            },
            "/mobile/manifest/book?phone=081200000001&manifestId=99&shelterDepartureId=SH1"
            "&seat=5%2C6&payNow=0&paymentMethod=0&promoCode=",
            "{}");
        row(
            "booking made free by a promo code",
            [](auto h) {
                Connect::booking(QCoreApplication::instance(), "081200000001", "99", "SH1", "", "5",
                                 "GRATIS", h);
            },
            "/mobile/manifest/book?phone=081200000001&manifestId=99&shelterDepartureId=SH1"
            "&seat=5&payNow=&paymentMethod=&promoCode=GRATIS",
            "{}");
        row(
            "booking paid now by virtual account",
            [](auto h) {
                Connect::booking(QCoreApplication::instance(), "081200000001", "99", "SH1", "2",
                                 "5", "", h);
            },
            "/mobile/manifest/book?phone=081200000001&manifestId=99&shelterDepartureId=SH1"
            "&seat=5&payNow=1&paymentMethod=2&promoCode=",
            "{}");
        // The method 10 contains the digit 0, so a search for that character would take it for
        // paying later. The whole text has to be compared.
        row(
            "booking paid now by a method of two digits",
            [](auto h) {
                Connect::booking(QCoreApplication::instance(), "081200000001", "99", "SH1", "10",
                                 "5", "", h);
            },
            "/mobile/manifest/book?phone=081200000001&manifestId=99&shelterDepartureId=SH1"
            "&seat=5&payNow=1&paymentMethod=10&promoCode=",
            "{}");
        row(
            "booking list",
            [](auto h) { Connect::myOrder(QCoreApplication::instance(), "081200000001", h); },
            "/mobile/customer/booking?phone=081200000001", "{}");
        row(
            "cancel",
            [](auto h) { Connect::cancelBooking(QCoreApplication::instance(), "1042", h); },
            "/mobile/manifest/cancel?bookingId=1042", "{}");

        // All four values stay text in the body, unlike the seat count of the promo check: "1042"
        // must not become the number 1042.
        row(
            "reschedule repeats its fields as text in the body",
            [](auto h) {
                Connect::reschedule(QCoreApplication::instance(), "1042", "120", "SH2", "3,4", h);
            },
            "/mobile/manifest/reschedule?bookingId=1042&manifestId=120&shelterDepartureId=SH2"
            "&seat=3%2C4",
            R"({"bookingId":"1042","manifestId":"120","shelterDepartureId":"SH2","seat":"3,4"})");
        row(
            "reschedule payment",
            [](auto h) {
                Connect::reschedulePayment(QCoreApplication::instance(), "1077", "2", h);
            },
            "/mobile/manifest/reschedule/payment?bookingId=1077&paymentMethod=2",
            R"({"bookingId":"1077","paymentMethod":"2"})");
        // This lookup sends its booking in both the query and the body, unlike the pay-now lookup
        // for a new booking, which sends no field.
        row(
            "reschedule pay-now methods",
            [](auto h) { Connect::getRePaymentMethod(QCoreApplication::instance(), "1042", h); },
            "/mobile/reschedule/payment/method?bookingId=1042", R"({"bookingId":"1042"})");
        row(
            "refund methods",
            [](auto h) { Connect::refundMethod(QCoreApplication::instance(), h); },
            "/mobile/manifest/refund/method", "{}");
        row(
            "refund banks", [](auto h) { Connect::refundBank(QCoreApplication::instance(), h); },
            "/mobile/manifest/refund/bank", "{}");
        row(
            "refund reasons",
            [](auto h) { Connect::refundReason(QCoreApplication::instance(), h); },
            "/mobile/manifest/refund/reason", "{}");
        // The name is percent-encoded in the query, where a bare ampersand would end the field,
        // and stays as typed in the body. The account number is text, so its leading zero
        // survives.
        row(
            "refund to a bank keeps a name with a blank and an ampersand",
            [](auto h) {
                Connect::refund(QCoreApplication::instance(), "1042", "1", "14", "3", "Ani & Budi",
                                "0123456789", h);
            },
            "/mobile/manifest/refund?bookingId=1042&refundMethodId=1&bankId=14&reasonId=3"
            "&accountName=Ani%20%26%20Budi&accountNumber=0123456789",
            R"({"bookingId":"1042","refundMethodId":"1","bankId":"14","reasonId":"3",)"
            R"("accountName":"Ani & Budi","accountNumber":"0123456789"})");
        // An empty bank is sent as an empty value in both places and is not left out.
        row(
            "refund to GoPay sends an empty bank and the phone number",
            [](auto h) {
                Connect::refund(QCoreApplication::instance(), "1042", "2", "", "3", "Ani",
                                "081200000001", h);
            },
            "/mobile/manifest/refund?bookingId=1042&refundMethodId=2&bankId=&reasonId=3"
            "&accountName=Ani&accountNumber=081200000001",
            R"({"bookingId":"1042","refundMethodId":"2","bankId":"","reasonId":"3",)"
            R"("accountName":"Ani","accountNumber":"081200000001"})");
    }

    void sendsTheExactRequest()
    {
        QFETCH(Send, send);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);

        // The request is recorded by the time the call returns, so no event loop has to run. It is
        // never answered, and the handler can do nothing.
        send([](const Reply&, const QString&) {});
        QCOMPARE(t->http.count(), 1);
        const platform::HttpRequest& request = t->http.last();
        QCOMPARE(request.method, QByteArray("POST"));
        // The encoded form is compared because QUrl::toString would turn %20 back into a blank and
        // hide how the value was sent.
        QCOMPARE(request.url.toEncoded(), host + target);
        const QList<QPair<QByteArray, QByteArray>> headers = {{"Authorization", "Bearer tok-9"},
                                                              {"Content-type", "application/json"}};
        // List equality covers number, order and exact spelling of the headers, so one extra
        // header makes each row fail.
        QCOMPARE(request.headers, headers);
        // Compared as values, so a number and its text are told apart.
        QCOMPARE(objectOf(request.body), objectOf(body));
    }

    // A 401 is delivered like any other answer: the handler gets the status as text together with
    // the parsed JSON body.
    void repliesReachTheirOwnHandler()
    {
        int calls = 0;
        Reply received;
        QString status;
        Connect::myOrder(QCoreApplication::instance(), QStringLiteral("081200000001"),
                         [&](const Reply& r, const QString& s) {
                             ++calls;
                             received = r;
                             status = s;
                         });
        QVERIFY(t->http.respond(401, R"({"message":"Token expired"})"));
        QCOMPARE(calls, 1);
        QCOMPARE(status, QStringLiteral("401"));
        QCOMPARE(received.text(QStringLiteral("message")), QStringLiteral("Token expired"));
    }

    // The method is called seats, so seat matches none. The handler still runs once, with status
    // "0" and no reply, just as for a request without an answer. It has already run when order
    // returns, so a caller must be ready for it before making the call.
    void unknownPickerMethodSendsNothingAndEndsTheWait()
    {
        int calls = 0;
        QString status;
        Connect::order(QCoreApplication::instance(), QStringLiteral("seat"), QStringLiteral("3"),
                       {}, {}, {}, QStringLiteral("2025-3-7"), {},
                       [&](const Reply& reply, const QString& s) {
                           ++calls;
                           status = s;
                           // A failed QVERIFY returns from the lambda alone, so the count and the
                           // status are stored before it.
                           QVERIFY(!reply.exists());
                       });
        QCOMPARE(t->http.count(), 0);
        QCOMPARE(calls, 1);
        QCOMPARE(status, QStringLiteral("0"));
    }
};

QTEST_GUILESS_MAIN(TestConnectTrips)
#include "tst_connect_trips.moc"
