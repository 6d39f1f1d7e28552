// How requests are framed on the wire: answers are never cut by a Range header, a body is
// read by its Content-Length alone, a request whose framing cannot be right is refused at
// once, and the connection is closed after a request that could not be read. Text fields
// must be strict UTF-8. Everything here goes over raw loopback sockets.
#include "ServerProcess.h"

#include <QTest>

using nlohmann::json;

namespace {

// Left without a length and without the closing blank line, so each row can supply the framing it
// wants to test.
const std::string kSmsRequest = "POST /mobile/apps/smsRequest?mobile=081277778888 HTTP/1.1\r\n"
                                "Host: x\r\nContent-Type: application/json\r\n";
// A well-formed request that ends the connection, sent behind the one under test.
const std::string kFollowUp = "POST /mobile/apps/validate HTTP/1.1\r\nHost: x\r\n"
                              "Content-Type: application/json\r\nContent-Length: 2\r\n"
                              "Connection: close\r\n\r\n{}";

// Text that is not JSON parses to a discarded value, which is not an object, so the answer is
// false rather than an exception. An empty message does not count either.
bool hasMessage(const RawAnswer::Response& response)
{
    const json body = json::parse(response.body, nullptr, false);
    for (const char* key : {"message", "statusMessage", "status_message"})
        if (body.is_object() && body.contains(key) && body[key].is_string() &&
            !body[key].get<std::string>().empty())
            return true;
    return false;
}

// Text for failure messages. Each response is cut to 300 characters so that a large body does not
// flood the test output.
QString describe(const RawAnswer& answer)
{
    QString text = QString::number(answer.responses.size()) + " responses";
    for (const auto& r : answer.responses)
        text += " | " + QString::fromStdString(r.head + r.body).left(300);
    return text;
}

} // namespace

class FramingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(server.started()); }

    void rangeNeverCutsAnAnswer_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::newRow("first bytes") << QByteArray("bytes=0-4");
        QTest::newRow("a tail") << QByteArray("bytes=-3");
        QTest::newRow("past the end") << QByteArray("bytes=5000-");
        QTest::newRow("two ranges") << QByteArray("bytes=0-1,4-6");
        QTest::newRow("malformed") << QByteArray("bytes=0-1,x");
        QTest::newRow("another unit") << QByteArray("pages=1");
    }
    void rangeNeverCutsAnAnswer()
    {
        QFETCH(QByteArray, range);
        const std::string header = "Range: " + range.toStdString() + "\r\n";
        // A 401 of the HTTP layer and a 200 of an operation.
        for (const std::string& head :
             {std::string("POST /mobile/apps/banner HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n"),
              kSmsRequest + "Content-Length: 2\r\n"}) {
            const RawAnswer answer =
                rawExchange(server.port(), head + header + "Connection: close\r\n\r\n{}");
            // Must come before front(), which is undefined on an empty list.
            QVERIFY2(answer.responses.size() == 1, qPrintable(describe(answer)));
            const auto& response = answer.responses.front();
            // A server that honoured the header would answer 206 for a part, or 416 for a range
            // past the end; both fail here.
            QVERIFY2(response.status == 401 || response.status == 200,
                     qPrintable(describe(answer)));
            QVERIFY2(response.head.find("Content-Range") == std::string::npos,
                     response.head.c_str());
            QVERIFY2(hasMessage(response), response.body.c_str());
        }
    }

    // Without a length the body is empty: answered at once, and the connection goes on.
    void postWithoutLengthHasAnEmptyBody()
    {
        // The follow-up starts right after the blank line. A server that waited for a body, or
        // took the follow-up for one, would not give two answers.
        const std::string request = "POST /mobile/apps/smsRequest?mobile=081277779999 HTTP/1.1\r\n"
                                    "Host: x\r\nContent-Type: application/json\r\n\r\n";
        const RawAnswer answer = rawExchange(server.port(), request + kFollowUp);
        QVERIFY2(answer.responses.size() == 2, qPrintable(describe(answer)));
        QCOMPARE(answer.responses[0].status, 200);
        QCOMPARE(text(json::parse(answer.responses[0].body)["statusCode"]), QString("1"));
        QCOMPARE(answer.responses[1].status, 200);
        // The close comes from the follow-up's own "Connection: close", not from the missing
        // length.
        QVERIFY(answer.closedByServer);
    }

    // The request is refused before its body is read, and nothing after it is taken for
    // another request.
    void unreadableRequestIsRefusedAndCloses_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        const auto row = [](const char* name, const std::string& bytes, int status) {
            QTest::newRow(name) << QByteArray::fromStdString(bytes) << status;
        };
        row("garbage request line", "GARBAGE\r\n\r\n", 400);
        row("length in letters", kSmsRequest + "Content-Length: many\r\n\r\n", 400);
        row("negative length", kSmsRequest + "Content-Length: -1\r\n\r\n", 400);
        // Common number parsers accept a leading plus and would read 2, which even fits the body
        // sent. The header allows digits only.
        row("length with a sign", kSmsRequest + "Content-Length: +2\r\n\r\n{}", 400);
        // The two lengths disagree on where the next request starts. With 2 it is right behind
        // "{}"; with 40, the first 38 bytes of the follow-up would be swallowed as body.
        row("two different lengths",
            kSmsRequest + "Content-Length: 2\r\nContent-Length: 40\r\n\r\n{}", 400);
        // More than 64 bits can hold. It must count as too large, not wrap round to a small
        // length.
        row("absurd length", kSmsRequest + "Content-Length: 99999999999999999999999\r\n\r\n", 413);
        // Far fewer than 70000 bytes follow, so a server that tried to read the body first would
        // be left waiting instead of answering.
        row("length over the limit, body not sent", kSmsRequest + "Content-Length: 70000\r\n\r\n",
            413);
        // The chunks themselves are well formed; it is the missing Content-Length that is refused,
        // hence 411 and not 400.
        row("chunked body", kSmsRequest + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n",
            411);
        // The length is right, as {"a": is five bytes, so only the JSON is broken. The connection
        // has to close even so.
        row("body that is not JSON", kSmsRequest + "Content-Length: 5\r\n\r\n{\"a\":", 400);
        row("GET with a body",
            "GET /static/image/banner/banner1.jpg HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n"
            "\r\n{}",
            400);
    }
    void unreadableRequestIsRefusedAndCloses()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const std::string before = server.snapshot();
        // The follow-up is a valid request, so a second response would show that bytes after the
        // refused request had been read as a new one.
        const RawAnswer answer = rawExchange(server.port(), request.toStdString() + kFollowUp);
        QVERIFY2(answer.responses.size() == 1, qPrintable(describe(answer)));
        const auto& response = answer.responses.front();
        QCOMPARE(response.status, status);
        QVERIFY2(response.head.find("application/json") != std::string::npos,
                 response.head.c_str());
        QVERIFY2(hasMessage(response), response.body.c_str());
        // Both halves matter: the header tells the client that the connection ends, and the check
        // below sees that the server really closes it.
        QVERIFY2(response.closes(), response.head.c_str());
        QVERIFY(answer.closedByServer);
        QCOMPARE(server.snapshot(), before);
    }

    void textMustBeStrictUtf8_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << QByteArray("Budi Santoso") << true;
        // The literal is split after \xbc because a hex escape takes in every hex digit that
        // follows, and the "d" of "di" is one.
        QTest::newRow("two, three and four bytes") << QByteArray("B\xc3\xbc"
                                                                 "di \xe2\x9c\x93 \xf0\x9f\x98\x80")
                                                   << true;
        // F4 8F BF BF is U+10FFFF, the last code point there is. The row above U+10FFFF holds F4
        // 90 80 80, which would be U+110000.
        QTest::newRow("highest code point") << QByteArray("Budi \xf4\x8f\xbf\xbf") << true;
        QTest::newRow("lead byte F8") << QByteArray("Budi\xf8\x80\x80") << false;
        QTest::newRow("lead byte F5") << QByteArray("Budi\xf5\x80\x80\x80") << false;
        QTest::newRow("lead byte FF") << QByteArray("Budi\xff") << false;
        QTest::newRow("above U+10FFFF") << QByteArray("Budi\xf4\x90\x80\x80") << false;
        // C0 AF would decode to 2F, a slash, which has a one-byte form. UTF-8 allows only the
        // shortest form, or one character could be written in several ways.
        QTest::newRow("overlong two bytes") << QByteArray("Budi\xc0\xaf") << false;
        QTest::newRow("overlong three bytes") << QByteArray("Budi\xe0\x80\xaf") << false;
        // These bytes would give U+20AC, whose proper form is the three bytes E2 82 AC.
        QTest::newRow("overlong four bytes") << QByteArray("Budi\xf0\x82\x82\xac") << false;
        // ED A0 80 would be U+D800, half of a UTF-16 pair and not a character by itself.
        QTest::newRow("surrogate") << QByteArray("Budi\xed\xa0\x80") << false;
        QTest::newRow("lone continuation byte") << QByteArray("Budi\x80") << false;
        QTest::newRow("cut short") << QByteArray("Budi\xe2\x82") << false;
    }
    void textMustBeStrictUtf8()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, accepted);
        // A number of its own for each row: codes are limited to one a minute per number.
        const std::string phone = "081290000" + std::to_string(100 + nextPhone++);
        QVERIFY(server.verifyPhone(phone));
        // Taken after the phone is verified, so that the comparison below covers the registration
        // alone.
        const std::string before = server.snapshot();
        const auto reply = server.post("/mobile/register/customer", {{"customerId", ""},
                                                                     {"phoneList", phone},
                                                                     {"name", name.toStdString()},
                                                                     {"email", "budi@example.com"},
                                                                     {"address", ""}});
        // Refusals of the operation also arrive with status 200; what tells them apart is
        // errorMessage in the body.
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.isJson(), reply.body.c_str());
        if (accepted) {
            QCOMPARE(text(reply.json["customerName"]), QString::fromUtf8(name));
            return;
        }
        QVERIFY2(text(reply.json["errorMessage"]).contains("UTF-8"), reply.body.c_str());
        QVERIFY(!reply.json.contains("id"));
        QCOMPARE(server.snapshot(), before);
    }

private:
    ServerProcess server;
    // Qt Test runs every row on the same object, so the counter carries on from row to row.
    int nextPhone = 0;
};

QTEST_GUILESS_MAIN(FramingTest)
#include "tst_framing.moc"
