#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/ReplyNormaliser.h"

#include <QtTest>

using mobile::popup::MainPopup;
using mobile::popup::Outcome;

namespace {

const QString connection = QStringLiteral(
    "Please make sure you have an internet connection and try again.");
const QString generic = QStringLiteral(
    "Sorry our system has experienced an internal error, we will fix it as soon possible.");

net::Reply replyOf(int status, const QByteArray& body)
{
    return status >= 200 && status <= 299 ? net::ReplyNormaliser::completion(body)
                                          : net::ReplyNormaliser::failure(body);
}

} // namespace

class TestOutcome : public QObject
{
    Q_OBJECT
private slots:
    void rulesTurnRepliesIntoOutcomes_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // "success", or the dialog's title and text
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("okRefreshes");

        const QString ok = QStringLiteral("success");
        QTest::newRow("200 success") << "standard" << 200 << QByteArray(R"({"a":1})") << ok << "" << false;
        QTest::newRow("200 plain text counts as success")
            << "standard" << 200 << QByteArray("OK") << ok << "" << false;
        QTest::newRow("200 refusal has no header")
            << "standard" << 200 << QByteArray(R"({"errorMessage":"Seat taken"})") << "" << "Seat taken" << false;
        QTest::newRow("200 no reply is a server error")
            << "standard" << 200 << QByteArray("a \"b\"") << "Vantora error(200)" << generic << false;
        QTest::newRow("0 connection lost")
            << "standard" << 0 << QByteArray() << "Connetion lost" << connection << false;
        QTest::newRow("0 spelled right")
            << "spelled" << 0 << QByteArray() << "Connection lost" << connection << false;
        QTest::newRow("401 with message refreshes")
            << "standard" << 401 << QByteArray(R"({"message":"Token expired"})")
            << "Vantora error(401)" << "Token expired" << true;
        QTest::newRow("401 without message refreshes")
            << "standard" << 401 << QByteArray() << "Vantora error(401)" << generic << true;
        QTest::newRow("401 without refresh only closes")
            << "noRefresh" << 401 << QByteArray(R"({"message":"Unauthorized"})")
            << "Vantora error(401)" << "Unauthorized" << false;
        QTest::newRow("404 json message")
            << "standard" << 404 << QByteArray(R"({"message":"Not here"})")
            << "Vantora error(404)" << "Not here" << false;
        QTest::newRow("404 null message")
            << "standard" << 404 << QByteArray(R"({"message":null})")
            << "Vantora error(404)" << generic << false;
        QTest::newRow("503 html") << "standard" << 503 << QByteArray("<html>down</html>")
                                  << "Vantora error(503)" << generic << false;
        QTest::newRow("refusal under error title")
            << "errorTitle" << 200 << QByteArray(R"({"errorMessage":"Unknown number"})")
            << "Vantora error(200)" << "Unknown number" << false;
        QTest::newRow("statusCode test passes on number")
            << "statusCode" << 200 << QByteArray(R"({"statusCode":1})") << ok << "" << false;
        QTest::newRow("statusCode test refuses with statusMessage")
            << "statusCode" << 200 << QByteArray(R"({"statusCode":"0","statusMessage":"Wait a minute"})")
            << "" << "Wait a minute" << false;
        QTest::newRow("refusal without its text shows the generic text")
            << "statusCode" << 200 << QByteArray(R"({"statusCode":0})") << "" << generic << false;
    }

    void rulesTurnRepliesIntoOutcomes()
    {
        QFETCH(QString, variant);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, okRefreshes);

        Outcome outcome = Outcome::standard();
        if (variant == "spelled")
            outcome.connectionLostSpelledRight();
        else if (variant == "noRefresh")
            outcome.withoutRefresh();
        else if (variant == "errorTitle")
            outcome.refusalUnderErrorTitle();
        else if (variant == "statusCode")
            outcome.successWhen([](const net::Reply& r) { return r.equals("statusCode", "1"); })
                .refusalField("statusMessage");

        MainPopup popup;
        int refreshes = 0;
        popup.setRefreshToken([&] {
            ++refreshes;
            popup.showLoader();
        });
        popup.showLoader();
        bool succeeded = false;
        outcome.apply(popup, replyOf(status, body), QString::number(status),
                      [&](const net::Reply&) { succeeded = true; });

        if (title == QLatin1String("success")) {
            QVERIFY(succeeded);
            QCOMPARE(popup.state(), QStringLiteral("loader")); // the handler closes it
            return;
        }
        QVERIFY(!succeeded);
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
        auto* dialog = popup.confirmationDialog();
        QCOMPARE(dialog->header(), title);
        QCOMPARE(dialog->headerVisible(), !title.isEmpty());
        QCOMPARE(dialog->message(), text);

        dialog->tap(QStringLiteral("okBtn"));
        QCOMPARE(refreshes, okRefreshes ? 1 : 0);
        // The refresh opens its loader after the dialog closed the host.
        QCOMPARE(popup.state(), okRefreshes ? QStringLiteral("loader") : QStringLiteral("blank"));
    }

    void ownBranchFor500ComesFirst()
    {
        MainPopup popup;
        bool unknownNumber = false;
        Outcome::standard()
            .on500([&] { unknownNumber = true; })
            .apply(popup, net::Reply(), QStringLiteral("500"), {});
        QVERIFY(unknownNumber);
        QCOMPARE(popup.state(), QStringLiteral("blank"));
    }

    void refusalActionReplacesTheDialog()
    {
        MainPopup popup;
        popup.showLoaderCar();
        QString seen;
        Outcome::standard()
            .onRefusal([&](const net::Reply& r) { seen = r.text("errorMessage"); })
            .apply(popup, replyOf(200, R"({"errorMessage":"none"})"), QStringLiteral("200"), {});
        QCOMPARE(seen, QStringLiteral("none"));
        QCOMPARE(popup.state(), QStringLiteral("loaderCar"));
    }
};

QTEST_MAIN(TestOutcome)
#include "tst_outcome.moc"
