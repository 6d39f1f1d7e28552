// Hostile input: malformed bodies, missing and non-numeric fields, unknown ids, oversized
// requests and hostile text. The server keeps running, answers every one of them with a
// JSON body that says why, and writes nothing.
#include "ServerProcess.h"

#include <QRegularExpression>
#include <QTest>

using nlohmann::json;

namespace {

// A refusal in any of the shapes the operations use, or the HTTP layer's message.
bool saysWhy(const json& reply)
{
    // A body that failed to parse is a discarded value, not an object, and so counts as giving no
    // reason.
    if (!reply.is_object())
        return false;
    for (const char* key : {"message", "errorMessage", "statusMessage", "status_message"}) {
        const auto it = reply.find(key);
        if (it != reply.end() && it->is_string() && !it->get<std::string>().empty())
            return true;
    }
    // Some operations put their reasons in a list; an empty list explains nothing and is not
    // accepted.
    const auto errors = reply.find("errors");
    return errors != reply.end() && errors->is_array() && !errors->empty();
}

// Builds the query part of an address, with names and values percent-encoded: {{"a", "1 2"}, {"b",
// "3"}} gives "?a=1%202&b=3". No pairs give an empty string, without a question mark.
std::string query(const ServerProcess::Query& pairs)
{
    std::string out;
    for (const auto& [key, value] : pairs)
        out += (out.empty() ? "?" : "&") + percentEncode(key) + "=" + percentEncode(value);
    return out;
}

const std::string kPhone = ServerProcess::kDemoPhone;

// A booking request with one field replaced (or dropped, when the value is "<none>").
std::string bookWith(const std::string& field, const std::string& value)
{
    // Starts from a complete request so that a row differs from it in one field only. An empty
    // field name matches none of these and leaves the request as it is. MANIFEST stands for a
    // departure id that hostileRequests() fills in.
    ServerProcess::Query pairs = {{"phone", kPhone},
                                  {"manifestId", "MANIFEST"},
                                  {"shelterDepartureId", "BL"},
                                  {"seat", "3"},
                                  {"payNow", "0"},
                                  {"paymentMethod", "0"},
                                  {"promoCode", ""}};
    ServerProcess::Query out;
    for (auto& [key, v] : pairs) {
        // Leaving the field out is a different case from sending it empty, which is what a value
        // of "" does.
        if (key == field && value == "<none>")
            continue;
        out.emplace_back(key, key == field ? value : v);
    }
    return "/mobile/manifest/book" + query(out);
}

std::string pickerWith(const ServerProcess::Query& pairs)
{
    return "/mobile/manifest/picker" + query(pairs);
}

} // namespace

class HostileTest : public QObject
{
    Q_OBJECT

    std::string token;
    std::string manifest;

    // Sent with the demo customer's token, so a 200 shows both that the server still answers and
    // that the session survived the request before it.
    bool alive() { return server.post("/mobile/apps/banner", {}, "{}", token).status == 200; }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.tokenFor(kPhone);
        QVERIFY(!token.empty());
        // Kept as text because it is pasted into addresses. The check below rejects "0": the
        // booking rows need a real departure, or they would all be refused for an unknown one and
        // test nothing else.
        manifest = std::to_string(server.departure(token, 3, 4));
        QVERIFY(manifest != "0");
    }

    void hostileRequests_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("bearer");
        // By default a row is a signed-in JSON request with an empty object as body, and it names
        // only what differs. The std::string parameters carry their length, so a null byte in the
        // data is not lost on the way.
        const auto row = [](const char* name, const char* method, const std::string& target,
                            const std::string& body = "{}", const char* type = "application/json",
                            bool bearer = true) {
            QTest::newRow(name) << method << QByteArray::fromStdString(target)
                                << QByteArray::fromStdString(body) << QByteArray(type) << bearer;
        };
        // A complete booking address, so that in the rows using it the body is the hostile part.
        const std::string book = bookWith("", "");
        const std::string longText(5000, 'x');
        const std::string sql = "1'; DROP TABLE booking; --";

        // Malformed bodies.
        row("unclosed JSON", "POST", book, "{\"phone\":");
        // This row and the two after it are valid JSON but not objects, so a parser accepts them
        // and code that goes on to look up fields has to cope.
        row("JSON list", "POST", book, "[1,2,3]");
        row("JSON text", "POST", book, "\"book me\"");
        row("JSON number", "POST", book, "42");
        row("bytes that are not UTF-8", "POST", book, "{\"seat\":\"\xff\xfe\"}");
        // Tests depth: 20000 lists inside one another. A parser that calls itself for each level
        // could run out of stack and take the whole server down.
        row("deeply nested JSON", "POST", book, std::string(20000, '[') + std::string(20000, ']'));
        row("form body to a JSON operation", "POST", book, "phone=1&seat=2",
            "application/x-www-form-urlencoded");
        // The reverse of the row above: the token request expects a form. It is sent without a
        // bearer token, since this is where clients obtain one.
        row("JSON body to the token request", "POST", "/oauth/token",
            "{\"grant_type\":\"password\"}", "application/json", false);
        row("field of the wrong type in the body", "POST", "/mobile/manifest/voucher/check",
            "{\"manifestId\":[1],\"promoCode\":{\"a\":1},\"totalSeat\":1.5}");

        // Missing and non-numeric fields.
        row("booking without manifest", "POST", bookWith("manifestId", "<none>"));
        row("booking without seat", "POST", bookWith("seat", "<none>"));
        row("manifest in letters", "POST", bookWith("manifestId", "abc"));
        row("negative manifest", "POST", bookWith("manifestId", "-1"));
        // Looser number parsers read 1e3 as 1000 and the next row's 0x10 as 16, either of which
        // could be the id of a real departure.
        row("manifest in exponent form", "POST", bookWith("manifestId", "1e3"));
        row("manifest in hex", "POST", bookWith("manifestId", "0x10"));
        // Must be refused as it stands; wrapping or clamping the value would turn it into some
        // other id.
        row("manifest past 64 bits", "POST", bookWith("manifestId", "99999999999999999999999"));
        // Many conversion functions skip leading blanks and would take this for departure 1.
        row("manifest with a blank", "POST", bookWith("manifestId", " 1"));
        row("seats in letters", "POST", bookWith("seat", "a,b"));
        // The explicit length of 2 keeps the null byte. Without it the string would end at the "3"
        // and be an ordinary seat. In the address it travels as %00.
        row("seat with a null byte", "POST", bookWith("seat", std::string("3\0", 2)));
        // The method keeps its default of "0" here, so the request asks to pay now without
        // choosing how.
        row("pay-now flag without method", "POST", bookWith("payNow", "1"));
        row("promo seat count in words", "POST",
            "/mobile/manifest/voucher/check" +
                query({{"manifestId", "1"}, {"promoCode", "GRATIS"}, {"totalSeat", "two"}}));
        row("cancel without booking", "POST", "/mobile/manifest/cancel");
        row("refund without fields", "POST", "/mobile/manifest/refund");
        row("code check without code", "POST",
            "/mobile/apps/validate" + query({{"mobile", kPhone}}), "{}", "application/json", false);
        row("picker without date", "POST", pickerWith({{"shelterCityId", "1"}}));

        // Unknown ids.
        row("unknown departure", "POST", bookWith("manifestId", "987654321"));
        row("unknown location", "POST", bookWith("shelterDepartureId", "ZZ"));
        row("unknown city", "POST", pickerWith({{"shelterCityId", "999"}, {"date", "2031-1-1"}}));
        row("cancel an unknown booking", "POST",
            "/mobile/manifest/cancel" + query({{"bookingId", "987654321"}}));
        row("reschedule an unknown booking", "POST",
            "/mobile/manifest/reschedule" + query({{"bookingId", "987654321"},
                                                   {"manifestId", "1"},
                                                   {"shelterDepartureId", "BL"},
                                                   {"seat", "1"}}));
        row("pay for an unknown booking", "POST",
            "/mobile/manifest/reschedule/payment" +
                query({{"bookingId", "987654321"}, {"paymentMethod", "2"}}));
        row("pay an unknown booking now", "POST",
            "/mobile/payment/booking" +
                query({{"bookingId", "987654321"}, {"paymentMethod", "2"}}));
        row("pay a booking now with no method", "POST",
            "/mobile/payment/booking" + query({{"bookingId", "1"}, {"paymentMethod", "x"}}));
        row("refund quote for an unknown booking", "POST",
            "/mobile/refund/quote" + query({{"bookingId", "987654321"}}));
        row("reschedule quote without departure", "POST",
            "/mobile/reschedule/quote" + query({{"bookingId", "1"}}));
        row("reschedule quote with SQL", "POST",
            "/mobile/reschedule/quote" + query({{"bookingId", sql}, {"manifestId", sql}}));
        row("board without a ticket", "POST", "/mobile/manifest/board");
        // The ticket has no dot. The tickets in the next rows are two parts joined by one, so they
        // get further before they fail.
        row("board a ticket without a signature", "POST", "/mobile/manifest/board",
            "{\"ticket\":\"MXwxfDF8MQ\"}");
        // The raw bytes sit inside a JSON string, so the body as a whole is not valid UTF-8.
        row("board a ticket of bytes that are not UTF-8", "POST", "/mobile/manifest/board",
            "{\"ticket\":\"\xff\xfe.\xff\"}");
        // The doubled backslash puts the JSON escape \n into the body. The body is therefore valid
        // JSON, and the line break only appears once the string has been decoded.
        row("board a ticket with a line break", "POST", "/mobile/manifest/board",
            "{\"ticket\":\"MXwx\\nfDF8MQ.AAAA\"}");
        // Each of the two parts has 5000 characters, so the ticket is 10001 long with its dot.
        row("board a ticket of 5000 characters", "POST", "/mobile/manifest/board",
            "{\"ticket\":\"" + longText + "." + longText + "\"}");
        // Base64 decoders often accept the equals signs. Taking them here would let one ticket be
        // written in more than one way.
        row("board a ticket with padding", "POST", "/mobile/manifest/board",
            "{\"ticket\":\"MXwxfDF8MQ==.AAAA==\"}");
        row("unknown payment page", "GET", "/receipt/payment/0123456789abcdef", "", "", false);
        // The address is sent as written, so %22 reaches the server still encoded and becomes a
        // double quote when it is decoded.
        row("payment page with quotes", "GET", "/receipt/payment/abc'%22", "", "", false);
        row("pay an unknown payment", "POST", "/receipt/payment/0123456789abcdef/pay", "",
            "application/x-www-form-urlencoded", false);
        row("no SMS code for this number", "GET", "/dev/sms/081299999999", "", "", false);
        row("unknown path", "POST", "/mobile/nothing/here");
        row("operation read with GET", "GET", "/mobile/manifest/book", "", "", true);
        row("operation with PUT", "PUT", "/mobile/manifest/book");
        // The dots go out exactly as written because the client's own encoding is switched off.
        row("file outside the static folder", "GET", "/static/../server.db", "", "", false);
        // Here the dots appear only after decoding, so a check made on the raw address would not
        // see them.
        row("encoded way outside the static folder", "GET",
            "/static/%2e%2e/%2e%2e/%2e%2e/etc/passwd", "", "", false);

        // Oversized requests.
        row("body over the limit", "POST", book, "{\"seat\":\"" + std::string(70000, '1') + "\"}");
        // The size is in the address this time, through a promo code of 9000 characters, while the
        // body is the usual "{}".
        row("address over the limit", "POST", bookWith("promoCode", std::string(9000, 'A')));

        // Hostile text.
        row("SQL in the phone", "POST", bookWith("phone", "081200000001' OR '1'='1"));
        row("SQL in the seat", "POST", bookWith("seat", "3); DELETE FROM seat_hold; --"));
        row("SQL in the location", "POST", bookWith("shelterDepartureId", "BL' OR 'x'='x"));
        row("SQL in the promo code", "POST", bookWith("promoCode", sql));
        // Four characters once the escapes are resolved: a double quote, an apostrophe, a backtick
        // and a backslash.
        row("quotes in the promo code", "POST", bookWith("promoCode", "\"'`\\"));
        row("long promo code", "POST", bookWith("promoCode", longText));
        row("SQL in the city", "POST",
            pickerWith({{"shelterCityId", "1 OR 1=1"}, {"date", "2031-1-1"}}));
        row("SQL in the date", "POST", pickerWith({{"date", "2031-1-1' OR '1'='1"}}));
        row("SQL in the booking id", "POST",
            "/mobile/manifest/cancel" + query({{"bookingId", sql}}));
        row("SQL in the SMS number", "POST", "/mobile/apps/smsRequest" + query({{"mobile", sql}}),
            "{}", "application/json", false);
        row("SQL in the code", "POST",
            "/mobile/apps/validate" + query({{"mobile", kPhone}, {"otp", "' OR ''='"}}), "{}",
            "application/json", false);
        // The other credentials are the right ones, which leaves the phone as the reason for the
        // refusal. It is percent-encoded because an & or = in a form body would start a new field.
        row("SQL in the token phone", "POST", "/oauth/token",
            "phone=" + percentEncode("081200000001' OR '1'='1") +
                "&grant_type=password&phone_number=" + ServerProcess::kServicePhone +
                "&client_id=" + ServerProcess::kClientId +
                "&client_secret=" + ServerProcess::kClientSecret,
            "application/x-www-form-urlencoded", false);
        row("SQL in the client secret", "POST", "/oauth/token",
            "phone=" + kPhone +
                "&grant_type=password&client_secret=" + percentEncode("' OR 1=1 --"),
            "application/x-www-form-urlencoded", false);
        // The number was never verified, so the registration must be refused whatever the name
        // holds. sqlTextIsStoredAsText() covers the same kind of name with a verified number.
        row("register an unverified number with SQL", "POST",
            "/mobile/register/customer" + query({{"customerId", ""},
                                                 {"phoneList", "081211112222"},
                                                 {"name", "x'); DROP TABLE customer; --"},
                                                 {"email", "a@b.co"},
                                                 {"address", ""}}),
            "{}", "application/json", false);
        row("register with a long name", "POST",
            "/mobile/register/customer" + query({{"customerId", ""},
                                                 {"phoneList", kPhone},
                                                 {"name", longText},
                                                 {"email", "a@b.co"},
                                                 {"address", ""}}),
            "{}", "application/json", false);
        row("refund with a long account name", "POST",
            "/mobile/manifest/refund" + query({{"bookingId", "1"},
                                               {"refundMethodId", "1"},
                                               {"bankId", "1"},
                                               {"reasonId", "1"},
                                               {"accountName", longText},
                                               {"accountNumber", "123456789"}}));
        // query() turns the break into %0D%0A, so the request line stays whole and the break
        // returns only when the server decodes the field.
        row("line break in a field", "POST", bookWith("shelterDepartureId", "BL\r\nX-Evil: 1"));
        // Written out already encoded, because the path does not pass through query().
        row("line break in the path", "POST", "/mobile%0D%0Afake%20log%20line");
        // The token belongs to the demo customer, so being signed in must not be enough to read
        // somebody else's profile.
        row("profile of another number", "POST",
            "/mobile/customer/detail" + query({{"phone", "081299990000"}}));
    }
    void hostileRequests()
    {
        QFETCH(QString, method);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(bool, bearer);
        std::string path = target.toStdString();
        // Replaces the eight characters of the placeholder with the departure found in
        // initTestCase(). The search is case-sensitive, so "/mobile/manifest/" is left alone, and
        // rows that set their own manifestId have nothing to replace.
        if (const size_t at = path.find("MANIFEST"); at != std::string::npos)
            path.replace(at, 8, manifest);
        // Taken for each row, so a write is pinned on the request that caused it.
        const std::string before = server.snapshot();

        httplib::Client client("127.0.0.1", server.port());
        // The targets are encoded already. Encoding them again would turn %27 into %2527, and the
        // server would see harmless text in place of the quote.
        client.set_url_encode(false);
        client.set_read_timeout(10, 0);
        httplib::Request request;
        request.method = method.toStdString();
        request.path = path;
        request.body = body.toStdString();
        // An empty type means that no Content-Type header is sent at all, not one with an empty
        // value.
        if (!contentType.isEmpty())
            request.headers.emplace("Content-Type", contentType.toStdString());
        if (bearer)
            request.headers.emplace("Authorization", "Bearer " + token);
        // The general send() takes any method name, so one path serves the GET, POST and PUT rows.
        const auto result = client.send(request);

        // A dropped connection or ten seconds of silence is a failure here. brokenHttp() is more
        // lenient, since its requests cannot be read at all.
        QVERIFY2(result, "no answer");
        // 200 is allowed because operations may report a refusal in the body; a 5xx would mean
        // that the input had reached code that was not ready for it.
        QVERIFY2(result->status == 200 || (result->status >= 400 && result->status < 500),
                 qPrintable(QString::number(result->status) + " " +
                            QString::fromStdString(result->body.substr(0, 200))));
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and a charset after the type is allowed.
        QVERIFY2(result->get_header_value("Content-Type").rfind("application/json", 0) == 0,
                 result->get_header_value("Content-Type").c_str());
        const json reply = json::parse(result->body, nullptr, false);
        QVERIFY2(saysWhy(reply), result->body.substr(0, 300).c_str());
        // Refused, not served: no operation's success fields came back.
        for (const char* key : {"bookingId", "access_token", "shelterCities", "id"})
            QVERIFY2(!reply.contains(key), key);
        // Compared before alive() sends its own request, so that request cannot affect the result.
        QCOMPARE(server.snapshot(), before);
        QVERIFY(alive());
    }

    void brokenHttp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage request line") << QByteArray("GARBAGE\r\n\r\n");
        QTest::newRow("content length in letters")
            << QByteArray("POST /mobile/apps/smsRequest HTTP/1.1\r\nHost: x\r\n"
                          "Content-Length: many\r\n\r\n{}");
        // The chunk size must be a hexadecimal number, and "zz" is not one.
        QTest::newRow("broken chunk")
            << QByteArray("POST /mobile/apps/smsRequest HTTP/1.1\r\nHost: x\r\n"
                          "Content-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n"
                          "zz\r\n{}\r\n0\r\n\r\n");
        QTest::newRow("header over the limit")
            << QByteArray("POST /mobile/apps/smsRequest HTTP/1.1\r\nHost: x\r\nX-Big: " +
                          QByteArray(9000, 'a') + "\r\n\r\n");
    }
    void brokenHttp()
    {
        QFETCH(QByteArray, bytes);
        const std::string before = server.snapshot();
        // With no response the loop checks nothing, so such a row rests on the unchanged snapshot
        // and on alive().
        const RawAnswer answer = rawExchange(server.port(), bytes.toStdString());
        // A broken connection may be dropped; what does come back is JSON that says why.
        for (const auto& response : answer.responses) {
            QVERIFY2(response.status == 200 || (response.status >= 400 && response.status < 500),
                     response.head.c_str());
            QVERIFY(saysWhy(json::parse(response.body, nullptr, false)));
        }
        QCOMPARE(server.snapshot(), before);
        QVERIFY(alive());
    }

    void hostileBearerTokens_data()
    {
        QTest::addColumn<QString>("header");
        QTest::newRow("SQL") << "Bearer ' OR '1'='1";
        QTest::newRow("long") << "Bearer " + QString(7000, 'a');
        // Qt Test calls initTestCase() before the data functions, so the token is already filled
        // in here. This row and the next carry the right token, and only the missing Bearer scheme
        // can refuse them.
        QTest::newRow("other scheme") << "Basic " + QString::fromStdString(token);
        QTest::newRow("no scheme") << QString::fromStdString(token);
        // Begins with the valid token, so comparing only the first characters would let it in.
        QTest::newRow("token with a tail") << "Bearer " + QString::fromStdString(token) + "' --";
    }
    void hostileBearerTokens()
    {
        QFETCH(QString, header);
        httplib::Client client("127.0.0.1", server.port());
        const auto result =
            client.Post("/mobile/customer/booking?phone=081200000001",
                        {{"Authorization", header.toStdString()}}, "{}", "application/json");
        QVERIFY(result);
        // Exactly 401, unlike the looser range above: each of these headers must count as not
        // signed in.
        QCOMPARE(result->status, 401);
        QVERIFY(saysWhy(json::parse(result->body, nullptr, false)));
    }

    void sqlTextIsStoredAsText()
    {
        const std::string phone = "081213141516";
        // Registration needs a verified number. Without this step the refusal would hide whether
        // the text had been stored correctly.
        QVERIFY(server.verifyPhone(phone));
        const std::string name = "Robert'); DROP TABLE customer; --";
        const auto reg = server.post("/mobile/register/customer", {{"customerId", ""},
                                                                   {"phoneList", phone},
                                                                   {"name", name},
                                                                   {"email", "bobby@example.com"},
                                                                   {"address", "\"; --"}});
        QCOMPARE(text(reg.json["customerName"]), QString::fromStdString(name));
        // A second request, under the new customer's own token, shows what was stored rather than
        // an echo of the registration.
        const auto profile = server.post("/mobile/customer/detail", {{"phone", phone}}, "{}",
                                         server.tokenFor(phone));
        QCOMPARE(text(profile.json["customerName"]), QString::fromStdString(name));
        // The demo customer is still there.
        QCOMPARE(server.post("/mobile/customer/detail", {{"phone", kPhone}}, "{}", token).status,
                 200);
    }

    void logLinesStayWhole()
    {
        // %0A is a line feed. Written to the log decoded, it would end the request's line and
        // start a new one with "fake line".
        server.post("/mobile%0Afake%20line%0A", {}, "{}", token);
        // The server is shared and tests run in the order they are declared, so this text also
        // holds the lines of the hostile requests sent earlier.
        const QStringList lines = server.logText().split('\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            QVERIFY2(!line.startsWith("fake"), qPrintable(line));
            // Every request line has its time, method, path, status and duration.
            if (!line.startsWith("listening") && !line.startsWith("sms to"))
                QVERIFY2(QRegularExpression("^\\S+Z \\S+ (/\\S*|-) \\d{3} ([0-9.]+ms|-)$")
                             .match(line)
                             .hasMatch(),
                         qPrintable(line));
        }
    }

private:
    // One server takes all the rows in turn, so damage that a single request leaves behind can
    // also show up in the rows after it.
    ServerProcess server;
};

QTEST_GUILESS_MAIN(HostileTest)
#include "tst_hostile.moc"
