/*
 * Sends requests through the real HTTP client to a loopback server that breaks its answers in
 * chosen ways, and checks what RequestChannel delivers. The request path selects the answer:
 * answerFor() turns it into raw bytes and decides whether the connection stays open.
 * tokenRequestTo() runs one request and waits for its Delivery, which the two data-driven tests
 * compare with the expected status and reply text.
 */
#include "LocalHttpServer.h"
#include "net/RequestChannel.h"
#include "platform/QtHttpClient.h"

#include <QtTest>

using testing::LocalHttpServer;

namespace {

// Headers of a 200 that promise `length` bytes of a JSON token reply.
QByteArray headersPromising(qsizetype length)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(length) + "\r\n\r\n";
}

const QByteArray tokenReply = R"({"access_token":"tok","token_type":"Bearer"})";

// Paths ending in "stall" pass false as the second value, which keeps the connection open, so that
// only the client's time-out can end the wait. The other broken answers end with the connection
// closing.
LocalHttpServer::Answer answerFor(const QByteArray& path)
{
    if (path == "/half-then-close")
        return {headersPromising(tokenReply.size()) + tokenReply.left(10)};
    if (path == "/headers-then-stall")
        return {headersPromising(tokenReply.size()), false};
    if (path == "/half-then-stall")
        return {headersPromising(tokenReply.size()) + tokenReply.left(10), false};
    // The header promises 100 bytes more than are sent. The JSON itself is complete, so the length
    // is the one sign that the answer is not whole.
    if (path == "/length-too-large")
        return {headersPromising(tokenReply.size() + 100) + tokenReply};
    // Chunk sizes are hexadecimal: 10 means 16, and exactly 16 bytes follow. The data of this
    // chunk is thus complete, and what is lacking is its line end and the closing chunk of size
    // zero.
    if (path == "/chunked-cut-off")
        return {"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                "Transfer-Encoding: chunked\r\n\r\n10\r\n{\"access_token\":"};
    if (path == "/empty-200")
        return {LocalHttpServer::answer(200, "application/json", {})};
    // The prefix has six characters, so "/json/404" leaves "404" and is answered with that status.
    if (path.startsWith("/json/")) {
        const int status = path.mid(6).toInt();
        return {LocalHttpServer::answer(status, "application/json", R"({"message":"Said so"})")};
    }
    if (path == "/html503")
        return {LocalHttpServer::answer(503, "text/html", "<html>down</html>")};
    return {LocalHttpServer::answer(200, "application/json", tokenReply)};
}

struct Delivery
{
    // Stays false when no callback came in time, which tells a lost delivery from one that arrived
    // with an empty reply.
    bool done = false;
    net::Reply reply;
    QString status;
};

} // namespace

// An answer that never arrives whole is a lost connection, whatever headers
// came before it; an HTTP error status with its body is an answer.
class TestBrokenAnswers : public QObject
{
    Q_OBJECT

    // Over the real client to a real loopback server, as the token request
    // of start-up goes.
    Delivery tokenRequestTo(const QString& path, int transferTimeoutMs = 3000)
    {
        // Server, client and channel are locals, and the callback writes to a local too, so the
        // function has to wait for the delivery before it returns.
        LocalHttpServer server([](const LocalHttpServer::Request& r) { return answerFor(r.path); });
        platform::QtHttpClient tokenHttp(transferTimeoutMs);
        Delivery delivery;
        net::RequestChannel channel(tokenHttp, net::RequestChannel::Logging::Silent);
        platform::HttpRequest request;
        request.url = QUrl(server.origin() + path);
        channel.send(request, [&](const net::Reply& reply, const QString& status) {
            delivery = {true, reply, status};
        });
        // The QTRY macro leaves by a plain return when it fails, which does not compile in a
        // function that returns a value; the lambda gives it a void one. After a failure the
        // Delivery still goes back with done false, so callers check that first. The 10 seconds
        // lie well above the transfer time-outs in use, 400 and 3000 ms.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(delivery.done, 10000); }();
        return delivery;
    }

private slots:
    void brokenAnswerIsNoReplyWithStatusZero_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("headers, half a body, closed") << "/half-then-close";
        QTest::newRow("headers, then stalled past the time-out") << "/headers-then-stall";
        QTest::newRow("half a body, then stalled past the time-out") << "/half-then-stall";
        QTest::newRow("Content-Length larger than the body") << "/length-too-large";
        QTest::newRow("chunked body cut off") << "/chunked-cut-off";
    }

    void brokenAnswerIsNoReplyWithStatusZero()
    {
        QFETCH(QString, path);
        // The short time-out keeps the stalled rows quick, since they end by running into it.
        const Delivery delivery = tokenRequestTo(path, 400);
        QVERIFY(delivery.done);
        // All these answers began with a 200 header, yet the status must read 0: the status line
        // does not count until the body has arrived whole.
        QCOMPARE(delivery.status, QStringLiteral("0"));
        QVERIFY2(!delivery.reply.exists(), qPrintable(delivery.reply.toDebugText()));
    }

    void wholeAnswersKeepTheirStatusAndBody_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reply");
        QTest::newRow("200 json") << "/ok"
                                  << "200" << QString::fromUtf8(tokenReply);
        // An empty 200 does yield a reply, one with an empty message and the status "fail",
        // whereas the HTML body of the 503 row yields none and keeps its status.
        QTest::newRow("200 empty") << "/empty-200"
                                   << "200"
                                   << R"({"message":"","status":"fail"})";
        QTest::newRow("503 html") << "/html503"
                                  << "503"
                                  << "(no reply)";
        // Qt files these statuses under several error kinds; each is an answer.
        for (const char* status : {"400", "401", "403", "404", "405", "409", "410", "418", "422",
                                   "500", "501", "502", "503"})
            QTest::addRow("%s json", status)
                << QStringLiteral("/json/%1").arg(status) << status << R"({"message":"Said so"})";
    }

    void wholeAnswersKeepTheirStatusAndBody()
    {
        QFETCH(QString, path);
        QFETCH(QString, status);
        QFETCH(QString, reply);
        const Delivery delivery = tokenRequestTo(path);
        QVERIFY(delivery.done);
        QCOMPARE(delivery.status, status);
        QCOMPARE(delivery.reply.toDebugText(), reply);
    }
};

QTEST_GUILESS_MAIN(TestBrokenAnswers)
#include "tst_brokenanswers.moc"
