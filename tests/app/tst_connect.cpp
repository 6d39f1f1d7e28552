/*
 * Drives Connect against two fake HTTP connections, one for ordinary requests and one for token
 * requests, and checks what is sent and what reaches the handler. Connect is attached to a fresh
 * pair before each test and detached afterwards; in between, a test calls an operation, may answer
 * it on the fake connection, and reads the recorded request or a Delivery. The reading rules and
 * the host name rule are checked by direct calls, without a request.
 */
#include "TestPlatform.h"
#include "net/Connect.h"
#include "net/ReplyNormaliser.h"

#include <QJsonDocument>
#include <QtTest>

using net::Connect;
using net::Reply;

namespace {

// The fields are filled by position: the host, then the values that the token request sends as
// client_id, client_secret and phone_number. The last two stay empty.
net::Setup testSetup()
{
    return {QStringLiteral("https://api.test.example"), QStringLiteral("123456789"),
            QStringLiteral("abcdefghij0123456789"), QStringLiteral("620000000001"),
            QString(), QString()};
}

// Records what a handler receives. The handler captures this, so a Delivery must stay where it is
// for as long as its request can be answered. The count tells no delivery from one or several.
struct Delivery
{
    int calls = 0;
    Reply reply;
    QString status;
    net::ReplyHandler handler()
    {
        return [this](const Reply& r, const QString& s) {
            ++calls;
            reply = r;
            status = s;
        };
    }
};

// Gives an absent reply a text that no JSON can equal, so a table row can expect absence with a
// plain string.
QString replyJson(const Reply& reply)
{
    if (!reply.exists())
        return QStringLiteral("(none)");
    return reply.toDebugText();
}

} // namespace

class TestConnect : public QObject
{
    Q_OBJECT
    testing::TestPlatform* t = nullptr;

private slots:
    // QtTest runs this before each test function and each data row, so request counts and indexes
    // start from zero every time.
    void init()
    {
        t = new testing::TestPlatform;
        Connect::attach(testSetup(), t->http, t->tokenHttp);
    }
    void cleanup()
    {
        // Connect was given connections that belong to t, so it has to let go of them before t is
        // deleted.
        Connect::detach();
        delete t;
    }

    void normalisesEveryKindOfAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");

        // An empty list turns into an object whose status is the text "[]", while a list with rows
        // passes through as a list.
        QTest::newRow("200 empty list") << 200 << QByteArray("[]") << R"({"status":"[]"})";
        QTest::newRow("200 object") << 200 << QByteArray(R"({"a":1})") << R"({"a":1})";
        QTest::newRow("200 list of rows") << 200 << QByteArray(R"([{"id":2}])") << R"([{"id":2}])";
        // Under status 200, text that is not JSON is wrapped as the message of a failed reply, and
        // an empty body counts as an empty message.
        QTest::newRow("200 plain text") << 200 << QByteArray("OK")
                                        << R"({"message":"OK","status":"fail"})";
        QTest::newRow("200 empty body") << 200 << QByteArray()
                                        << R"({"message":"","status":"fail"})";
        QTest::newRow("200 escapes take effect")
            << 200 << QByteArray(R"(a\tb\u0041)") << "{\"message\":\"a\\tbA\",\"status\":\"fail\"}";
        QTest::newRow("200 text with a quote") << 200 << QByteArray(R"(say "hi")") << "(none)";
        QTest::newRow("200 text with a line break") << 200 << QByteArray("one\ntwo") << "(none)";
        QTest::newRow("200 invalid escape") << 200 << QByteArray(R"(a\qb)") << "(none)";
        QTest::newRow("200 trailing backslash") << 200 << QByteArray("ab\\") << "(none)";
        QTest::newRow("200 short unicode escape") << 200 << QByteArray(R"(\u12)") << "(none)";
        // Pasted between the quotes of the message, this text would close it and add an
        // access_token field with the value y. It must give no reply, so that plain text cannot
        // set fields.
        QTest::newRow("200 smuggled field")
            << 200 << QByteArray(R"(x","access_token":"y)") << "(none)";
        QTest::newRow("200 smuggled list item") << 200 << QByteArray(R"(x","y)") << "(none)";
        // The body is read as UTF-8 with each ill-formed byte replaced, and
        // only then parsed.
        QTest::newRow("200 ill-formed UTF-8 in a key")
            << 200 << QByteArray("[{\"meid\":1,\">a\xb5\xb5mid\":0}]")
            << QString::fromUtf8("[{\">a\uFFFD\uFFFDmid\":0,\"meid\":1}]");
        // Three bytes are replaced one by one: \xe9 opens a sequence that the blank breaks off,
        // and neither \xc0 nor \xaf can stand here. The blank itself survives.
        QTest::newRow("200 ill-formed UTF-8 in plain text")
            << 200 << QByteArray("caf\xe9 \xc0\xaf")
            << QString::fromUtf8("{\"message\":\"caf\uFFFD \uFFFD\uFFFD\",\"status\":\"fail\"}");
        QTest::newRow("200 byte order mark before JSON")
            << 200 << QByteArray("\xEF\xBB\xBF{\"a\":1}") << R"({"a":1})";
        QTest::newRow("401 ill-formed UTF-8 in a value")
            << 401 << QByteArray("{\"message\":\"\xff\"}")
            << QString::fromUtf8("{\"message\":\"\uFFFD\"}");
        QTest::newRow("201 object") << 201 << QByteArray(R"({"b":true})") << R"({"b":true})";
        QTest::newRow("401 json message")
            << 401 << QByteArray(R"({"message":"expired"})") << R"({"message":"expired"})";
        // An error status keeps a JSON body, as the 401 rows show, but a body that is not JSON
        // gives no reply.
        QTest::newRow("500 html") << 500 << QByteArray("<html><body>Oops</body></html>") << "(none)";
        QTest::newRow("404 plain text is never wrapped") << 404 << QByteArray("nope") << "(none)";
        QTest::newRow("503 empty") << 503 << QByteArray() << "(none)";
        QTest::newRow("no answer") << 0 << QByteArray() << "(none)";
        QTest::newRow("302 redirect") << 302 << QByteArray() << "(none)";
    }

    void normalisesEveryKindOfAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);

        Delivery delivery;
        Connect::imageView(QCoreApplication::instance(), delivery.handler());
        QVERIFY(t->http.respond(status, body));
        QCOMPARE(delivery.calls, 1);
        // The handler gets the status as text, so the row without an answer arrives as "0".
        QCOMPARE(delivery.status, QString::number(status));
        QCOMPARE(replyJson(delivery.reply), expected);
    }

    // The first request ends with 200 and the second with no answer. A status or reply kept
    // between requests would show up in the second delivery.
    void statusIsNeverCarriedOver()
    {
        Delivery first, second;
        Connect::imageView(QCoreApplication::instance(), first.handler());
        t->http.respond(200, R"({"bannerUrl":[]})");
        Connect::imageView(QCoreApplication::instance(), second.handler());
        t->http.respond(0);
        QCOMPARE(second.status, QStringLiteral("0"));
        QVERIFY(!second.reply.exists());
    }

    void channelRequestForm()
    {
        Connect::storeToken(QStringLiteral("tok123"), QStringLiteral("Bearer"));
        Connect::userProfile(QCoreApplication::instance(), QStringLiteral("0812 3&4=5"),
                             [](const Reply&, const QString&) {});
        const auto& request = t->http.last();
        QCOMPARE(request.method, QByteArray("POST"));
        // In the query, & becomes %26 and = becomes %3D, so 3&4=5 goes out as 3%264%3D5. Left
        // bare, the & would start a second field. The JSON body below carries the same value
        // unencoded.
        QCOMPARE(request.url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://api.test.example/mobile/customer/detail?phone=0812%203%264%3D5"));
        QCOMPARE(QUrlQuery(request.url).queryItemValue(QStringLiteral("phone"), QUrl::FullyDecoded),
                 QStringLiteral("0812 3&4=5"));
        QCOMPARE(request.headers.size(), 2);
        QCOMPARE(request.headers[0].first, QByteArray("Authorization"));
        QCOMPARE(request.headers[0].second, QByteArray("Bearer tok123"));
        QCOMPARE(request.headers[1].first, QByteArray("Content-type"));
        QCOMPARE(request.headers[1].second, QByteArray("application/json"));
        QCOMPARE(request.body, QByteArray(R"({"phone":"0812 3&4=5"})"));
    }

    void operationWithoutFieldsSendsEmptyObjectAndNoBearerWhenUnmarked()
    {
        Connect::requestCodeVerification(QCoreApplication::instance(), QStringLiteral("0811"),
                                         [](const Reply&, const QString&) {});
        const auto& request = t->http.last();
        // The phone number passed in does not appear in the body, which is still a JSON object and
        // not an empty byte array.
        QCOMPARE(request.body, QByteArray("{}"));
        QCOMPARE(request.headers.size(), 1);
        QCOMPARE(request.headers[0].first, QByteArray("Content-type"));
    }

    // A field without a value keeps its place as a name and an equals sign. Here customerId and
    // address are null strings and are still sent.
    void registerSendsEmptyValuesAsEmpty()
    {
        Connect::registerCustomer(QCoreApplication::instance(), QString(), QStringLiteral("0811"),
                                  QStringLiteral("Ani & Budi"), QStringLiteral("a@b.co"), QString(),
                                  [](const Reply&, const QString&) {});
        QCOMPARE(t->http.last().url.query(QUrl::FullyEncoded),
                 QStringLiteral("customerId=&phoneList=0811&name=Ani%20%26%20Budi&email=a%40b.co&address="));
    }

    void tokenRequestHasItsOwnConnectionAndFormFields()
    {
        Delivery channel, token;
        Connect::imageView(QCoreApplication::instance(), channel.handler());
        Connect::token(QCoreApplication::instance(), QStringLiteral("0812 9"), token.handler());
        QCOMPARE(t->http.count(), 1);
        QCOMPARE(t->tokenHttp.count(), 1);
        const auto& request = t->tokenHttp.last();
        QCOMPARE(request.url.toString(), QStringLiteral("https://api.test.example/oauth/token"));
        // This body is form text, not JSON. The phone comes from the call and is percent-encoded,
        // while phone_number, client_id and client_secret come from the setup. The comparison is
        // on bytes, so the order of the fields counts too.
        QCOMPARE(request.body,
                 QByteArray("phone=0812%209&grant_type=password&phone_number=620000000001"
                            "&accept=application%2Fx-www-form-urlencoded&client_id=123456789"
                            "&client_secret=abcdefghij0123456789"));
        // Names are lowered before the comparison so that no spelling of the header gets past it.
        // A JSON content type would contradict the form body.
        for (const auto& [name, value] : request.headers) {
            QVERIFY(name.toLower() != "authorization");
            QVERIFY(value != "application/json");
        }
        // Each delivers only to its own handler, whatever the other does.
        t->tokenHttp.respond(200, R"({"access_token":"a","token_type":"Bearer"})");
        // The token request was sent second and is answered first, which shows that it neither
        // abandoned the channel request nor waited for it.
        QCOMPARE(token.calls, 1);
        QCOMPARE(channel.calls, 0);
        t->http.respond(200, "[]");
        QCOMPARE(channel.calls, 1);
        QCOMPARE(token.calls, 1);
    }

    // Both requests use the same connection, where a new one takes the place of the one still
    // pending. The first stays in the list of exchanges at index 0, marked as abandoned, and
    // respondAt returns false for it.
    void newerRequestAbandonsThePendingOne()
    {
        Delivery first, second;
        Connect::imageView(QCoreApplication::instance(), first.handler());
        Connect::imageView(QCoreApplication::instance(), second.handler());
        QVERIFY(t->http.exchanges()[0].abandoned);
        // A late answer to the first is dropped; the second gets its own, once.
        QVERIFY(!t->http.respondAt(0, 200, R"({"x":1})"));
        QVERIFY(t->http.respondAt(1, 200, R"({"y":2})"));
        QCOMPARE(first.calls, 0);
        QCOMPARE(second.calls, 1);
        QCOMPARE(second.reply.text(QStringLiteral("y")), QStringLiteral("2"));
    }

    void replyFieldsFollowTheReadingRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("text");

        QTest::newRow("missing") << QByteArray(R"({})") << "errorMessage" << false << "";
        // A null counts as a missing field: has is false and the text is empty.
        QTest::newRow("null") << QByteArray(R"({"errorMessage":null})") << "errorMessage" << false << "";
        QTest::newRow("number as text") << QByteArray(R"({"statusCode":1})") << "statusCode" << true << "1";
        QTest::newRow("zero") << QByteArray(R"({"errorCode":0})") << "errorCode" << true << "0";
        // Numbers keep their plain written form as text, so a long id must not turn into an
        // exponent such as 1.23457e+11.
        QTest::newRow("big id") << QByteArray(R"({"id":123456789012})") << "id" << true << "123456789012";
        QTest::newRow("fraction") << QByteArray(R"({"price":1234.5})") << "price" << true << "1234.5";
        QTest::newRow("string") << QByteArray(R"({"statusCode":"1"})") << "statusCode" << true << "1";
    }

    void replyFieldsFollowTheReadingRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, text);
        const Reply reply = net::ReplyNormaliser::completion(json);
        QCOMPARE(reply.has(key), present);
        QCOMPARE(reply.text(key), text);
        // For an absent field, text returns an empty string, yet equals must be false even when
        // compared with that empty string. That is why the expected result is present and not
        // simply true.
        QCOMPARE(reply.equals(key, text), present);
    }

    void hostNameRule_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://api.operator.example" << true;
        QTest::newRow("https with port") << "https://api.operator.example:8443" << true;
        // Plain http passes in these rows only for the loopback names; an address in a private
        // range still needs https.
        QTest::newRow("http loopback") << "http://127.0.0.1:8787" << true;
        QTest::newRow("http localhost") << "http://localhost:8787" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:8787" << true;
        QTest::newRow("http remote") << "http://api.operator.example" << false;
        QTest::newRow("http private range") << "http://192.168.1.5" << false;
        // Request paths begin with a slash, as in /oauth/token, so the host has to come without
        // one.
        QTest::newRow("trailing slash") << "https://api.operator.example/" << false;
        QTest::newRow("ftp") << "ftp://api.operator.example" << false;
        QTest::newRow("not a url") << "api.operator.example" << false;
        // This name merely begins with the loopback address, so a comparison of prefixes would
        // accept it.
        QTest::newRow("loopback look-alike") << "http://127.0.0.1.evil.example" << false;
    }

    void hostNameRule()
    {
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        // checkHostName returns a text that is empty when the host is accepted.
        QCOMPARE(net::Setup::checkHostName(host).isEmpty(), accepted);
    }
};

QTEST_GUILESS_MAIN(TestConnect)
#include "tst_connect.moc"
