/*
 * Runs a complete start-up against a test platform while a message handler collects what is
 * printed, then searches that text. Silence is expected by default and after debug output is
 * switched off; with it on, the request path and the customer's details must show while
 * credentials and token must not. startUpOutput() does the run, and the tests differ in the
 * switches they set before calling it.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "net/Connect.h"
#include "platform/Log.h"

#include <QFile>
#include <QLoggingCategory>
#include <QtTest>

namespace {

QStringList captured;

// Keeps messages of every type, so a stray warning breaks the silence as well as debug output
// does. A handler is a plain function pointer, hence the file-level list.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    captured << message;
}

const QString customerName = QStringLiteral("Dewi Lestari");
const QString customerEmail = QStringLiteral("dewi.lestari@mail.test");
const QString customerPhone = QStringLiteral("081234567890");

} // namespace

// The debug output holds customer data, so it stays silent unless asked for
// (`--debug` or Qt's logging rules); credentials and tokens never show.
class TestDebugOutput : public QObject
{
    Q_OBJECT

    // Everything printed during a start-up up to the main menu.
    static QString startUpOutput()
    {
        testing::TestPlatform t;
        net::Connect::attach({QStringLiteral("https://api.test.example"),
                              "918273645",
                              "s3cr3tvalue0000zzzzz",
                              "629876543210",
                              {},
                              {}},
                             t.http, t.tokenHttp);
        // Written before Main exists, so that start() can find the phone number.
        QFile session(t.storage.path(QStringLiteral("mobile20")));
        if (session.open(QIODevice::WriteOnly))
            session.write(customerPhone.toUtf8());
        session.close();
        captured.clear();
        const auto previous = qInstallMessageHandler(capture);
        {
            // The inner block destroys Main while the handler is still installed, so what it
            // prints on the way out counts too.
            Main main(t.platform);
            main.start(480, 800);
            t.clock.advance(1000);
            // The replies come in the order of the start-up: token, customer detail, banners.
            t.tokenHttp.respond(200, R"({"access_token":"token-abc-123","token_type":"Bearer"})");
            t.http.respond(200,
                           QStringLiteral(R"({"id":7,"customerName":"%1","customerEmail":"%2"})")
                               .arg(customerName, customerEmail)
                               .toUtf8());
            t.http.respond(200, R"({"bannerUrl":[]})");
            // A start-up that broke off could look silent; this line makes silentByDefault() fail
            // as well.
            if (main.label() != QLatin1String("mainMenu"))
                captured << QStringLiteral("start-up did not reach the main menu");
        }
        // Put back before the tests check anything, so their own failures are printed normally.
        qInstallMessageHandler(previous);
        net::Connect::detach();
        return captured.join(QLatin1Char('\n'));
    }

private slots:
    void cleanup()
    {
        // Both switches hold for the whole process; this runs after each row, even a failed one,
        // so the next starts from the defaults.
        platform::Log::setDebugOutput(false);
        QLoggingCategory::setFilterRules({});
    }

    void silentByDefault()
    {
        const QString output = startUpOutput();
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }

    void debugShowsRequestsAndRepliesButNoSecret_data()
    {
        QTest::addColumn<bool>("byRules");
        QTest::newRow("--debug") << false;
        QTest::newRow("logging rules") << true;
    }

    void debugShowsRequestsAndRepliesButNoSecret()
    {
        QFETCH(bool, byRules);
        if (byRules)
            QLoggingCategory::setFilterRules(QStringLiteral("vantora.debug=true"));
        else
            platform::Log::setDebugOutput(true);
        const QString output = startUpOutput();
        QVERIFY2(!output.contains(QStringLiteral("did not reach")), qPrintable(output));
        for (const QString& shown : {QStringLiteral("/mobile/customer/detail"), customerName,
                                     customerEmail, customerPhone})
            QVERIFY2(output.contains(shown), qPrintable(shown + "\n" + output));
        // Three of these come from attach(), the fourth from the token reply.
        for (const QString& secret :
             {QStringLiteral("918273645"), QStringLiteral("s3cr3tvalue0000zzzzz"),
              QStringLiteral("629876543210"), QStringLiteral("token-abc-123")})
            QVERIFY2(!output.contains(secret), qPrintable(secret + "\n" + output));
    }

    void switchingOffSilencesAgain()
    {
        platform::Log::setDebugOutput(true);
        QVERIFY(platform::Log::isDebugOutputOn());
        platform::Log::setDebugOutput(false);
        QVERIFY(!platform::Log::isDebugOutputOn());
        const QString output = startUpOutput();
        QVERIFY2(output.isEmpty(), qPrintable(output));
    }
};

QTEST_MAIN(TestDebugOutput)
#include "tst_debugoutput.moc"
