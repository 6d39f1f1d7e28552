/*
 * Checks how a server reply becomes what the customer sees. Each test builds a popup and an
 * Outcome on it, lets a net::Handling judge a reply by its rule, and then looks at which handler
 * ran and what the popup shows. The large table pairs rules with replies and expects success or a
 * dialog's title and text; the smaller tests cover the optional paths for unknown numbers,
 * refusals and answers. Nothing here waits: the checks follow deliver() directly, so the handlers
 * must have run by the time it returns.
 */
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/Handling.h"
#include "net/ReplyNormaliser.h"

#include <QtTest>

using mobile::popup::MainPopup;
using mobile::popup::Outcome;
using net::Rules;

// The call column below stores this enum in a QVariant, which needs the type declared at global
// scope before its first use.
Q_DECLARE_METATYPE(net::Rules::Call)

namespace {

// Title and text of a lost connection are judged apart: the title is spelled in two ways, this
// text is the same for both.
const QString connection =
    QStringLiteral("Please make sure you have an internet connection and try again.");
const QString generic = QStringLiteral(
    "Sorry our system has experienced an internal error, we will fix it as soon possible.");

// Sorts by status as the tests need it: 200 to 299 counts as a completed call, and the rest,
// including 0 for a lost connection, as a failed one.
net::Reply replyOf(int status, const QByteArray& body)
{
    return status >= 200 && status <= 299 ? net::ReplyNormaliser::completion(body)
                                          : net::ReplyNormaliser::failure(body);
}

} // namespace

// What the customer sees of each outcome: a call's handling decides by its
// rule, and Outcome shows the dialog of whatever is not success.
class TestOutcome : public QObject
{
    Q_OBJECT
private slots:
    void rulesTurnRepliesIntoOutcomes_data()
    {
        // Column types must match the rows exactly. A bare literal is stored as a QString, which
        // suits title and text, so each body is wrapped in QByteArray.
        QTest::addColumn<Rules::Call>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // "success", or the dialog's title and text
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("okRefreshes");

        // Stands in the title column as a marker and is never compared with a header; the test
        // returns before it gets that far.
        const QString ok = QStringLiteral("success");
        const QString error200 = QStringLiteral("Vantora error(200)");
        const QString error401 = QStringLiteral("Vantora error(401)");
        QTest::newRow("200 success")
            << Rules::Default << 200 << QByteArray(R"({"a":1})") << ok << "" << false;
        // Text that isn't JSON can still be a good reply. The row with the quoted word further
        // down shows that not every text is.
        QTest::newRow("200 plain text counts as success")
            << Rules::Default << 200 << QByteArray("OK") << ok << "" << false;
        // A refusal comes with status 200, so it is the errorMessage field that turns it down. The
        // empty title means that the dialog hides its header.
        QTest::newRow("200 refusal has no header")
            << Rules::Default << 200 << QByteArray(R"({"errorMessage":"Seat taken"})") << ""
            << "Seat taken" << false;
        // The call completed, but its body can't be used as a reply, so it is shown like an error
        // although the status is 200.
        QTest::newRow("200 no reply is a server error")
            << Rules::Default << 200 << QByteArray("a \"b\"") << error200 << generic << false;
        // Status 0 means that no answer came. The title is expected exactly as spelled here, and
        // other rules below expect the other spelling.
        QTest::newRow("0 connection lost")
            << Rules::Default << 0 << QByteArray() << "Connetion lost" << connection << false;
        // Under the default rule OK on a 401 must start a token refresh, with or without a message
        // from the server.
        QTest::newRow("401 with message refreshes")
            << Rules::Default << 401 << QByteArray(R"({"message":"Token expired"})") << error401
            << "Token expired" << true;
        QTest::newRow("401 without message refreshes")
            << Rules::Default << 401 << QByteArray() << error401 << generic << true;
        QTest::newRow("404 json message")
            << Rules::Default << 404 << QByteArray(R"({"message":"Not here"})")
            << "Vantora error(404)"
            << "Not here" << false;
        // A null message counts as missing, so the generic text takes its place and the word null
        // is not shown.
        QTest::newRow("404 null message")
            << Rules::Default << 404 << QByteArray(R"({"message":null})") << "Vantora error(404)"
            << generic << false;
        QTest::newRow("503 html") << Rules::Default << 503 << QByteArray("<html>down</html>")
                                  << "Vantora error(503)" << generic << false;

        // "Connection lost" spelled right
        for (const auto& [name, call] : {std::pair("departure times", Rules::DepartureTimes),
                                         std::pair("reschedule request", Rules::RescheduleRequest),
                                         std::pair("refund methods", Rules::RefundMethods)})
            QTest::addRow("0 spelled right: %s", name)
                << call << 0 << QByteArray() << "Connection lost" << connection << false;
        QTest::newRow("0 registration profile keeps the misspelling")
            << Rules::RegistrationProfile << 0 << QByteArray() << "Connetion lost" << connection
            << false;

        // A 401 whose OK only closes the dialog
        for (const auto& [name, call] :
             {std::pair("login", Rules::Login),
              std::pair("start-up profile", Rules::StartupProfile),
              std::pair("banners", Rules::Banners), std::pair("code request", Rules::CodeRequest),
              std::pair("code check", Rules::CodeCheck),
              std::pair("registration", Rules::Registration),
              std::pair("registration profile", Rules::RegistrationProfile)})
            QTest::addRow("401 without refresh: %s", name)
                << call << 401 << QByteArray(R"({"message":"Unauthorized"})") << error401
                << "Unauthorized" << false;

        // A refusal under the error title for 200
        for (const auto& [name, call] :
             {std::pair("login", Rules::Login),
              std::pair("start-up profile", Rules::StartupProfile),
              std::pair("city and route lists", Rules::CityAndRouteLists)})
            QTest::addRow("refusal under error title: %s", name)
                << call << 200 << QByteArray(R"({"errorMessage":"Unknown number"})") << error200
                << "Unknown number" << false;

        // This rule reads statusCode and takes both numbers and text: 1 passes here, while "0" and
        // 0 are refused in the next two rows.
        QTest::newRow("statusCode test passes on number")
            << Rules::CodeRequest << 200 << QByteArray(R"({"statusCode":1})") << ok << "" << false;
        QTest::newRow("statusCode test refuses with statusMessage")
            << Rules::CodeRequest << 200
            << QByteArray(R"({"statusCode":"0","statusMessage":"Wait a minute"})") << ""
            << "Wait a minute" << false;
        QTest::newRow("refusal without its text shows the generic text")
            << Rules::CodeRequest << 200 << QByteArray(R"({"statusCode":0})") << "" << generic
            << false;
        // The code check uses the same idea with other field names, so the two rules can't be
        // swapped.
        QTest::newRow("status_code refuses with status_message")
            << Rules::CodeCheck << 200
            << QByteArray(R"({"status_code":0,"status_message":"Wrong"})") << ""
            << "Wrong" << false;
        // The refusal text is the first entry of the errors list.
        QTest::newRow("departure times refused with their first error")
            << Rules::DepartureTimes << 200 << QByteArray(R"({"errors":["No departures"]})") << ""
            << "No departures" << false;
        // An errors list refuses by being there, even when empty. It has no first entry to show,
        // so the generic text is used.
        QTest::newRow("departure times refused without a text")
            << Rules::DepartureTimes << 200 << QByteArray(R"({"errors":[]})") << "" << generic
            << false;
        // Here errorCode decides: "3" refuses, whereas "0" passes under the same rule in
        // operationsOwnRuleUnlessOneIsNamed().
        QTest::newRow("refund refused without errorMessage")
            << Rules::ErrorCodeDefault << 200 << QByteArray(R"({"errorCode":"3"})") << "" << generic
            << false;
        // errorMessage only marks the refusal; the text is taken from message. For this one
        // message, full stop included, the dialog shows a fixed sentence instead, and the next row
        // shows another message passed on unchanged.
        QTest::newRow("access forbidden on the registration profile")
            << Rules::RegistrationProfile << 200
            << QByteArray(R"({"errorMessage":"x","message":"access forbidden."})") << ""
            << "Your Session Has Expired." << false;
        QTest::newRow("registration profile refused with its message")
            << Rules::RegistrationProfile << 200
            << QByteArray(R"({"errorMessage":"x","message":"Blocked"})") << ""
            << "Blocked" << false;
        // Without an onUnknownNumber() handler a 500 is an ordinary error.
        // unknownNumberLeadsWhereTheCallerSays() covers the same rule and status with one.
        QTest::newRow("an unknown number nobody leads from is a server error")
            << Rules::StartupProfile << 500 << QByteArray() << "Vantora error(500)" << generic
            << false;
    }

    void rulesTurnRepliesIntoOutcomes()
    {
        QFETCH(Rules::Call, call);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, okRefreshes);

        MainPopup popup;
        Outcome outcome(popup);
        int refreshes = 0;
        // Opens a loader as well as counting, so that the last check can tell whether closing the
        // dialog came before the refresh or wiped out what it opened.
        popup.setRefreshToken([&] {
            ++refreshes;
            popup.showLoader();
        });
        // The popup starts as it would during a call, so that a success which wrongly closed the
        // loader would be noticed.
        popup.showLoader();
        bool succeeded = false;
        const net::Handling handling(call, [&](const net::Reply&) { succeeded = true; });
        // The empty third argument means that the operation brings no rule of its own, and the
        // rule named above decides.
        handling.deliver(replyOf(status, body), QString::number(status), {}, &outcome);

        if (title == QLatin1String("success")) {
            QVERIFY(succeeded);
            QCOMPARE(popup.state(), QStringLiteral("loader")); // the handler closes it
            return;
        }
        QVERIFY(!succeeded);
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
        auto* dialog = popup.confirmationDialog();
        QCOMPARE(dialog->header(), title);
        // An empty title must hide the header and not leave a blank one.
        QCOMPARE(dialog->headerVisible(), !title.isEmpty());
        QCOMPARE(dialog->message(), text);

        dialog->tap(QStringLiteral("okBtn"));
        // OK refreshes once for the rows that say so and not at all for the others. The default
        // 401 row ends with 1 and "loader", the login 401 row with 0 and "blank".
        QCOMPARE(refreshes, okRefreshes ? 1 : 0);
        // The refresh opens its loader after the dialog closed the host.
        QCOMPARE(popup.state(), okRefreshes ? QStringLiteral("loader") : QStringLiteral("blank"));
    }

    void operationsOwnRuleUnlessOneIsNamed()
    {
        MainPopup popup;
        Outcome outcome(popup);
        // A reply on which the two rules disagree: errorCode "0" passes one of them, and the
        // errorMessage makes the other refuse. The result therefore shows which rule was used.
        const net::Reply refusal = replyOf(200, R"({"errorCode":"0","errorMessage":"Done"})");
        bool succeeded = false;
        // The operation's own rule judges `errorCode`...
        net::Handling([&](const net::Reply&) {
            succeeded = true;
        }).deliver(refusal, QStringLiteral("200"), Rules::of(Rules::ErrorCodeDefault), &outcome);
        QVERIFY(succeeded);
        // ...and a named rule takes its place.
        succeeded = false;
        // Same reply and same operation's rule as before. Only the rule named in the constructor
        // differs, and it must win.
        net::Handling(Rules::Default, [&](const net::Reply&) {
            succeeded = true;
        }).deliver(refusal, QStringLiteral("200"), Rules::of(Rules::ErrorCodeDefault), &outcome);
        QVERIFY(!succeeded);
        QCOMPARE(popup.confirmationDialog()->message(), QStringLiteral("Done"));
    }

    void unknownNumberLeadsWhereTheCallerSays()
    {
        MainPopup popup;
        Outcome outcome(popup);
        // A state that neither a dialog nor a closed popup would leave in place, so finding it
        // again at the end proves that the outcome didn't touch the popup.
        popup.showLoaderCar();
        bool unknownNumber = false;
        // QFAIL returns from the lambda only, but it marks the test as failed, so a success here
        // can't go unnoticed.
        net::Handling(Rules::StartupProfile, [](const net::Reply&) {
            QFAIL("no success");
        }).onUnknownNumber([&] {
              unknownNumber = true;
          }).deliver(net::Reply(), QStringLiteral("500"), {}, &outcome);
        QVERIFY(unknownNumber);
        QCOMPARE(popup.state(), QStringLiteral("loaderCar"));
    }

    void quietRefusalRunsTheRefusalPathInsteadOfADialog()
    {
        MainPopup popup;
        Outcome outcome(popup);
        popup.showLoaderCar();
        QString seen;
        // The banner rule is a quiet one: given a refusal handler, it hands over the reply and the
        // car loader stays up.
        net::Handling(Rules::Banners, [](const net::Reply&) { QFAIL("no success"); })
            .onRefusal([&](const net::Reply& r) { seen = r.text("errorMessage"); })
            .deliver(replyOf(200, R"({"errorMessage":"none"})"), QStringLiteral("200"), {},
                     &outcome);
        QCOMPARE(seen, QStringLiteral("none"));
        QCOMPARE(popup.state(), QStringLiteral("loaderCar"));
    }

    void refusalPathIsOnlyForQuietRules()
    {
        MainPopup popup;
        Outcome outcome(popup);
        bool refusalPath = false;
        // The same refusal as in the test before, under a rule that isn't quiet. The handler is
        // set but must be passed over in favour of the dialog.
        net::Handling(Rules::Default, [](const net::Reply&) {})
            .onRefusal([&](const net::Reply&) { refusalPath = true; })
            .deliver(replyOf(200, R"({"errorMessage":"none"})"), QStringLiteral("200"), {},
                     &outcome);
        QVERIFY(!refusalPath);
        QCOMPARE(popup.confirmationDialog()->message(), QStringLiteral("none"));
    }

    void answerPathRunsForEveryOutcome_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // One row for each kind of outcome, since onAnswer() must not depend on how the reply is
        // judged.
        QTest::newRow("success") << 200 << QByteArray("{}");
        QTest::newRow("refusal") << 200 << QByteArray(R"({"errorMessage":"x"})");
        QTest::newRow("lost") << 0 << QByteArray();
        QTest::newRow("error") << 500 << QByteArray();
    }

    void answerPathRunsForEveryOutcome()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        MainPopup popup;
        Outcome outcome(popup);
        int answers = 0;
        // The success handler is empty on purpose: only the count matters, and exactly one run is
        // expected, also where a dialog opens.
        net::Handling(Rules::Registration, [](const net::Reply&) {
        }).onAnswer([&] {
              ++answers;
          }).deliver(replyOf(status, body), QString::number(status), {}, &outcome);
        QCOMPARE(answers, 1);
    }

    void wholeReplyHandlerSeesEveryAnswerAndNoDialog()
    {
        MainPopup popup;
        Outcome outcome(popup);
        QString status;
        // A handler that also takes the status gets the reply unjudged. The 503 reaches it as it
        // is, where a handler for success alone would be skipped and a dialog shown.
        net::Handling([&](const net::Reply&, const QString& s) {
            status = s;
        }).deliver(net::Reply(), QStringLiteral("503"), {}, &outcome);
        QCOMPARE(status, QStringLiteral("503"));
        // The state of a popup in which nothing was opened.
        QCOMPARE(popup.state(), QStringLiteral("blank"));
    }
};

QTEST_MAIN(TestOutcome)
#include "tst_outcome.moc"
