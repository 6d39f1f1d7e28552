/*
 * Checks how picture loading and the request channel treat HTTP redirects. Two tests use the real
 * Qt client against a server on this machine, whose paths say how many redirects to give; the
 * third uses a fake connection, so that no outside address is contacted. Picture loading keeps its
 * clock and connection in static state, so a test attaches its own before loading and detaches
 * them before they go out of scope.
 */
#include "FakeHttp.h"
#include "LocalHttpServer.h"
#include "net/RequestChannel.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "utils/LoadImage.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

using testing::LocalHttpServer;
using utils::LoadImage;

namespace {

// A real PNG of 6 by 4 pixels; the unusual size lets a test see that this very picture arrived.
QByteArray pngPicture()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The extra header is passed as raw text, so it needs its own line ending.
QByteArray redirect(int status, const QByteArray& location)
{
    return LocalHttpServer::answer(status, "text/plain", {}, "Location: " + location + "\r\n");
}

// "/hops/N" redirects N more times before the picture; "/status/S" once
// with status S; "/relative" to a path of the same server.
LocalHttpServer::Answer answerFor(const LocalHttpServer::Request& request, const QByteArray& origin)
{
    // The path starts with a slash, so "/hops/3" splits into an empty part, "hops" and "3".
    // value() gives an empty part when one is missing, where an index would be out of range.
    const QList<QByteArray> parts = request.path.split('/');
    if (parts.value(1) == "hops") {
        // Counts down to the picture: "/hops/2" leads to "/hops/1" and then "/hops/0", three
        // requests in all.
        const int left = parts.value(2).toInt();
        return {left == 0 ? LocalHttpServer::answer(200, "image/png", pngPicture())
                          : redirect(302, origin + "/hops/" + QByteArray::number(left - 1))};
    }
    if (parts.value(1) == "status")
        return {redirect(parts.value(2).toInt(), origin + "/hops/0")};
    // No scheme or host here, so the client has to complete the address from the one it asked for.
    if (request.path == "/relative")
        return {redirect(302, "/hops/0")};
    if (request.path == "/no-location")
        return {LocalHttpServer::answer(302, "text/plain", {})};
    return {LocalHttpServer::answer(404, "text/plain", "none")};
}

// A failed load also gives no image, so done is needed to tell a failure from an answer that has
// not come yet.
struct Loaded
{
    bool done = false;
    std::optional<QImage> image;
};

} // namespace

// Pictures follow a few redirects, to https or to loopback only, and never
// with a credential; the request channel follows none.
class TestPictureRedirects : public QObject
{
    Q_OBJECT
    platform::ManualClock clock;

    static Loaded loadFrom(const QString& address)
    {
        Loaded loaded;
        LoadImage::load(address, [&](std::optional<QImage> image) { loaded = {true, image}; });
        // The macro leaves its function with a plain return when the time is up, which does not
        // compile in one that returns a value; the lambda gives it a void function to leave.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(loaded.done, 10000); }();
        return loaded;
    }

private slots:
    void redirectsAreFollowedUpToFive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("requests");
        QTest::newRow("none") << "/hops/0" << true << 1;
        QTest::newRow("one") << "/hops/1" << true << 2;
        QTest::newRow("five") << "/hops/5" << true << 6;
        // As many requests as for five: "/hops/6" down to "/hops/1" are asked, and the last answer
        // is a sixth redirect, which is not followed. The result tells the two cases apart, not
        // the count.
        QTest::newRow("six") << "/hops/6" << false << 6;
        QTest::newRow("301") << "/status/301" << true << 2;
        QTest::newRow("303") << "/status/303" << true << 2;
        QTest::newRow("307") << "/status/307" << true << 2;
        QTest::newRow("308") << "/status/308" << true << 2;
        QTest::newRow("relative location") << "/relative" << true << 2;
        QTest::newRow("no location") << "/no-location" << false << 1;
    }

    void redirectsAreFollowedUpToFive()
    {
        QFETCH(QString, path);
        QFETCH(bool, loaded);
        QFETCH(int, requests);
        QByteArray origin;
        // The address is known once the server runs, so the handler holds origin by reference and
        // it is filled in before the first request.
        LocalHttpServer server(
            [&](const LocalHttpServer::Request& request) { return answerFor(request, origin); });
        origin = server.origin().toUtf8();
        platform::QtHttpClient http(5000);
        LoadImage::attach(&clock, &http);

        const Loaded result = loadFrom(server.origin() + path);
        // Detached before the checks, because a failing check leaves the function at once and the
        // client, a local object, would be gone while still attached.
        LoadImage::attach(nullptr, nullptr);

        QCOMPARE(result.image.has_value(), loaded);
        if (loaded)
            QCOMPARE(result.image->size(), QSize(6, 4));
        QCOMPARE(server.received().size(), requests);
        // Looks at every request, those after a redirect included. Header names may be in any
        // case, hence the lowering.
        for (const auto& request : server.received()) {
            QCOMPARE(request.method, QByteArray("GET"));
            QVERIFY(!request.head.toLower().contains("authorization"));
            QVERIFY(!request.head.toLower().contains("cookie"));
        }
    }

    // Without a network: the fake connection shows where a redirect would go.
    void onlyHttpsOrLoopbackTargets_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("followed");
        QTest::newRow("https") << "https://cdn.example/b.jpg" << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:9/b.jpg" << true;
        QTest::newRow("localhost http") << "http://localhost:9/b.jpg" << true;
        QTest::newRow("plain http") << "http://cdn.example/b.jpg" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("other scheme") << "ftp://cdn.example/b.jpg" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
    }

    void onlyHttpsOrLoopbackTargets()
    {
        QFETCH(QString, location);
        QFETCH(bool, followed);
        testing::FakeHttp http;
        LoadImage::attach(&clock, &http);
        bool done = false;
        // Turns true when the load ends without an image. A followed redirect leaves the load
        // waiting for its second answer, so done stays false then.
        LoadImage::load(QStringLiteral("https://api.test.example/static/image/banner/a.jpg"),
                        [&](std::optional<QImage> image) { done = !image; });
        QCOMPARE(http.count(), 1);
        http.exchanges().first().done(
            platform::HttpResponse(302, {}, {{"Location", location.toUtf8()}}));
        LoadImage::attach(nullptr, nullptr);

        // A refused target must end the load without being contacted: one request and a failure,
        // against two requests and no end yet.
        QCOMPARE(http.count(), followed ? 2 : 1);
        QCOMPARE(done, !followed);
        if (followed) {
            QCOMPARE(http.last().url, QUrl(location));
            QVERIFY(http.last().headers.isEmpty());
        }
    }

    // The request carries a credential that following a redirect could pass on. The caller must
    // get the 302 itself, as text; had it been followed, the server would have seen two requests
    // and the status would be 200.
    void requestChannelFollowsNone()
    {
        QByteArray origin;
        LocalHttpServer server(
            [&](const LocalHttpServer::Request& request) { return answerFor(request, origin); });
        origin = server.origin().toUtf8();
        platform::QtHttpClient http(5000);
        net::RequestChannel channel(http, net::RequestChannel::Logging::Silent);
        platform::HttpRequest request;
        request.url = QUrl(server.origin() + "/hops/1");
        request.headers = {{"Authorization", "Bearer tok"}};
        QString status;
        channel.send(request, [&](const net::Reply&, const QString& s) { status = s; });
        QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
        QCOMPARE(status, QStringLiteral("302"));
        QCOMPARE(server.received().size(), 1);
    }
};

// No GUI application is needed, since QImage works without one; the sockets do need the event loop
// that this main provides.
QTEST_GUILESS_MAIN(TestPictureRedirects)
#include "tst_pictureredirects.moc"
