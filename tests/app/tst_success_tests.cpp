/*
 * Runs reply bodies through the success tests an Outcome can be given and checks whether the
 * operation succeeds or which dialog the popup shows. Each row names a success test, a raw body
 * and the expected result; outcomeFor() turns the name into an Outcome, and ReplyNormaliser turns
 * the body into what apply() takes. The status is 200 throughout, so the decision rests on the
 * body and the chosen test.
 */
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/ReplyNormaliser.h"

#include <QtTest>

using mobile::popup::MainPopup;
using mobile::popup::Outcome;

namespace {

// Expected in two cases: a refusal that has no errorMessage to show, and a body that yields no
// reply.
const QString generic = QStringLiteral(
    "Sorry our system has experienced an internal error, we will fix it as soon possible.");

// Names not listed here, "default" among them, get the standard test.
Outcome outcomeFor(const QString& test)
{
    if (test == QLatin1String("promo"))
        return Outcome::standard().successWhen(Outcome::noErrorMessageOrSuccess);
    if (test == QLatin1String("errorCode"))
        return Outcome::standard().successWhen(Outcome::errorCodeZero);
    if (test == QLatin1String("errors"))
        return Outcome::standard().successWhen(Outcome::noErrors);
    if (test == QLatin1String("anyReply"))
        return Outcome::standard().successWhen(Outcome::anyReply);
    if (test == QLatin1String("every200"))
        return Outcome::standard().every200Succeeds();
    return Outcome::standard();
}

} // namespace

// The success tests of the trip, booking, reschedule and refund operations,
// each applied to a status 200 reply.
class TestSuccessTests : public QObject
{
    Q_OBJECT
private slots:
    void decideEachReply_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QByteArray>("body");
        // "success", or the text of the refusal dialog, or "error" for rule 5
        QTest::addColumn<QString>("expected");

        const QString ok = QStringLiteral("success");
        const auto row = [](const char* name, const char* test, const QByteArray& body,
                            const QString& expected) {
            QTest::newRow(name) << QString::fromLatin1(test) << body << expected;
        };
        row("default: no errorMessage", "default", R"({"bookingStatus":[]})", ok);
        row("default: null errorMessage", "default", R"({"errorMessage":null})", ok);
        row("default: refusal", "default", R"({"errorMessage":"Seat taken"})", "Seat taken");
        // The body may be a list as well as an object; a list has no errorMessage and so succeeds.
        row("default: a list of methods", "default", R"([{"id":2,"paymentMethod":"VA"}])", ok);
        row("default: the list is refused", "default", R"({"errorMessage":"Closed"})", "Closed");

        row("promo: no errorMessage", "promo", R"({"promoValid":"1"})", ok);
        // The errorMessage alone decides: promoValid is "0" here and the reply still succeeds.
        row("promo: Success", "promo", R"({"errorMessage":"Success","promoValid":"0"})", ok);
        row("promo: other text refuses", "promo", R"({"errorMessage":"Expired code"})",
            "Expired code");
        row("promo: Success is matched exactly", "promo", R"({"errorMessage":"SUCCESS"})",
            "SUCCESS");

        row("errorCode: number 0", "errorCode", R"({"errorCode":0,"errorMessage":"Done"})", ok);
        // The code counts as zero both as the number 0 and as the text "0".
        row("errorCode: text 0", "errorCode", R"({"errorCode":"0"})", ok);
        row("errorCode: refusal shows errorMessage", "errorCode",
            R"({"errorCode":"1","errorMessage":"Not refundable"})", "Not refundable");
        row("errorCode: number refusal", "errorCode", R"({"errorCode":5,"errorMessage":"No"})",
            "No");
        // A missing or null errorCode is not taken as zero. The reply is refused, and with no
        // errorMessage to show the dialog falls back on the generic text.
        row("errorCode: missing refuses", "errorCode", R"({"refund":[]})", generic);
        row("errorCode: null refuses", "errorCode", R"({"errorCode":null})", generic);

        row("errors: absent", "errors", R"({"manifests":[]})", ok);
        row("errors: null", "errors", R"({"errors":null,"manifests":[]})", ok);
        // The entries of errors are not shown to the user: "No departures" is in the body, yet the
        // dialog has the generic text.
        row("errors: present refuses", "errors", R"({"errors":["No departures"]})", generic);
        row("errors: errorMessage alone is not read", "errors", R"({"errorMessage":"x"})", ok);

        row("anyReply: any object", "anyReply", R"({"errorMessage":"x"})", ok);
        // The body is not JSON, so there is no reply to judge. anyReply still needs one and ends
        // in the error dialog, while every200 accepts the status alone.
        row("anyReply: no reply is a server error", "anyReply", "a \"b\"", "error");

        row("every200: no reply", "every200", "a \"b\"", ok);
        row("every200: any object", "every200", R"({"errorMessage":"x"})", ok);
    }

    void decideEachReply()
    {
        QFETCH(QString, test);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);

        MainPopup popup;
        // The popup starts in its loader, so the dialog state checked below must have been set by
        // apply().
        popup.showLoader();
        bool succeeded = false;
        // The callback has to run before apply() returns, because succeeded is read straight
        // afterwards.
        outcomeFor(test).apply(popup, net::ReplyNormaliser::completion(body), QStringLiteral("200"),
                               [&](const net::Reply&) { succeeded = true; });

        // Checks both directions: the callback must run for "success" and must not run for a
        // refusal or an error.
        QCOMPARE(succeeded, expected == QLatin1String("success"));
        if (succeeded)
            return;
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
        const auto* dialog = popup.confirmationDialog();
        // The two dialogs differ in their header: an error names the status in its title, while a
        // refusal has an empty header and its own message. "success" and "error" are therefore
        // reserved words in the expected column.
        if (expected == QLatin1String("error")) {
            QCOMPARE(dialog->header(), QStringLiteral("Vantora error(200)"));
            QCOMPARE(dialog->message(), generic);
            return;
        }
        QCOMPARE(dialog->header(), QString());
        QCOMPARE(dialog->message(), expected);
    }
};

QTEST_MAIN(TestSuccessTests)
#include "tst_success_tests.moc"
