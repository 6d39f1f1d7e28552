/*
 * Records the Qt log while the application starts, signs in and renews an expired session against
 * fake servers, then searches the record for secrets. The replies carry the tokens in several
 * places where a log could pick them up: the token reply itself, an error message and the body of
 * an ordinary answer.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "net/Connect.h"
#include "platform/Log.h"

#include <QFile>
#include <QtTest>

namespace {

// A message handler is a plain function and cannot carry state, so the messages are gathered in a
// global.
QStringList captured;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured << message;
}

} // namespace

// Debug output through a whole start-up and an expired-session refresh never
// holds a credential or a token.
class TestSecrets : public QObject
{
    Q_OBJECT
private slots:
    void logNeverShowsCredentialsOrTokens()
    {
        testing::TestPlatform t;
        const net::Setup setup{QStringLiteral("https://api.test.example"),
                               QStringLiteral("918273645"),
                               QStringLiteral("s3cr3tvalue0000zzzzz"),
                               QStringLiteral("629876543210"), {}, {}};
        net::Connect::attach(setup, t.http, t.tokenHttp);
        // The stored session has to be written and closed before Main starts, as the start-up
        // reads it on its way to the main menu.
        QFile session(t.storage.path(QStringLiteral("mobile20")));
        QVERIFY(session.open(QIODevice::WriteOnly));
        session.write("0812");
        session.close();

        // As `vantora --debug` prints it: masked even then.
        platform::Log::setDebugOutput(true);
        captured.clear();
        const auto previous = qInstallMessageHandler(capture);
        {
            Main main(t.platform);
            main.start(480, 800);
            t.clock.advance(1000);
            t.tokenHttp.respond(200, R"({"access_token":"first-token-abc","token_type":"Bearer"})");
            t.http.respond(200, R"({"id":1,"customerName":"Dewi","customerEmail":"d@x.co"})");
            t.http.respond(200, R"({"bannerUrl":[]})");
            QCOMPARE(main.label(), QStringLiteral("mainMenu"));
            // A screen's request meets an expired session; OK refreshes.
            net::Connect::imageView(QCoreApplication::instance(), [](const net::Reply&) {});
            t.http.respond(401, R"({"message":"Token first-token-abc expired"})");
            main.mainPopup()->confirmationDialog()->tap(QStringLiteral("okBtn"));
            // The first token request came from the start-up, the second from the OK.
            QCOMPARE(t.tokenHttp.count(), 2);
            t.tokenHttp.respond(200, R"({"access_token":"second-token-xyz","token_type":"Bearer"})");
            net::Connect::imageView(QCoreApplication::instance(),
                                    [](const net::Reply&, const QString&) {});
            t.http.respond(200, R"({"echo":"second-token-xyz"})");
        }
        qInstallMessageHandler(previous);
        net::Connect::detach();

        const QString log = captured.join(QLatin1Char('\n'));
        // An empty log would pass each search below. These two checks prove first that requests
        // were logged and tokens spoken of.
        QVERIFY2(log.contains(QStringLiteral("/mobile/customer/detail")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("token")));
        // The last two are names of fields and not values; even those may not appear.
        for (const QString& secret :
             {setup.clientId, setup.clientSecret, setup.servicePhoneNumber,
              QStringLiteral("first-token-abc"), QStringLiteral("second-token-xyz"),
              QStringLiteral("password"), QStringLiteral("client_secret")})
            QVERIFY2(!log.contains(secret), qPrintable(secret + "\n" + log));
    }
};

QTEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
