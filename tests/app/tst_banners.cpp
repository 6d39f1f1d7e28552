/*
 * Runs Main from start-up to the banner request, answers that request and the picture downloads by
 * hand, and checks the images held in memory, the files in the storage directory and the screen
 * reached. Time moves only when a test advances the fake clock, and replies come only when a test
 * gives them, so each step of the download can be stopped and looked at. Pictures are
 * single-coloured, which lets a test tell by one pixel which source an image came from.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "net/Connect.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

const QString host = QStringLiteral("https://api.test.example");
const QString bannerBase = host + QStringLiteral("/static/image/banner/");

// JPEG is lossy, so a pixel read back may be slightly off the colour given. That is why the tests
// compare a channel with 200 instead of an exact value.
QByteArray jpegOf(QColor colour, QSize size = QSize(48, 52))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// The reply's shape: an object whose bannerUrl is an array of URLs, in the order the banners take
// their positions.
QByteArray bannerList(const QStringList& urls)
{
    const QJsonObject reply{{QStringLiteral("bannerUrl"), QJsonArray::fromStringList(urls)}};
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

} // namespace

// The banner step after the profile: at most two banners, downloaded once and
// then taken from the storage directory.
class TestBanners : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    // Built on t->platform and declared after t, so it is also destroyed first if cleanup() hasn't
    // run.
    std::unique_ptr<Main> main;

    // Start-up with a stored number up to the banner request.
    void startUpToBanners()
    {
        // The session file is written before Main exists, so that start() finds a stored number.
        // Its content, "0812", is compared again by the cache name test.
        QFile session(t->storage.path(QStringLiteral("mobile20")));
        QVERIFY(session.open(QIODevice::WriteOnly));
        session.write("0812");
        session.close();
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        // Moves past the start-up delay. The token reply and then the profile reply lead on to the
        // banner request, which the last line confirms, so a change in that sequence fails here
        // and not in some later check.
        t->clock.advance(1000);
        t->tokenHttp.respond(200, R"({"access_token":"tok","token_type":"Bearer"})");
        t->http.respond(200, R"({"id":1,"customerName":"Dewi","customerEmail":"d@x.co"})");
        QCOMPARE(t->http.last().url.path(), QStringLiteral("/mobile/apps/banner"));
    }
    // Answers every picture request as `answer` gives, until the step ends.
    void serveBanners(const std::function<QPair<int, QByteArray>(const QString&)>& answer)
    {
        // Ten passes bound the loop, so a banner step that never reaches the menu fails the test's
        // own checks instead of hanging.
        for (int guard = 0; guard < 10 && main->label() != QLatin1String("mainMenu"); ++guard) {
            if (t->http.pendingCount() > 0) {
                // The newest exchange is taken to be the one waiting, which holds as long as
                // pictures are requested one at a time.
                const QString url = t->http.exchanges().last().request.url.toString();
                const auto [status, body] = answer(url);
                t->http.respond(status, body);
            }
            // Advanced on every pass, even with no request pending, because work put off to a
            // timer, such as going on after a cached picture, needs the clock to move.
            t->clock.advance(1);
        }
    }
    QStringList requestedPictures() const
    {
        QStringList urls;
        // Only pictures are counted as GET. The tests that expect an empty list rely on the
        // start-up and banner requests using another method.
        for (const auto& exchange : t->http.exchanges())
            if (exchange.request.method == "GET")
                urls << exchange.request.url.toString();
        return urls;
    }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        // Connect is handed the HTTP fakes of this test's platform, so the platform has to be made
        // first.
        net::Connect::attach({host, "123456789", "abcdefghij0123456789", "620000000001", {}, {}},
                             t->http, t->tokenHttp);
    }
    void cleanup()
    {
        // Main goes while Connect is still attached, and Connect is detached before the fakes it
        // was given are destroyed.
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    void onlyTheFirstTwoOfThreeAreTried()
    {
        startUpToBanners();
        t->http.respond(
            200, bannerList({bannerBase + "a.jpg", bannerBase + "b.jpg", bannerBase + "c.jpg"}));
        // The loader shows while pictures are being fetched; it has to be gone again once the menu
        // opens.
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        // Red for a.jpg and blue for anything else, so swapped positions would show in the pixel
        // checks.
        serveBanners([](const QString& url) {
            return qMakePair(200, jpegOf(url.endsWith("a.jpg") ? Qt::red : Qt::blue));
        });
        QCOMPARE(requestedPictures(), QStringList({bannerBase + "a.jpg", bannerBase + "b.jpg"}));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QVERIFY(qRed(main->imageView[0].pixel(10, 10)) > 200);
        QVERIFY(qBlue(main->imageView[1].pixel(10, 10)) > 200);
        QVERIFY(QFile::exists(t->storage.path("a.jpg")));
        QVERIFY(QFile::exists(t->storage.path("b.jpg")));
        QVERIFY(!QFile::exists(t->storage.path("c.jpg")));
    }

    void savesOnAWorkerDoNotHoldUpTheMenu()
    {
        startUpToBanners();
        // Set after start-up but before the list is answered, so it is in force for the first
        // save.
        main->bannerSaver().setOffThread(true);
        t->http.respond(200, bannerList({bannerBase + "a.jpg", bannerBase + "b.jpg"}));
        serveBanners([](const QString& url) {
            return qMakePair(200, jpegOf(url.endsWith("a.jpg") ? Qt::red : Qt::blue));
        });
        QCOMPARE(requestedPictures(), QStringList({bannerBase + "a.jpg", bannerBase + "b.jpg"}));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        // The picture is usable from memory here, before anything has waited for the worker to
        // write it.
        QVERIFY(qBlue(main->imageView[1].pixel(10, 10)) > 200);

        // The files may be incomplete until the worker is done, so they are read only after this.
        // No "a.jpg.part" may be left beside them.
        main->bannerSaver().waitForDone();
        QVERIFY(qRed(QImage(t->storage.path("a.jpg")).pixel(10, 10)) > 200);
        QVERIFY(qBlue(QImage(t->storage.path("b.jpg")).pixel(10, 10)) > 200);
        QVERIFY(!QFile::exists(t->storage.path("a.jpg.part")));
    }

    // The second of one file is taken from the file the first wrote, however
    // the first is saved.
    void aBannerListedTwiceIsDownloadedOnce_data()
    {
        QTest::addColumn<bool>("offThread");
        QTest::newRow("saved at once") << false;
        QTest::newRow("saved on a worker") << true;
    }
    void aBannerListedTwiceIsDownloadedOnce()
    {
        QFETCH(bool, offThread);
        startUpToBanners();
        main->bannerSaver().setOffThread(offThread);
        t->http.respond(200, bannerList({bannerBase + "a.jpg", bannerBase + "a.jpg"}));
        const auto red = [](const QString&) { return qMakePair(200, jpegOf(Qt::red)); };
        serveBanners(red);
        if (offThread) {
            // The second entry needs the file that the first is still having saved, so all ten
            // passes go by without a download and without the menu. Once the save is done, the
            // next round of passes finds the file and finishes the step.
            QCOMPARE(main->label(), QStringLiteral("splashScreen"));
            main->bannerSaver().waitForDone();
        }
        // When saved at once, the menu is already open and this returns without a pass.
        serveBanners(red);
        QCOMPARE(requestedPictures(), QStringList{bannerBase + "a.jpg"});
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        // One download, yet the second position is filled, so its picture came from the file.
        QVERIFY(qRed(main->imageView[1].pixel(10, 10)) > 200);
    }

    void aFailedFirstBannerLeavesItsPositionAndFillsTheSecond()
    {
        startUpToBanners();
        main->imageView[0] = QImage(); // a fresh start has nothing there
        t->http.respond(200, bannerList({bannerBase + "gone.jpg", bannerBase + "b.jpg"}));
        serveBanners([](const QString& url) {
            return url.endsWith("gone.jpg") ? qMakePair(404, QByteArray("{\"message\":\"no\"}"))
                                            : qMakePair(200, jpegOf(Qt::green));
        });
        // A failed download doesn't move the others up: b.jpg keeps position 1 and position 0
        // stays empty. The 404 also leaves no file, so the error body can't be mistaken for a
        // cached picture later.
        QVERIFY(main->imageView[0].isNull());
        QVERIFY(!main->imageView[1].isNull());
        QVERIFY(!QFile::exists(t->storage.path("gone.jpg")));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
    }

    void aCachedBannerIsLoadedFromTheFileAndNothingIsWritten()
    {
        startUpToBanners();
        // Yellow has a high green channel and the black offered below has none, so the pixel check
        // would fail if the download were used in place of the file.
        const QByteArray cached = jpegOf(Qt::yellow);
        for (const char* name : {"a.jpg", "b.jpg"}) {
            QFile file(t->storage.path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(cached);
        }
        t->http.respond(200, bannerList({bannerBase + "a.jpg", bannerBase + "b.jpg"}));
        serveBanners([](const QString&) { return qMakePair(200, jpegOf(Qt::black)); });
        QVERIFY(requestedPictures().isEmpty());
        QVERIFY(qGreen(main->imageView[1].pixel(5, 5)) > 200); // yellow, from the file
        QFile file(t->storage.path("a.jpg"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing bytes, not pixels, also catches a picture that was decoded and saved again.
        QCOMPARE(file.readAll(), cached);
    }

    void withoutUsableBannersTheMenuOpensWithoutThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        // All four arrive with status 200, so the body alone has to show that there is nothing to
        // load.
        QTest::newRow("refusal") << QByteArray(R"({"errorMessage":"No banners today"})");
        QTest::newRow("no list") << QByteArray(R"({"other":1})");
        QTest::newRow("empty list") << QByteArray(R"({"bannerUrl":[]})");
        QTest::newRow("unreadable") << QByteArray("broken \"reply\"");
    }

    void withoutUsableBannersTheMenuOpensWithoutThem()
    {
        QFETCH(QByteArray, body);
        startUpToBanners();
        t->http.respond(200, body);
        // The menu opens on the next clock step, with no picture request in between.
        t->clock.advance(1);
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QVERIFY(requestedPictures().isEmpty());
    }

    void aFailedBannerRequestStopsOnItsDialog()
    {
        startUpToBanners();
        // Unlike an unusable body, a failed status stops start-up. The token count of 1 is the
        // request made during start-up, and after OK the splash screen is still there.
        t->http.respond(401, R"({"message":"expired"})");
        auto* dialog = main->mainPopup()->confirmationDialog();
        QCOMPARE(dialog->header(), QStringLiteral("Vantora error(401)"));
        dialog->tap(QStringLiteral("okBtn"));
        QCOMPARE(t->tokenHttp.count(), 1); // no refresh here
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
    }

    void cacheNamesNeverLeaveTheStorageDirectory_data()
    {
        // The rows are of two kinds: names under the banner address that are empty, climb out of
        // the directory or hit the session file, and URLs that don't begin with the banner
        // address, even if they contain it further on.
        QTest::addColumn<QString>("url");
        QTest::newRow("parent") << bannerBase + "../mobile20";
        QTest::newRow("session file") << bannerBase + "mobile20";
        QTest::newRow("dot dot") << bannerBase + "..";
        QTest::newRow("empty") << bannerBase;
        QTest::newRow("backslash") << bannerBase + "..\\mobile20";
        QTest::newRow("other host")
            << QStringLiteral("https://cdn.example/static/image/banner/x.jpg");
        QTest::newRow("prefix later in the url")
            << QStringLiteral("https://cdn.example/?u=") + bannerBase + "x.jpg";
    }

    void cacheNamesNeverLeaveTheStorageDirectory()
    {
        QFETCH(QString, url);
        startUpToBanners();
        t->http.respond(200, bannerList({url}));
        serveBanners([](const QString&) { return qMakePair(200, jpegOf(Qt::red)); });
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));

        QFile session(t->storage.path("mobile20"));
        QVERIFY(session.open(QIODevice::ReadOnly));
        // The picture was downloaded and saved, so an unchanged "0812" shows that it went to
        // another file.
        QCOMPARE(session.readAll(), QByteArray("0812"));
        const QString cacheFile = main->bannerCacheFile(url);
        // Both sides are made absolute, so a ".." left in the name would show up as a different
        // directory.
        QCOMPARE(QFileInfo(cacheFile).absolutePath(), QDir(t->storage.dir()).absolutePath());
        QVERIFY(QFile::exists(cacheFile));
        QVERIFY(QFileInfo(cacheFile).fileName().startsWith("banner-"));
        // This is where "../mobile20" would have landed if joined to the storage directory as it
        // stands.
        QVERIFY(!QFile::exists(QFileInfo(t->storage.dir()).absolutePath() + "/mobile20"));
    }

    void bannerStepAfterTheTutorialRunsAgainAndOverwrites()
    {
        startUpToBanners();
        t->http.respond(200, bannerList({bannerBase + "a.jpg"}));
        serveBanners([](const QString&) { return qMakePair(200, jpegOf(Qt::red)); });
        // Its pixels are not filled in, as only its size is looked at: 8 by 8 can't be confused
        // with the 48 by 52 of the pictures served.
        const QImage second(8, 8, QImage::Format_RGB32);
        main->imageView[1] = second;
        main->show(QStringLiteral("tutorial"));
        // Starts the banner step again by hand. The first run left a red a.jpg in storage, so the
        // blue one offered now isn't fetched, and position 0 is set again from the file. The list
        // has one entry, so position 1 isn't touched.
        main->getImageView();
        t->http.respond(200, bannerList({bannerBase + "a.jpg"}));
        serveBanners([](const QString&) { return qMakePair(200, jpegOf(Qt::blue)); });
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        QVERIFY(qRed(main->imageView[0].pixel(1, 1)) > 200); // cached copy, not the new one
        QCOMPARE(main->imageView[1].size(), QSize(8, 8));    // never cleared
    }
};

QTEST_MAIN(TestBanners)
#include "tst_banners.moc"
