/*
 * Sends real HTTP requests over loopback and checks what the client makes of the answers.
 * LocalServer answers by path and keeps the raw requests, for tests that care about what was sent
 * or how many connections were opened; LocalHttpServer plays back prepared bytes, for answers that
 * are too long, too slow or missing. Some tests call QtHttpClient directly and others go through
 * net::Connect, which is static and is attached to the test's clients and detached again. Server
 * and client both depend on the event loop, so a test has to keep it turning until the callback
 * has run.
 */
#include "LocalHttpServer.h"
#include "net/Connect.h"
#include "platform/QtHttpClient.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A tiny HTTP/1.1 server on a free loopback port that answers by path and
// records what it received.
class LocalServer : public QObject
{
public:
    LocalServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied until
            // it gives null.
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Counted on connecting and not on a request, so a connection that was opened
                // ahead and is still idle shows up too.
                ++connections;
                serve(socket);
            }
        });
        // Port 0 lets the system choose a free one, which port() then reports.
        QVERIFY(m_server.listen(QHostAddress::LocalHost, 0));
    }
    quint16 port() const { return m_server.serverPort(); }
    // Complete requests as raw bytes, request line and headers included, in the order they were
    // completed.
    QList<QByteArray> received;
    int connections = 0;

private:
    // Collects the bytes of one connection until a whole request is there, then answers it and
    // closes. TCP may deliver a request in pieces, so the handler can run several times and return
    // early before it does.
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            m_buffers[socket] += socket->readAll();
            const QByteArray& data = m_buffers[socket];
            const qsizetype end = data.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Header names may come in any case. Lowering keeps the length, so the position found
            // also holds in the original bytes. The 15 below is the length of "content-length:";
            // from "Content-Length: 2" it leaves " 2", which is trimmed and read as 2.
            const qsizetype lengthAt = data.toLower().indexOf("content-length:");
            const int length =
                lengthAt < 0
                    ? 0
                    : data.mid(lengthAt + 15, data.indexOf("\r\n", lengthAt) - lengthAt - 15)
                          .trimmed()
                          .toInt();
            // The 4 is the blank line's "\r\n\r\n". With the body "{}" the request is complete at
            // end + 4 + 2 bytes.
            if (data.size() < end + 4 + length)
                return;
            received << data;
            // The request line reads method, path, version, so the second word is the path.
            const QByteArray path = data.split(' ').value(1);
            socket->write(answerFor(path));
            // Closes only after the pending bytes are written, in keeping with the "Connection:
            // close" in the answers.
            socket->disconnectFromHost();
            // Comes last because `data` refers to this entry and is gone with it.
            m_buffers.remove(socket);
        });
    }
    // Builds a complete answer with a matching Content-Length. `extra` holds further header lines
    // and must end each with "\r\n", since the next header follows it directly.
    static QByteArray answer(int status, const QByteArray& type, const QByteArray& body,
                             const QByteArray& extra = {})
    {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type +
               "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra +
               "Connection: close\r\n\r\n" + body;
    }
    // Compares only the start of the path, so a query after it makes no difference. The redirect
    // leads back to this server's own /text200, so a client that followed it would show as a
    // second request.
    QByteArray answerFor(const QByteArray& path) const
    {
        if (path.startsWith("/html500"))
            return answer(500, "text/html", "<html><body>Internal</body></html>");
        if (path.startsWith("/json401"))
            return answer(401, "application/json", R"({"message":"Token expired"})");
        if (path.startsWith("/text200"))
            return answer(200, "text/plain", "OK");
        if (path.startsWith("/redirect"))
            return answer(302, "text/plain", "",
                          "Location: http://127.0.0.1:" + QByteArray::number(port()) +
                              "/text200\r\n");
        return answer(404, "application/json", R"({"message":"unknown"})");
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// What a callback delivered; `done` tells an answer with an empty reply from no answer yet.
struct Result
{
    bool done = false;
    net::Reply reply;
    QString status;
};

using testing::LocalHttpServer;

// Wraps a body in chunked encoding: a hexadecimal length before each piece and a zero length at
// the end, with no total announced. 64 KB in pieces of 1000 makes 65 chunks marked 3e8 and a last
// one of 536 bytes marked 218. `chunk` must be above 0 or the loop would not move on.
QByteArray chunked(const QByteArray& body, qsizetype chunk)
{
    QByteArray out = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                     "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    for (qsizetype at = 0; at < body.size(); at += chunk) {
        const QByteArray part = body.mid(at, chunk);
        out += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    return out + "0\r\n\r\n";
}

// One request through `http` to a server giving `answer`; the response, and
// whether it came before `waitMs`.
std::optional<platform::HttpResponse> exchange(platform::QtHttpClient& http,
                                               const LocalHttpServer::Answer& answer,
                                               qint64 requestLimit = 0, int waitMs = 10000)
{
    LocalHttpServer server([&](const LocalHttpServer::Request&) { return answer; });
    platform::HttpRequest request;
    request.url = QUrl(server.origin() + "/mobile/customer/booking");
    // 0 sets no limit for this request, and the client's own then applies.
    request.maxBodyBytes = requestLimit;
    std::optional<platform::HttpResponse> response;
    http.send(request, [&](const platform::HttpResponse& r) { response = r; });
    // Turns the event loop until the callback has filled `response`; if the time runs out first,
    // the optional comes back empty. That differs from an answer with status 0, which is how the
    // client reports a failure.
    QDeadlineTimer deadline(waitMs);
    while (!response && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    return response;
}

} // namespace

// The real client against a real server on loopback.
class TestQtHttpClient : public QObject
{
    Q_OBJECT
private slots:
    void answersAreNormalised_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("reply");
        // A body that is not JSON gives no reply on an error status, but on a 200 its text is
        // wrapped as the message of a failed reply.
        QTest::newRow("500 html") << "/html500"
                                  << "500"
                                  << "(no reply)";
        QTest::newRow("401 json") << "/json401"
                                  << "401"
                                  << R"({"message":"Token expired"})";
        QTest::newRow("200 text") << "/text200"
                                  << "200"
                                  << R"({"message":"OK","status":"fail"})";
        QTest::newRow("302 not followed") << "/redirect"
                                          << "302"
                                          << "(no reply)";
    }

    void answersAreNormalised()
    {
        QFETCH(QString, path);
        QFETCH(QString, status);
        QFETCH(QString, reply);
        LocalServer server;
        platform::QtHttpClient http(5000);
        platform::QtHttpClient tokenHttp(5000);
        net::Connect::attach(
            {QStringLiteral("http://127.0.0.1:%1").arg(server.port()), "1", "2", "3", {}, {}}, http,
            tokenHttp);
        // Stored before the request is built, so that it goes out as the Authorization header
        // checked below.
        net::Connect::storeToken(QStringLiteral("tok"), QStringLiteral("Bearer"));
        Result result;
        net::RequestChannel channel(http, net::RequestChannel::Logging::Silent);
        channel.send(net::Connect::channelRequest(path, {}, {}, true),
                     [&](const net::Reply& r, const QString& s) {
                         result = {true, r, s};
                     });
        QTRY_VERIFY_WITH_TIMEOUT(result.done, 10000);
        QCOMPARE(result.status, status);
        QCOMPARE(result.reply.toDebugText(), reply);
        QCOMPARE(server.received.size(), 1); // a redirect is never followed
        QVERIFY(server.received[0].contains("Authorization: Bearer tok"));
        // A request without parameters still carries an empty JSON object as its body.
        QVERIFY(server.received[0].endsWith("\r\n\r\n{}"));
        // Connect was given clients that live on this stack frame, so it has to let go of them
        // before they are destroyed.
        net::Connect::detach();
    }

    void theFirstRequestTakesTheConnectionOpenedAhead()
    {
        LocalServer server;
        platform::QtHttpClient http(5000);
        const QUrl origin(QStringLiteral("http://127.0.0.1:%1").arg(server.port()));
        http.preconnect(origin);
        // Waits for the connection to be in place; a request sent earlier might open one of its
        // own and blur the count.
        QTRY_COMPARE_WITH_TIMEOUT(server.connections, 1, 10000);
        QVERIFY(server.received.isEmpty()); // opening sends no request

        platform::HttpRequest request;
        // Resolving against the origin keeps scheme, host and port the same, without which the
        // open connection could not be used.
        request.url = origin.resolved(QUrl(QStringLiteral("/text200")));
        bool done = false;
        int status = -1;
        http.send(request, [&](const platform::HttpResponse& r) {
            status = r.status;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(status, 200);
        QCOMPARE(server.received.size(), 1);
        // Still one, so the request travelled over the connection opened ahead.
        QCOMPARE(server.connections, 1);
    }

    void refusedPortGivesStatusZero()
    {
        quint16 closedPort;
        {
            // Listening finds a free port, and leaving the block closes it again, so that a
            // connection to that number is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
            closedPort = probe.serverPort();
        }
        platform::QtHttpClient http(5000);
        platform::HttpRequest request;
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort));
        bool done = false;
        // Starts at -1 because 0 is the result expected, and an untouched response must not pass
        // for it.
        platform::HttpResponse response{-1, {}};
        http.send(request, [&](const platform::HttpResponse& r) {
            response = r;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(response.status, 0);
    }

    // Whatever the server claims or sends, no more than the limit is taken,
    // and a body past it is no answer at all.
    void bodyPastTheLimitIsNoAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("bodySize");
        // Exactly the limit the test sets, 65536 bytes; `over` has one byte more, so the pair pins
        // the boundary itself.
        const QByteArray atLimit(64 * 1024, 'x');
        const QByteArray over = atLimit + 'x';
        const QByteArray big(3 * 1024 * 1024, ' ');
        QTest::newRow("declared and over")
            << LocalHttpServer::answer(200, "application/json", over) << 0 << 0;
        QTest::newRow("declared and far over")
            << LocalHttpServer::answer(200, "application/json", big) << 0 << 0;
        QTest::newRow("error status over")
            << LocalHttpServer::answer(500, "text/html", big) << 0 << 0;
        // Without a length or chunks only the close ends the body, so the client has to count the
        // bytes as they arrive.
        QTest::newRow("undeclared, ended by the close")
            << "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" +
                   big
            << 0 << 0;
        QTest::newRow("chunked over") << chunked(big, 16 * 1024) << 0 << 0;
        QTest::newRow("exactly the limit")
            << LocalHttpServer::answer(200, "application/json", atLimit) << 200
            << int(atLimit.size());
        QTest::newRow("chunked to the limit")
            << chunked(atLimit, 1000) << 200 << int(atLimit.size());
    }

    void bodyPastTheLimitIsNoAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(int, bodySize);
        platform::QtHttpClient http(5000);
        http.setMaxBodyBytes(64 * 1024);
        const auto response = exchange(http, {answer});
        // The callback has to run even for a refused body; status 0 and no bytes is then its
        // answer, with nothing of the part already read.
        QVERIFY(response);
        QCOMPARE(response->status, status);
        QCOMPARE(response->body.size(), bodySize);
    }

    void aRequestMayAskForLessThanTheClient()
    {
        platform::QtHttpClient http(5000);
        const QByteArray body(2000, 'x');
        // The same 2000 bytes pass a limit of 2000 and fail one of 1999, so the limit is inclusive
        // for a request too.
        const auto within = exchange(http, {LocalHttpServer::answer(200, "image/png", body)}, 2000);
        QVERIFY(within);
        QCOMPARE(within->status, 200);
        const auto over = exchange(http, {LocalHttpServer::answer(200, "image/png", body)}, 1999);
        QVERIFY(over);
        QCOMPARE(over->status, 0);
    }

    // Each byte restarts the idle time-out; the deadline still ends it.
    void deadlineEndsATricklingAnswer()
    {
        platform::QtHttpClient http(5000);
        // The client's own time-out of 5000 is longer than the 4000 the test waits, so only this
        // deadline can end the request in time.
        http.setDeadline(500);
        const QByteArray body(1000, ' ');
        QElapsedTimer clock;
        clock.start();
        const auto response = exchange(
            http, {LocalHttpServer::answer(200, "application/json", body), true, 20}, 0, 4000);
        QVERIFY2(response, "the request outlived its deadline");
        QCOMPARE(response->status, 0);
        QVERIFY(response->body.isEmpty());
        // Not cut short by anything else: coarse timers fire at most 5 % early.
        QVERIFY(clock.elapsed() >= 450);
    }

    void deadlineEndsAServerThatSaysNothing()
    {
        // The time-out is far beyond the wait here as well, which leaves the deadline as the only
        // thing to end it.
        platform::QtHttpClient http(60000);
        http.setDeadline(300);
        const auto response = exchange(http, {{}, false}, 0, 4000);
        QVERIFY2(response, "the request outlived its deadline");
        QCOMPARE(response->status, 0);
    }

    void tokenAnswerPastTheLimitIsNoAnswer()
    {
        // Well-formed and sent with status 200, so its size, over 4096 bytes against a limit of
        // 1024, is the only reason to refuse it.
        const QByteArray token =
            "{\"access_token\":\"" + QByteArray(4096, 'a') + "\",\"token_type\":\"Bearer\"}";
        LocalHttpServer server([&](const LocalHttpServer::Request&) {
            return LocalHttpServer::Answer{LocalHttpServer::answer(200, "application/json", token)};
        });
        platform::QtHttpClient http(5000);
        platform::QtHttpClient tokenHttp(5000);
        // Set on the token client alone, so the refusal also shows that the token request goes
        // through that one and not through `http`.
        tokenHttp.setMaxBodyBytes(1024);
        net::Connect::attach({server.origin(), "1", "2", "3", {}, {}}, http, tokenHttp);
        Result result;
        net::Connect::token(QCoreApplication::instance(), QStringLiteral("0812"),
                            [&](const net::Reply& r, const QString& s) {
                                result = {true, r, s};
                            });
        QTRY_VERIFY_WITH_TIMEOUT(result.done, 10000);
        // Stands before the comparisons because a failing QCOMPARE leaves the function at once and
        // would skip it.
        net::Connect::detach();
        QCOMPARE(result.status, QStringLiteral("0"));
        QCOMPARE(result.reply.toDebugText(), QStringLiteral("(no reply)"));
        // The refused answer must not lead to a second attempt.
        QCOMPARE(server.received().size(), 1);
    }

    void abandonedRequestNeverCallsBack()
    {
        LocalServer server;
        platform::QtHttpClient http(5000);
        platform::HttpRequest request;
        request.url = QUrl(QStringLiteral("http://127.0.0.1:%1/text200").arg(server.port()));
        int calls = 0;
        const auto id = http.send(request, [&](const platform::HttpResponse&) { ++calls; });
        // Abandoned before the event loop has run again, so no answer can have been delivered yet.
        http.abandon(id);
        bool second = false;
        // An equal request sent later serves as the clock: waiting for its answer gives a stray
        // callback of the first time to arrive, without a fixed delay.
        http.send(request, [&](const platform::HttpResponse&) { second = true; });
        QTRY_VERIFY_WITH_TIMEOUT(second, 10000);
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(TestQtHttpClient)
#include "tst_qthttpclient.moc"
