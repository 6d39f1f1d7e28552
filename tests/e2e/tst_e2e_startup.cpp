#include "FakeDevice.h"
#include "Main.h"
#include "RealPlatform.h"
#include "StandIn.h"
#include "mobile/popup/MainPopup.h"
#include "net/Connect.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Storage.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray demoCustomer = "081200000001";

} // namespace

using testing::RealPlatform;

// From start-up to the main menu against the stand-in, over real HTTP.
class TestE2eStartup : public QObject
{
    Q_OBJECT
    QTemporaryDir storageDir;

    void signIn(const QByteArray& number)
    {
        // The app looks for the signed-in number in this file, so it is written before the app
        // starts. It is closed, and so written out, when session goes out of scope.
        QFile session(QDir(storageDir.path()).filePath(QStringLiteral("mobile20")));
        QVERIFY(session.open(QIODevice::WriteOnly));
        session.write(number);
    }

private slots:
    // Runs after each test, also when a failed check left it early.
    void cleanup() { net::Connect::detach(); }

    void storedNumberReachesTheMenuAndCachesTheBanners()
    {
        testing::StandIn server;
        QVERIFY(server.isRunning());
        signIn(demoCustomer);

        QDateTime firstWrite;
        // Two starts on one storage directory: the first has to fetch the banners, the second
        // finds them stored. Phone and Main are built anew each time, as after a real restart.
        for (int run = 0; run < 2; ++run) {
            testing::RealPlatform phone(storageDir.path());
            net::Connect::attach(server.setup(), phone.http, phone.tokenHttp);
            Main main(phone.platform);
            main.start(540, 960);
            QTRY_COMPARE_WITH_TIMEOUT(main.label(), QStringLiteral("mainMenu"), 15000);
            QCOMPARE(main.userName(), QStringLiteral("Dewi Lestari"));
            QVERIFY(!main.imageView[0].isNull());
            QVERIFY(!main.imageView[1].isNull());
            QVERIFY(!main.mainPopup()->isVisible());

            // The cache file is looked up by the banner's full address, host included. One server
            // serves both runs, so both look for the same file.
            const QFileInfo banner(main.bannerCacheFile(server.setup().HOST_NAME +
                                                        "/static/image/banner/banner1.jpg"));
            QVERIFY(banner.exists());
            if (run == 0)
                firstWrite = banner.lastModified();
            else
                QCOMPARE(banner.lastModified(), firstWrite); // taken from the cache
            // Connect lets go of the clients before the phone that owns them ends with this round
            // of the loop.
            net::Connect::detach();
        }
    }

    void expiredSessionIsRefreshed()
    {
        testing::StandIn server({QStringLiteral("--token-ttl"), QStringLiteral("3600")});
        QVERIFY(server.isRunning());
        signIn(demoCustomer);
        testing::RealPlatform phone(storageDir.path());
        net::Connect::attach(server.setup(), phone.http, phone.tokenHttp);
        Main main(phone.platform);
        main.start(480, 800);
        QTRY_COMPARE_WITH_TIMEOUT(main.label(), QStringLiteral("mainMenu"), 15000);
        // Kept to show later that the token was replaced.
        const QString firstToken = net::Connect::accessToken();

        QVERIFY(server.advanceClock(3601)); // past the token's hour on the server's clock
        bool succeeded = false;
        // Any request would do that needs the token, which has just run out.
        net::Connect::imageView(QCoreApplication::instance(),
                                [&](const net::Reply&) { succeeded = true; });
        QTRY_COMPARE_WITH_TIMEOUT(main.mainPopup()->state(), QStringLiteral("confirmationDialog"),
                                  10000);
        QCOMPARE(main.mainPopup()->confirmationDialog()->header(),
                 QStringLiteral("Vantora error(401)"));
        main.mainPopup()->confirmationDialog()->tap(QStringLiteral("okBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(main.mainPopup()->state(), QStringLiteral("blank"), 10000);
        QVERIFY(net::Connect::accessToken() != firstToken);
        // The refused request is not repeated with the new token, so its handler is never called.
        QVERIFY(!succeeded);
    }

    void wrongClientSecretStopsOnTheSplash()
    {
        testing::StandIn server;
        QVERIFY(server.isRunning());
        signIn(demoCustomer);
        testing::RealPlatform phone(storageDir.path());
        net::Setup setup = server.setup();
        // Changed in a copy of the setup, so the server is reached as usual and it is the token
        // request that gets refused.
        setup.clientSecret = QStringLiteral("wrongsecret000000000");
        net::Connect::attach(setup, phone.http, phone.tokenHttp);
        Main main(phone.platform);
        main.start(480, 800);
        QTRY_COMPARE_WITH_TIMEOUT(main.mainPopup()->state(), QStringLiteral("confirmationDialog"),
                                  15000);
        // Only the start of the header is compared, so the error code in it is left open.
        QVERIFY(main.mainPopup()->confirmationDialog()->header().startsWith("Vantora error("));
        QCOMPARE(main.label(), QStringLiteral("splashScreen"));
    }
};

QTEST_MAIN(TestE2eStartup)
#include "tst_e2e_startup.moc"
