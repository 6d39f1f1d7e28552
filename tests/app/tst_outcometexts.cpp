/*
 * Pins down where a dialog's text comes from when a reply is refused or fails, and which bodies
 * count as a reply at all. Table rows feed raw bodies through the normaliser and a net::Handling,
 * and the popup is then read for header and message. The fine line is between an empty text, which
 * is shown as it is, and a missing or null one, which the generic text replaces. The second table
 * is the counterpart: bodies that must reach the success handler.
 */
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/Handling.h"
#include "net/ReplyNormaliser.h"

#include <QtTest>

using mobile::popup::MainPopup;
using mobile::popup::Outcome;

namespace {

// Must match the shown sentence letter for letter, as the checks compare whole strings.
const QString generic = QStringLiteral(
    "Sorry our system has experienced an internal error, we will fix it as soon possible.");

} // namespace

// What the dialogs of the outcome rules say: the server's text as it came,
// even empty; the generic text only where the server sent none, and for a
// 200 that carries no reply at all.
class TestOutcomeTexts : public QObject
{
    Q_OBJECT
private slots:
    void dialogText_data()
    {
        // Serves only to pick the rule: empty takes the default one, anything else the code
        // request's. The name itself is not passed on.
        QTest::addColumn<QString>("refusalField");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        const QString noHeader;
        QTest::newRow("refusal empty")
            << "" << 200 << QByteArray(R"({"errorMessage":""})") << noHeader << "";
        // The single space must survive, so the text may not be trimmed on its way to the dialog.
        QTest::newRow("refusal blank")
            << "" << 200 << QByteArray(R"({"errorMessage":" "})") << noHeader << " ";
        QTest::newRow("own refusal field empty")
            << "statusMessage" << 200 << QByteArray(R"({"statusCode":0,"statusMessage":""})")
            << noHeader << "";
        // statusCode 0 still refuses, but there is no statusMessage to show. In the row above the
        // field is there and empty, and the dialog stays empty too.
        QTest::newRow("own refusal field missing")
            << "statusMessage" << 200 << QByteArray(R"({"statusCode":0})") << noHeader << generic;
        QTest::newRow("own refusal field null")
            << "statusMessage" << 200 << QByteArray(R"({"statusCode":0,"statusMessage":null})")
            << noHeader << generic;
        // The empty text is kept for failed calls as well, and the title alone tells the customer
        // what happened.
        QTest::newRow("404 message empty")
            << "" << 404 << QByteArray(R"({"message":""})") << "Vantora error(404)"
            << "";
        QTest::newRow("401 message empty")
            << "" << 401 << QByteArray(R"({"message":""})") << "Vantora error(401)"
            << "";
        QTest::newRow("500 message null")
            << "" << 500 << QByteArray(R"({"message":null})") << "Vantora error(500)" << generic;
        // Only message is looked at for a failed call; a text in another field such as error is
        // not shown.
        QTest::newRow("500 no message")
            << "" << 500 << QByteArray(R"({"error":"x"})") << "Vantora error(500)" << generic;
        // A 200 whose body is JSON but neither object nor list is no reply.
        QTest::newRow("200 null") << "" << 200 << QByteArray("null") << "Vantora error(200)"
                                  << generic;
        // Valid JSON, yet the call is reported as an error under its own status of 200.
        QTest::newRow("200 number")
            << "" << 200 << QByteArray("42") << "Vantora error(200)" << generic;
        QTest::newRow("200 string")
            << "" << 200 << QByteArray(R"("done")") << "Vantora error(200)" << generic;
        QTest::newRow("200 false")
            << "" << 200 << QByteArray("false") << "Vantora error(200)" << generic;
        QTest::newRow("404 null") << "" << 404 << QByteArray("null") << "Vantora error(404)"
                                  << generic;
    }

    void dialogText()
    {
        QFETCH(QString, refusalField);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);

        // The code request is the operation whose refusal is `statusMessage`.
        const net::Rules::Call call =
            refusalField.isEmpty() ? net::Rules::Default : net::Rules::CodeRequestDefault;
        // The rows use 200, 401, 404 and 500 only, so comparing with 200 is enough to tell a
        // completed call from a failed one.
        const net::Reply reply = status == 200 ? net::ReplyNormaliser::completion(body)
                                               : net::ReplyNormaliser::failure(body);
        MainPopup popup;
        Outcome outcome(popup);
        // Gives the 401 row a refresh to refer to. It may be empty, since OK is not tapped in this
        // test.
        popup.setRefreshToken([] {});
        bool succeeded = false;
        net::Handling(call, [&](const net::Reply&) {
            succeeded = true;
        }).deliver(reply, QString::number(status), {}, &outcome);

        QVERIFY(!succeeded);
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
        QCOMPARE(popup.confirmationDialog()->header(), title);
        QCOMPARE(popup.confirmationDialog()->message(), text);
    }

    // An empty object is still a reply, and so is plain text, although a bare JSON value such as
    // 42 or null is not.
    void objectsAndListsAreReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("object") << QByteArray(R"({"id":1})");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("list") << QByteArray(R"([{"id":1}])");
        QTest::newRow("plain text") << QByteArray("OK");
    }

    void objectsAndListsAreReplies()
    {
        QFETCH(QByteArray, body);
        MainPopup popup;
        Outcome outcome(popup);
        bool succeeded = false;
        // No rule is named here and none is passed to deliver(), so the body itself decides
        // whether the handler runs.
        net::Handling([&](const net::Reply&) {
            succeeded = true;
        }).deliver(net::ReplyNormaliser::completion(body), QStringLiteral("200"), {}, &outcome);
        QVERIFY(succeeded);
    }
};

QTEST_MAIN(TestOutcomeTexts)
#include "tst_outcometexts.moc"
