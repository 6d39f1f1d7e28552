/*
 * Checks LoadImage, which turns a path or web address into a picture handed to a callback, or into
 * an empty result and one log line. Local files are read when the test clock next runs, and web
 * pictures arrive when the test answers the request. The clock, HTTP, limits and decoding mode are
 * static state in LoadImage, so init() attaches fresh ones and cleanup() puts everything back. Log
 * lines are caught by a message handler for the length of each test.
 */
#include "TestPlatform.h"
#include "platform/Log.h"
#include "utils/LoadImage.h"

#include <QBuffer>
#include <QtTest>

#include <memory>

using utils::LoadImage;

namespace {

// Qt takes a plain function as message handler, which cannot capture the test object, so the
// handler finds the list through this pointer. While it is null, messages are dropped.
QStringList* capturedLines = nullptr;

// The app's own debug lines only, not the image decoders' warnings.
void captureMessage(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    // The category is a C string, so it is wrapped to compare its text and not its address. Lines
    // of other categories are swallowed, not passed on to the previous handler.
    if (capturedLines && context.category && QByteArray(context.category) == "vantora")
        capturedLines->append(text);
}

// QBuffer writes straight into the byte array, so the bytes are complete as soon as save()
// returns.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Blue with a red top-left block, large enough to survive JPEG.
QImage sample()
{
    // Width and height differ, so swapped sides would show in the size checks. The red square is 8
    // by 8, the size of one JPEG block, which keeps the corner pixel close to red after
    // compression.
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

// The blue channel is made uneven, as in 20 * 13 = 260, which wraps to 4. That keeps the encoded
// picture large, so two thirds of it still reaches well past the header.
QImage large()
{
    QImage image(200, 200, QImage::Format_RGB32);
    // x and y stop at 199, so they fit a colour channel as they are; the product does not and
    // needs the remainder.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x, y, (x * y) % 256));
    return image;
}

// A 1x1 GIF whose one pixel is red; Qt has no GIF writer.
const QByteArray redGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");

// What one load handed back, and whether it has come yet.
struct Result
{
    // Kept apart from the image because an empty image alone could mean either not yet or failed.
    bool called = false;
    std::optional<QImage> image;

    // The returned function holds a pointer to this Result, which therefore has to stay alive and
    // in place until the load has called back.
    LoadImage::Callback callback()
    {
        return [this](std::optional<QImage> loaded) {
            called = true;
            image = std::move(loaded);
        };
    }
};

} // namespace

class TestLoadImage : public QObject
{
    Q_OBJECT
private slots:
    // The failure lines compared below are debug output, so it is switched on once before the
    // first test.
    void initTestCase() { platform::Log::setDebugOutput(true); }

    void init()
    {
        test = std::make_unique<testing::TestPlatform>();
        // LoadImage gets plain pointers into the test platform, valid until cleanup() detaches
        // them.
        LoadImage::attach(&test->clock, &test->http);
        lines.clear();
        capturedLines = &lines;
        previousHandler = qInstallMessageHandler(captureMessage);
    }

    // Runs after a failed test too, so limits or threading set halfway through do not leak into
    // the next one. LoadImage is detached before the platform is destroyed, or it would be left
    // with dangling pointers.
    void cleanup()
    {
        LoadImage::setDecodeOffThread(false);
        LoadImage::setLimits({});
        qInstallMessageHandler(previousHandler);
        capturedLines = nullptr;
        LoadImage::attach(nullptr, nullptr);
        test.reset();
    }

    void addressFollowsThePathRules_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("windows path") << "C:\\cache\\b.jpg"
                                      << "file:///C:/cache/b.jpg";
        QTest::newRow("absolute path keeps its slash") << "/data/x/banner.jpg"
                                                       << "file:////data/x/banner.jpg";
        QTest::newRow("relative path") << "banner.jpg"
                                       << "file:///banner.jpg";
        QTest::newRow("https unchanged") << "https://cdn.test/a/logo.png"
                                         << "https://cdn.test/a/logo.png";
        QTest::newRow("http with backslashes") << "http://cdn.test\\a\\logo.png"
                                               << "http://cdn.test/a/logo.png";
        QTest::newRow("file url unchanged") << "file:///data/b.jpg"
                                            << "file:///data/b.jpg";
    }

    void addressFollowsThePathRules()
    {
        QFETCH(QString, path);
        QFETCH(QString, address);
        QCOMPARE(LoadImage::address(path), address);
    }

    // The way back from an address to a file name. Three and four slashes lead to the same
    // absolute path, and percent signs stay as they are because address() does not escape them
    // either.
    void fileAddressNamesALocalFile_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("file");
        QTest::newRow("four slashes") << "file:////data/x/banner.jpg"
                                      << "/data/x/banner.jpg";
        QTest::newRow("three slashes") << "file:///data/x/banner.jpg"
                                       << "/data/x/banner.jpg";
#ifdef Q_OS_WIN
        // On Windows the slash before a drive letter is dropped, while elsewhere the letter is
        // just part of an absolute path.
        QTest::newRow("drive letter") << "file:///C:/cache/b.jpg"
                                      << "C:/cache/b.jpg";
#else
        QTest::newRow("drive letter") << "file:///C:/cache/b.jpg"
                                      << "/C:/cache/b.jpg";
#endif
        QTest::newRow("percent text is a name, not an escape") << "file:////data/a%20b.jpg"
                                                               << "/data/a%20b.jpg";
        QTest::newRow("plain path") << "/data/b.jpg"
                                    << "/data/b.jpg";
    }

    void fileAddressNamesALocalFile()
    {
        QFETCH(QString, address);
        QFETCH(QString, file);
        QCOMPARE(LoadImage::localFile(address), file);
    }

    void localFormatsLoadLaterFromTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("corner");
        QTest::newRow("png") << "b.png" << encoded(sample(), "PNG") << QSize(16, 12)
                             << QColor(Qt::red);
        QTest::newRow("jpeg") << "b.jpg" << encoded(sample(), "JPEG") << QSize(16, 12)
                              << QColor(Qt::red);
        QTest::newRow("gif") << "b.gif" << redGif << QSize(1, 1) << QColor(Qt::red);
        QTest::newRow("jpeg with bytes after its end")
            << "b.jpg" << encoded(sample(), "JPEG") + "\0\0" << QSize(16, 12) << QColor(Qt::red);
    }

    void localFormatsLoadLaterFromTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QColor, corner);
        const QString path = writeFile(name, bytes);

        Result result;
        LoadImage::load(path, result.callback());
        // A local file does not call back from inside load() either, so callers see one order of
        // events wherever the picture comes from.
        QVERIFY(!result.called);
        // Advancing by zero runs what is already due without moving the time on.
        test->clock.advance(0);

        QVERIFY(result.called);
        QVERIFY(result.image);
        QCOMPARE(result.image->size(), size);
        // JPEG does not keep colours exact, so the pixel only has to be near red: above 215 in
        // red, below 60 in green and blue. The sample's blue background, with 10 in red and 200 in
        // blue, would fail.
        const QColor seen = result.image->pixelColor(0, 0);
        QVERIFY2(qAbs(seen.red() - corner.red()) < 40 && seen.green() < 60 && seen.blue() < 60,
                 qPrintable(seen.name()));
        QCOMPARE(test->http.count(), 0);
        QVERIFY(lines.isEmpty());
    }

    void backslashPathLoadsTheFile()
    {
        const QString path = writeFile("b.png", encoded(sample(), "PNG"));
        Result result;
        // The fixture's path is turned into backslashes on every platform, so the file is found
        // only if load() turns them back.
        LoadImage::load(QString(path).replace('/', '\\'), result.callback());
        test->clock.advance(0);
        QVERIFY(result.image);
        QCOMPARE(result.image->size(), QSize(16, 12));
    }

    // An empty name means that no file is written, which is not the same as the row with an empty
    // file. The BMP is a whole picture that Qt can write, refused because of its format.
    void unreadableFileGivesNothingAndALine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << "" << QByteArray();
        QTest::newRow("not an image") << "b.jpg" << QByteArray("<html>not found</html>");
        QTest::newRow("jpeg cut off in its header")
            << "b.jpg" << encoded(sample(), "JPEG").left(40);
        // Cut at two thirds, the header with the size is intact and part of the picture could be
        // decoded. A partial picture still has to count as a failure.
        const QByteArray jpeg = encoded(large(), "JPEG");
        QTest::newRow("jpeg cut off in its scan") << "b.jpg" << jpeg.left(jpeg.size() * 2 / 3);
        QTest::newRow("empty file") << "b.jpg" << QByteArray();
        QTest::newRow("other format") << "b.bmp" << encoded(sample(), "BMP");
    }

    void unreadableFileGivesNothingAndALine()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path =
            name.isEmpty() ? test->storage.path("missing.jpg") : writeFile(name, bytes);
        Result result;
        LoadImage::load(path, result.callback());
        QVERIFY(!result.called);
        // Neither callback nor log line may come before the clock runs.
        QVERIFY(lines.isEmpty());
        test->clock.advance(0);

        QVERIFY(result.called);
        QVERIFY(!result.image);
        // Exactly one line, naming the address and not the path as given. An absolute path
        // therefore shows with four slashes.
        QCOMPARE(lines, QStringList{"!Error Load Image file:///" + path});
    }

    // The drive letter must not be taken for a web scheme: no request goes out, and the line shows
    // the path as a file address. The test counts on no such file being there.
    void windowsPathIsTriedAsAFileUrl()
    {
        Result result;
        LoadImage::load("C:\\cache\\b.jpg", result.callback());
        test->clock.advance(0);
        QVERIFY(result.called);
        QVERIFY(!result.image);
        QCOMPARE(lines, QStringList{"!Error Load Image file:///C:/cache/b.jpg"});
        QCOMPARE(test->http.count(), 0);
    }

    void webAddressIsFetchedUnchanged()
    {
        Result result;
        LoadImage::load("https://cdn.test/static/logo.png?v=2", result.callback());

        // The request goes out within load() itself, before the clock runs, and the query is part
        // of what must arrive unchanged.
        QCOMPARE(test->http.count(), 1);
        QCOMPARE(test->http.last().method, QByteArray("GET"));
        QCOMPARE(test->http.last().url, QUrl("https://cdn.test/static/logo.png?v=2"));
        QVERIFY(test->http.last().body.isEmpty());
        QVERIFY(!result.called);

        // The answer calls back directly, without a turn of the clock, as long as decoding stays
        // on this thread.
        QVERIFY(test->http.respond(200, encoded(sample(), "PNG")));
        QVERIFY(result.image);
        QCOMPARE(result.image->size(), QSize(16, 12));
        // PNG loses nothing, so the colour can be compared exactly here.
        QCOMPARE(result.image->pixelColor(0, 0), QColor(Qt::red));
        QVERIFY(lines.isEmpty());
    }

    // Both status and body have to be right: a good picture sent with 404 is refused, and so is a
    // page or an empty body sent with 200.
    void failedFetchGivesNothingAndALine_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no answer") << 0 << QByteArray();
        QTest::newRow("not found with a picture") << 404 << encoded(sample(), "PNG");
        QTest::newRow("redirect") << 302 << QByteArray();
        QTest::newRow("server error") << 500 << QByteArray("{}");
        QTest::newRow("page instead of picture") << 200 << QByteArray("<html>hi</html>");
        QTest::newRow("empty body") << 200 << QByteArray();
    }

    void failedFetchGivesNothingAndALine()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Result result;
        LoadImage::load("https://cdn.test/logo.png", result.callback());
        QVERIFY(test->http.respond(status, body));

        QVERIFY(result.called);
        QVERIFY(!result.image);
        QCOMPARE(lines, QStringList{"!Error Load Image https://cdn.test/logo.png"});
    }

    void webAddressWithoutAConnectionFailsLater()
    {
        // Attached again without HTTP but with the clock, because the clock is what delivers the
        // failure later and not from inside load().
        LoadImage::attach(&test->clock, nullptr);
        Result result;
        LoadImage::load("https://cdn.test/logo.png", result.callback());
        QVERIFY(!result.called);
        test->clock.advance(0);
        QVERIFY(result.called);
        QVERIFY(!result.image);
    }

    // What a server names is fetched from the web or not at all: a file it
    // names is never opened, even one that holds a good picture.
    void serverAddressesAreWebPicturesOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("fetched");
        QTest::newRow("https") << "https://cdn.test/b.png" << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:9/b.png" << true;
        QTest::newRow("localhost http") << "http://localhost:9/b.png" << true;
        QTest::newRow("remote http") << "http://cdn.test/b.png" << false;
        QTest::newRow("device") << "file:///dev/zero" << false;
        QTest::newRow("device path") << "/dev/zero" << false;
        // Data functions run before init() has made the platform for their rows, so the path is
        // not known yet. The placeholder is filled in by the test.
        QTest::newRow("a picture on the phone") << "{picture}" << false;
        QTest::newRow("a picture on the phone as a file url") << "file://{picture}" << false;
        QTest::newRow("relative path") << "b.png" << false;
        QTest::newRow("bundled resource") << "qrc:/qt/qml/Vantora/assets/b.png" << false;
        QTest::newRow("other scheme") << "ftp://cdn.test/b.png" << false;
        // Holds a complete, valid picture, so the refusal can only come from the scheme.
        QTest::newRow("data") << "data:image/png;base64," +
                                     QString::fromLatin1(encoded(sample(), "PNG").toBase64())
                              << false;
        // The scheme counts at the start of the address. One found further along in a path does
        // not make it a web address.
        QTest::newRow("web address inside a path") << "/data/b.png?https://cdn.test/b.png" << false;
        QTest::newRow("no host") << "https:///b.png" << false;
    }

    void serverAddressesAreWebPicturesOnly()
    {
        QFETCH(QString, address);
        QFETCH(bool, fetched);
        // The file is written for every row and holds a good picture, so a refused row cannot pass
        // merely because there was nothing to open.
        address.replace("{picture}", writeFile("b.png", encoded(sample(), "PNG")));
        Result result;
        LoadImage::loadRemote(address, result.callback());
        QCOMPARE(test->http.count(), fetched ? 1 : 0);
        // Refused addresses send no request, so there is nothing to answer. They report through
        // the clock instead.
        if (fetched)
            QVERIFY(test->http.respond(200, encoded(sample(), "PNG")));
        test->clock.advance(0);
        QVERIFY(result.called);
        QCOMPARE(result.image.has_value(), fetched);
        // A refusal leaves its line in the log just as a failed fetch does.
        QCOMPARE(lines.size(), fetched ? 0 : 1);
    }

    // The app's own web addresses keep to https too, not only redirects.
    void plainHttpToARemoteHostIsNeverFetched()
    {
        Result result;
        LoadImage::load("http://cdn.test/static/image/banner/b.jpg", result.callback());
        test->clock.advance(0);
        // address() passes plain http on unchanged, so the refusal has to happen in load(), before
        // a request is made.
        QCOMPARE(test->http.count(), 0);
        QVERIFY(result.called);
        QVERIFY(!result.image);
    }

    // Reading an endless device up to its end would never finish, so it has to be turned away by
    // what it is and not by what it holds. The directory is a placeholder because the storage path
    // is not known here.
    void onlyAPlainFileIsRead_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("endless device") << "/dev/zero";
        QTest::newRow("endless device as a file url") << "file:///dev/zero";
        QTest::newRow("directory") << "{storage}";
    }

    void onlyAPlainFileIsRead()
    {
        QFETCH(QString, path);
        path.replace("{storage}", test->dir.path());
        Result result;
        LoadImage::load(path, result.callback());
        test->clock.advance(0);
        QVERIFY(result.called);
        QVERIFY(!result.image);
    }

    void picturePastTheByteLimitGivesNothing()
    {
        const QByteArray png = encoded(large(), "PNG");
        // The first value is the limit in bytes, the second in pixels. One byte less than the file
        // is enough to refuse it, while the pixels stay well inside their default.
        LoadImage::setLimits({png.size() - 1, LoadImage::DEFAULT_MAX_PIXELS});
        Result fromFile;
        LoadImage::load(writeFile("b.png", png), fromFile.callback());
        test->clock.advance(0);
        QVERIFY(fromFile.called);
        QVERIFY(!fromFile.image);

        Result fromWeb;
        LoadImage::loadRemote("https://cdn.test/b.png", fromWeb.callback());
        // The same limit travels with the request, so that a download can be bounded as well as a
        // file.
        QCOMPARE(test->http.last().maxBodyBytes, png.size() - 1);
        QVERIFY(test->http.respond(200, png));
        QVERIFY(fromWeb.called);
        QVERIFY(!fromWeb.image);

        // With the limit equal to the size the picture loads: the limit is the largest size
        // allowed, not the first one refused.
        LoadImage::setLimits({png.size(), LoadImage::DEFAULT_MAX_PIXELS});
        Result atTheLimit;
        LoadImage::load(writeFile("c.png", png), atTheLimit.callback());
        test->clock.advance(0);
        QVERIFY(atTheLimit.image);
    }

    // Refused from the header, before a pixel is decoded.
    void picturePastThePixelLimitGivesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("pixels");
        QTest::addColumn<bool>("loaded");
        QImage square(100, 100, QImage::Format_RGB32);
        square.fill(Qt::green);
        // 100 by 100 is 10000 pixels, exactly the limit, and still loads. One more row makes
        // 10100, and for the JPEG the limit is lowered to 9999 instead.
        QTest::newRow("png at the limit") << encoded(square, "PNG") << qint64(10000) << true;
        QTest::newRow("png one row over")
            << encoded(square.copy(0, 0, 100, 101), "PNG") << qint64(10000) << false;
        QTest::newRow("jpeg over") << encoded(square, "JPEG") << qint64(9999) << false;
        QTest::newRow("gif within") << redGif << qint64(1) << true;
        // 25 million pixels in a few kilobytes; Qt's own limit lets it through.
        QImage huge(5000, 5000, QImage::Format_Grayscale8);
        // A single flat shade compresses to very little, so the byte limit does not get in the way
        // and the pixel count decides.
        huge.fill(0);
        QTest::newRow("5000 by 5000 at the default limit")
            << encoded(huge, "PNG") << LoadImage::DEFAULT_MAX_PIXELS << false;
    }

    void picturePastThePixelLimitGivesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, pixels);
        QFETCH(bool, loaded);
        // Calls decode() directly, without file, clock or request. The byte limit stays at its
        // default so that the pixel limit alone is tested.
        const auto image = LoadImage::decode(bytes, {LoadImage::DEFAULT_MAX_BYTES, pixels});
        QCOMPARE(image.has_value(), loaded);
    }

    void offTheThreadAPictureComesBackAsAnEvent()
    {
        // Decoding now happens on another thread and the result returns through the event loop.
        // cleanup() switches this off again.
        LoadImage::setDecodeOffThread(true);
        Result fromFile;
        LoadImage::load(writeFile("b.png", encoded(sample(), "PNG")), fromFile.callback());
        Result fromWeb;
        LoadImage::loadRemote("https://cdn.test/b.png", fromWeb.callback());
        QVERIFY(test->http.respond(200, encoded(sample(), "PNG")));
        // Holds however fast the decoding is, because the callback needs the event loop and that
        // has not run since the answer.
        QVERIFY(!fromWeb.called);
        // Runs the event loop until both have come, for at most five seconds, so the two pictures
        // may finish in either order.
        QTRY_VERIFY_WITH_TIMEOUT(fromFile.called && fromWeb.called, 5000);
        QCOMPARE(fromFile.image->size(), QSize(16, 12));
        QCOMPARE(fromWeb.image->pixelColor(0, 0), QColor(Qt::red));
    }

private:
    // Puts a fixture in the storage of the current test. The file is closed on return, so its
    // bytes are on disk before a load opens it.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = test->storage.path(name);
        QFile file(path);
        // QVERIFY returns without a value and cannot be used in a function that returns a path, so
        // a failed write stops the whole run.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(path));
        return path;
    }

    std::unique_ptr<testing::TestPlatform> test;
    // Filled by captureMessage() through capturedLines and emptied in init(), so each data row
    // sees its own lines.
    QStringList lines;
    QtMessageHandler previousHandler = nullptr;
};

// No GUI application is needed: QImage works without one, and the core application brings the
// event loop that the threaded test waits on.
QTEST_GUILESS_MAIN(TestLoadImage)
#include "tst_loadimage.moc"
