/*
 * Takes the root object from start-up through the splash to a token request and a profile request,
 * on a platform whose clock, storage and replies the tests control. A session file with a number
 * leads to the token request after 1000 ms of splash; without one the licence agreement appears. A
 * good token reply is kept in net::Connect and sets off the profile request, which goes through
 * http while token requests go through tokenHttp. Time passes and replies arrive when a test calls
 * advance or respond, so it can stop between any two steps. net::Connect is shared static state,
 * attached before each test and detached after it.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "movieclips/MainSplashScreen.h"
#include "net/Connect.h"

#include <QFile>
#include <QtTest>

namespace {

// The smallest replies these tests use for a successful login and profile. Tests compare against
// their values, so "tok-777", 42, "Dewi" and the mail address recur below.
const QByteArray tokenOk = R"({"access_token":"tok-777","token_type":"Bearer"})";
const QByteArray profileOk = R"({"id":42,"customerName":"Dewi","customerEmail":"dewi@x.co"})";

} // namespace

// Start-up, login and token refresh of the root, driven on the test platform.
class TestMain : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    // Built on the platform inside t, so it must be destroyed before t. Declaring it second gives
    // that order even without cleanup.
    std::unique_ptr<Main> main;

    // Has to run before startUp, because the number is read from this file during start-up. The
    // file is closed, and its bytes flushed, when the helper returns.
    void writeSession(const QByteArray& bytes)
    {
        QFile file(t->storage.path(QStringLiteral("mobile20")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The default size equals the 480 by 800 design, so pixels and design units are the same
    // unless a test passes another display.
    void startUp(double width = 480, double height = 800)
    {
        main = std::make_unique<Main>(t->platform);
        main->start(width, height);
    }
    // Start-up with a stored number, up to the token request.
    void startUpToToken()
    {
        writeSession("0812345");
        startUp();
        // The whole splash delay; the token request goes out on its last millisecond and then
        // waits for respond.
        t->clock.advance(1000);
        QCOMPARE(t->tokenHttp.count(), 1);
    }
    mobile::popup::ConfirmationDialog* dialog() { return main->mainPopup()->confirmationDialog(); }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        // Must come before a Main is started, as start-up with a stored number already opens
        // connections to this address.
        net::Connect::attach({QStringLiteral("https://api.test.example"), "123456789",
                              "abcdefghij0123456789", "620000000001", {}, {}},
                             t->http, t->tokenHttp);
    }
    void cleanup()
    {
        // The reverse of init: the root goes while the connection and the platform it uses still
        // exist, and the HTTP objects go after net::Connect has let go of them.
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    // The expected number also picks the branch: an empty one means that no login follows. A
    // missing file and an empty one have to behave alike.
    void sessionFileDecidesWhatFollowsTheSplash_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("no file") << false << QByteArray() << "";
        QTest::newRow("empty file") << true << QByteArray() << "";
        QTest::newRow("a number") << true << QByteArray("08123456789") << "08123456789";
        // The number is not trimmed. In the token request the blank becomes %20, giving
        // "phone=0812%20&".
        QTest::newRow("blank kept") << true << QByteArray("0812 ") << "0812 ";
        // The two bytes C2 A0 are one no-break space in UTF-8, so reading them one by one would
        // give a wrong character. The literal is split because a hex escape takes in every hex
        // digit after it, and "812" would become part of the second one.
        QTest::newRow("utf-8") << true << QByteArray("+62\xc2\xa0" "812") << QString::fromUtf8("+62\xc2\xa0" "812");
    }

    void sessionFileDecidesWhatFollowsTheSplash()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, content);
        QFETCH(QString, mobile);
        if (exists)
            writeSession(content);
        startUp();
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(main->mobile(), mobile);
        // Mail is set up once during start-up, whether or not a number is stored.
        QCOMPARE(t->device.mailInitCount, 1);
        // A login follows only when a number is stored: only then are the
        // connections opened ahead of it, and nothing is sent yet.
        const QList<QUrl> opened = mobile.isEmpty()
            ? QList<QUrl>() : QList<QUrl>{QUrl(QStringLiteral("https://api.test.example"))};
        QCOMPARE(t->tokenHttp.preconnected(), opened);
        QCOMPARE(t->http.preconnected(), opened);
        QCOMPARE(t->tokenHttp.count() + t->http.count(), 0);

        // Stops one millisecond short of the splash delay, then completes it, which pins the delay
        // at exactly 1000.
        t->clock.advance(999);
        QCOMPARE(t->tokenHttp.count(), 0);
        t->clock.advance(1);
        if (mobile.isEmpty()) {
            QCOMPARE(main->label(), QStringLiteral("licenseAgreement"));
            QCOMPARE(t->tokenHttp.count() + t->http.count(), 0);
        } else {
            QCOMPARE(main->label(), QStringLiteral("splashScreen"));
            QCOMPARE(t->tokenHttp.count(), 1);
            // The trailing ampersand proves that the number ends there and that another field
            // follows.
            QVERIFY(t->tokenHttp.last().body.startsWith(
                "phone=" + QUrl::toPercentEncoding(mobile) + "&"));
            QVERIFY(!main->mainPopup()->isVisible()); // no loader over the splash
        }
    }

    void theMenuIsBuiltAheadOnlyWhenALoginFollows_data()
    {
        QTest::addColumn<QByteArray>("session");
        QTest::addColumn<bool>("ahead");
        QTest::newRow("a number") << QByteArray("0812345") << true;
        QTest::newRow("nobody signed in") << QByteArray() << false;
    }

    void theMenuIsBuiltAheadOnlyWhenALoginFollows()
    {
        QFETCH(QByteArray, session);
        QFETCH(bool, ahead);
        // For the second row this writes an empty file, which counts as nobody signed in.
        writeSession(session);
        startUp();
        QVERIFY(!main->menu()); // nothing before the first frame
        // The menu is built in answer to this call, so that work does not hold up the first frame.
        // The splash stays on screen meanwhile.
        main->setFirstFrameDrawn();
        QCOMPARE(main->firstFrameDrawn(), true);
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(main->menu() != nullptr, ahead);
        // Building the menu early must not send a request; the token request still waits for the
        // splash to end.
        QCOMPARE(t->tokenHttp.count() + t->http.count(), 0);
        if (!ahead)
            return;

        // The shown menu is a new one that reads the session as it is then.
        QPointer<movieclips::MainMenu> built = main->menu();
        // The name is set after the early menu was built. A greeting with "Dewi" therefore shows
        // that the displayed menu read it later.
        main->setUserName(QStringLiteral("Dewi"));
        main->show(QStringLiteral("mainMenu"));
        QVERIFY(main->menu() != built);
        QCOMPARE(main->menu(), main->screen());
        QCOMPARE(main->menu()->textWelcome(), QStringLiteral("Welcome, Dewi"));
        // No event loop is running here, so deletions put off with deleteLater happen when they
        // are sent by hand. After that the QPointer must read null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!built);
        main->show(QStringLiteral("main"));
        // Leaving the menu clears the pointer, so callers of menu() have to expect null on other
        // screens.
        QVERIFY(!main->menu());
    }

    // A read failure is treated like a missing file: the number stays empty and the agreement
    // follows.
    void unreadableSessionFileStillReachesTheSplash()
    {
        // A directory where the file should be cannot be read as a file.
        QVERIFY(QDir(t->storage.dir()).mkdir(QStringLiteral("mobile20")));
        startUp();
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(main->mobile(), QString());
        t->clock.advance(1000);
        QCOMPARE(main->label(), QStringLiteral("licenseAgreement"));
    }

    void displayMetrics()
    {
        startUp(1080, 1920);
        // The width sets the scale here: 1080 / 480 = 2.25, while the height would give 1920 / 800
        // = 2.4.
        QCOMPARE(main->screenScale(), 2.25);
        QCOMPARE(main->mainPopup()->screenScale(), 2.25);
        QCOMPARE(main->mainPopup()->screenWidth(), 1080.0);
    }

    void splashFillsTheDisplayAndCentresTheLogo()
    {
        startUp(960, 1600);
        auto* splash = qobject_cast<movieclips::MainSplashScreen*>(main->screen());
        QVERIFY(splash);
        QCOMPARE(splash->bgWidth(), 960.0);
        QCOMPARE(splash->bgHeight(), 1600.0);
        QCOMPARE(splash->logoScale(), 2.0);
        // The centre is in display pixels, half of 960 by 1600, and not in design units.
        QCOMPARE(QPointF(splash->logoCenterX(), splash->logoCenterY()), QPointF(480, 800));
    }

    // At 1200 ms the first timer would have fired, yet the splash stays, because the second
    // showing began at 600. Its own 1000 ms end at 1600.
    void splashDelayCountsFromEachAppearance()
    {
        startUp();
        t->clock.advance(600);
        main->show(QStringLiteral("splashScreen")); // shown again, as after re-registration
        t->clock.advance(600);
        QCOMPARE(main->label(), QStringLiteral("splashScreen")); // the first timer died with it
        t->clock.advance(400);
        QCOMPARE(main->label(), QStringLiteral("licenseAgreement"));
    }

    // The press is at 300, and a distance under 25 is still a click: 324 and 276 pass, 325 and 275
    // do not.
    void isClickedComparesWithTheLastPress_data()
    {
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("324") << 324.0 << true;
        QTest::newRow("325") << 325.0 << false;
        QTest::newRow("275") << 275.0 << false;
        QTest::newRow("276") << 276.0 << true;
    }

    void isClickedComparesWithTheLastPress()
    {
        QFETCH(double, y);
        QFETCH(bool, clicked);
        startUp();
        main->stage()->press(QPointF(10, 300));
        main->stage()->move(QPointF(10, y));
        QCOMPARE(main->isClicked(), clicked);
    }

    void loginStoresTheTokenAndLoadsTheProfile()
    {
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        QCOMPARE(net::Connect::accessToken(), QStringLiteral("tok-777"));
        // The loader appears once the token has arrived and the profile is being fetched; during
        // the token request the splash is left uncovered.
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        QCOMPARE(t->http.last().url.path(), QStringLiteral("/mobile/customer/detail"));
        // The new token is used at once, in the first header of the profile request.
        QCOMPARE(t->http.last().headers[0].second, QByteArray("Bearer tok-777"));
    }

    // A reply with status 200 still fails when it holds no token. The server's own message is
    // shown if the body can be read, otherwise a general text; status 0 stands for no connection.
    // Titles and texts are compared letter by letter, so new wording in the application has to be
    // entered here as well.
    void failedLoginLeavesTheSplashUnderADialog_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << 200 << QByteArray(R"({"errorMessage":"Unknown client"})")
                                 << "Vantora error(200)" << "Unknown client";
        QTest::newRow("unreadable") << 200 << QByteArray("bad \"body\"") << "Vantora error(200)"
                                    << "Sorry our system has experienced an internal error, we will fix it as soon possible.";
        QTest::newRow("no connection") << 0 << QByteArray() << "Connetion lost"
                                       << "Please make sure you have an internet connection and try again.";
        QTest::newRow("401 without refresh") << 401 << QByteArray(R"({"message":"Bad credentials"})")
                                             << "Vantora error(401)" << "Bad credentials";
    }

    void failedLoginLeavesTheSplashUnderADialog()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        startUpToToken();
        t->tokenHttp.respond(status, body);
        QCOMPARE(dialog()->header(), title);
        QCOMPARE(dialog()->message(), text);
        // Closing the dialog must neither change the screen nor send the request again.
        dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(t->tokenHttp.count(), 1); // not retried, no refresh
        QCOMPARE(t->http.count(), 0);
        t->clock.advance(5000);
        // Five more seconds bring no late retry: the one request is still the first token request.
        QCOMPARE(t->tokenHttp.count() + t->http.count(), 1);
    }

    void refreshAfterAnExpiredSessionGetsANewToken()
    {
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        // The loader is put up by hand, as a screen waiting for its own request would have it. The
        // refresh leaves it alone while it runs and clears it when the new token arrives.
        main->mainPopup()->showLoader();
        main->refreshToken();
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loader"));
        QCOMPARE(t->tokenHttp.count(), 2);
        t->tokenHttp.respond(200, R"({"access_token":"fresh","token_type":"Bearer"})");
        QCOMPARE(net::Connect::accessToken(), QStringLiteral("fresh"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
    }

    // A 401 to the refresh itself ends in a dialog. Answering it with another refresh could go
    // round for ever, so the count stays at two: the login and one refresh.
    void refusedRefreshDoesNotStartAnother()
    {
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        main->refreshToken();
        t->tokenHttp.respond(401, R"({"message":"expired"})");
        QCOMPARE(dialog()->header(), QStringLiteral("Vantora error(401)"));
        dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(t->tokenHttp.count(), 2);
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
    }

    // Status 500 on the profile is taken as a number the server does not know. It leads to the
    // agreement without a dialog, unlike the failures in profileFailures.
    void profileForAnUnknownNumberLeadsToTheAgreement()
    {
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        t->http.respond(500, R"({"message":"not found"})");
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(main->label(), QStringLiteral("licenseAgreement"));
    }

    void profileFillsTheSessionAndAsksForBanners()
    {
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        t->http.respond(200, profileOk);
        // The id arrives as a JSON number and is kept as text, so 42 becomes "42".
        QCOMPARE(main->userId, QStringLiteral("42"));
        QCOMPARE(main->userName(), QStringLiteral("Dewi"));
        QCOMPARE(main->email, QStringLiteral("dewi@x.co"));
        // The same loader stays up, since the banners are still to come.
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        QCOMPARE(t->http.last().url.path(), QStringLiteral("/mobile/apps/banner"));
    }

    // The login succeeds in these rows and the profile request fails. Even a 401 just shows its
    // message here.
    void profileFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("refusal under the error title")
            << 200 << QByteArray(R"({"errorMessage":"Blocked"})") << "Vantora error(200)" << "Blocked";
        QTest::newRow("no readable reply")
            << 200 << QByteArray("line\nbreak") << "Vantora error(200)"
            << "Sorry our system has experienced an internal error, we will fix it as soon possible.";
        QTest::newRow("401 only closes") << 401 << QByteArray(R"({"message":"expired"})")
                                         << "Vantora error(401)" << "expired";
    }

    void profileFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        startUpToToken();
        t->tokenHttp.respond(200, tokenOk);
        t->http.respond(status, body);
        QCOMPARE(dialog()->header(), title);
        QCOMPARE(dialog()->message(), text);
        dialog()->tap(QStringLiteral("okBtn"));
        // Still the login's own request, so the 401 row has not started a token refresh.
        QCOMPARE(t->tokenHttp.count(), 1);
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
    }
};

QTEST_MAIN(TestMain)
#include "tst_main.moc"
