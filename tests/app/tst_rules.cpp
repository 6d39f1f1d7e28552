/*
 * Checks the table of rules that turns a server's reply into a verdict, one data row for each
 * case. A row's status and body first pass through ReplyNormaliser, as a completion or a failure.
 * The rule looked up for the call then decides on the normalised reply and the status, and for a
 * refusal it also supplies the text. The rows start with the shared default rules and go on to
 * single calls, many of which differ from a default in how they take a 401 or a missing reply.
 */
#include "net/ReplyNormaliser.h"
#include "net/Rules.h"

#include <QtTest>

using net::Rule;
using net::Rules;
using Verdict = Rule::Verdict;

// QTest columns and QFETCH carry their values as meta types, so both enums have to be declared
// before a row can hold them.
Q_DECLARE_METATYPE(net::Rules::Call)
Q_DECLARE_METATYPE(net::Rule::Verdict)

namespace {

// Picks the normaliser by status alone: 200 to 299 go through completion, the rest through
// failure. Status 0, used below for a lost connection, therefore counts as a failure.
net::Reply replyOf(int status, const QByteArray& body)
{
    return status >= 200 && status <= 299 ? net::ReplyNormaliser::completion(body)
                                          : net::ReplyNormaliser::failure(body);
}

// Stands for a refusal whose reply lacks the text.
const QString NO_TEXT = QStringLiteral("(no text)");

} // namespace

// Every rule of the table: which outcome each reply comes to, and what a
// refusal says. Nothing here is shown; the dialogs are tested on Outcome.
class TestRules : public QObject
{
    Q_OBJECT
private slots:
    void decideEachReply_data()
    {
        QTest::addColumn<Rules::Call>("call");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Verdict>("verdict");
        // The refusal's text, for Refused only.
        QTest::addColumn<QString>("text");

        // Keeps the values in the order of the columns above, which QTest requires. The text may
        // be left out because it is compared for Refused only.
        const auto row = [](const char* name, Rules::Call call, int status, const QByteArray& body,
                            Verdict verdict, const QString& text = {}) {
            QTest::newRow(name) << call << status << body << verdict << text;
        };
        const Verdict ok = Verdict::Success;
        const Verdict refused = Verdict::Refused;
        const Verdict error = Verdict::ServerError;
        // A body that the default rule does not accept as a reply, even with status 200. Plain
        // text such as OK does count as one, so the rows for a missing reply use this instead.
        const QByteArray noReply = "a \"b\"";

        row("default: no errorMessage", Rules::Default, 200, R"({"bookingStatus":[]})", ok);
        row("default: null errorMessage", Rules::Default, 200, R"({"errorMessage":null})", ok);
        row("default: refusal", Rules::Default, 200, R"({"errorMessage":"Seat taken"})", refused,
            "Seat taken");
        // Presence decides, not length: null is no refusal, but an empty string is, and its empty
        // text must come back as it is rather than as a missing one.
        row("default: empty refusal text is kept", Rules::Default, 200, R"({"errorMessage":""})",
            refused, "");
        row("default: a list of methods", Rules::Default, 200, R"([{"id":2,"paymentMethod":"VA"}])",
            ok);
        row("default: plain text counts as success", Rules::Default, 200, "OK", ok);
        row("default: 200 without reply is a server error", Rules::Default, 200, noReply, error);
        // JSON that is a bare string comes to the same verdict as no reply, whereas the list two
        // rows up is a success.
        row("default: 200 with a bare string has no reply", Rules::Default, 200, R"("done")",
            error);
        // Status 0 has a verdict of its own, apart from the server errors for 404, 500 and 503.
        row("default: connection lost", Rules::Default, 0, {}, Verdict::ConnectionLost);
        row("default: 401 renews the token", Rules::Default, 401, R"({"message":"expired"})",
            Verdict::SessionExpired);
        // The verdict for a 401 rests on the status, so an empty body must not turn it into a
        // server error.
        row("default: 401 without a body too", Rules::Default, 401, {}, Verdict::SessionExpired);
        row("default: 404", Rules::Default, 404, R"({"message":"Not here"})", error);
        row("default: 500 is a server error", Rules::Default, 500, {}, error);
        row("default: 503 html", Rules::Default, 503, "<html>down</html>", error);

        row("promo: no errorMessage", Rules::PromoCheckDefault, 200, R"({"promoValid":"1"})", ok);
        // The text Success is no refusal here, and promoValid does not alter that: the value "0"
        // still passes.
        row("promo: Success", Rules::PromoCheckDefault, 200,
            R"({"errorMessage":"Success","promoValid":"0"})", ok);
        row("promo: other text refuses", Rules::PromoCheckDefault, 200,
            R"({"errorMessage":"Expired code"})", refused, "Expired code");
        row("promo: Success is matched exactly", Rules::PromoCheckDefault, 200,
            R"({"errorMessage":"SUCCESS"})", refused, "SUCCESS");

        // The code decides, not the message: with errorCode 0 the text Done is not taken for a
        // refusal. The next row shows that 0 may also arrive as a string.
        row("errorCode: number 0", Rules::ErrorCodeDefault, 200,
            R"({"errorCode":0,"errorMessage":"Done"})", ok);
        row("errorCode: text 0", Rules::ErrorCodeDefault, 200, R"({"errorCode":"0"})", ok);
        row("errorCode: refusal shows errorMessage", Rules::ErrorCodeDefault, 200,
            R"({"errorCode":"1","errorMessage":"Not refundable"})", refused, "Not refundable");
        row("errorCode: number refusal", Rules::ErrorCodeDefault, 200,
            R"({"errorCode":5,"errorMessage":"No"})", refused, "No");
        // The reverse of the default rule: here the field must be there and be zero, so a missing
        // or null errorCode refuses. Neither reply has an errorMessage, so the refusal has no
        // text.
        row("errorCode: missing refuses", Rules::ErrorCodeDefault, 200, R"({"refund":[]})", refused,
            NO_TEXT);
        row("errorCode: null refuses", Rules::ErrorCodeDefault, 200, R"({"errorCode":null})",
            refused, NO_TEXT);

        row("errors: absent", Rules::DepartureTimesDefault, 200, R"({"manifests":[]})", ok);
        row("errors: null", Rules::DepartureTimesDefault, 200, R"({"errors":null,"manifests":[]})",
            ok);
        row("errors: present refuses with its first text", Rules::DepartureTimesDefault, 200,
            R"({"errors":["No departures"]})", refused, "No departures");
        // The text is searched for inside objects and lists, and empty strings are passed over: of
        // "" and "Bad date" the second is shown.
        row("errors: nested text", Rules::DepartureTimesDefault, 200,
            R"({"errors":{"date":["","Bad date"]}})", refused, "Bad date");
        // An empty list is still present, unlike null, so it refuses although it holds nothing to
        // show.
        row("errors: without any text", Rules::DepartureTimesDefault, 200, R"({"errors":[]})",
            refused, NO_TEXT);
        row("errors: errorMessage alone is not read", Rules::DepartureTimesDefault, 200,
            R"({"errorMessage":"x"})", ok);

        row("locations: any object", Rules::LocationsDefault, 200, R"({"errorMessage":"x"})", ok);
        row("locations: no reply is a server error", Rules::LocationsDefault, 200, noReply, error);
        // The same missing reply that is a server error for locations, one row up, is a success
        // for seats.
        row("seats: no reply means no seat taken", Rules::SeatsDefault, 200, noReply, ok);
        row("seats: any object", Rules::SeatsDefault, 200, R"({"errorMessage":"x"})", ok);

        row("code request: statusCode number", Rules::CodeRequestDefault, 200,
            R"({"statusCode":1})", ok);
        row("code request: refusal shows statusMessage", Rules::CodeRequestDefault, 200,
            R"({"statusCode":"0","statusMessage":"Wait a minute"})", refused, "Wait a minute");
        // The errorMessage in the body is not used as a substitute, so a refusal without
        // statusMessage has no text.
        row("code request: refusal without its text", Rules::CodeRequestDefault, 200,
            R"({"statusCode":0,"errorMessage":"x"})", refused, NO_TEXT);
        row("code request: its own rule renews the token", Rules::CodeRequestDefault, 401, {},
            Verdict::SessionExpired);
        row("code check: status_code", Rules::CodeCheckDefault, 200, R"({"status_code":"1"})", ok);
        // The body carries both spellings; only the one with the underscore may be shown, so x
        // must not appear.
        row("code check: refusal shows status_message", Rules::CodeCheckDefault, 200,
            R"({"status_code":0,"status_message":"Wrong code","statusMessage":"x"})", refused,
            "Wrong code");

        row("login: granted", Rules::Login, 200, R"({"access_token":"a","token_type":"Bearer"})",
            ok);
        row("login: refused", Rules::Login, 200, R"({"errorMessage":"Unknown number"})", refused,
            "Unknown number");
        // A 401 at login is a plain server error. SessionExpired, the verdict of the default rule,
        // would ask for a token to be renewed before one has been granted.
        row("login: 401 renews nothing", Rules::Login, 401, R"({"message":"no"})", error);
        // Only the status separates this from a 401, two rows down: 500 means an unknown number,
        // 401 a server error.
        row("start-up profile: 500 is an unknown number", Rules::StartupProfile, 500,
            R"({"message":"x"})", Verdict::UnknownNumber);
        row("start-up profile: 401 renews nothing", Rules::StartupProfile, 401, {}, error);
        row("start-up profile: refused", Rules::StartupProfile, 200, R"({"errorMessage":"No"})",
            refused, "No");
        row("banners: no reply is a menu without banners", Rules::Banners, 200, noReply, ok);
        row("banners: refused", Rules::Banners, 200, R"({"errorMessage":"none"})", refused, "none");
        row("banners: 401 renews nothing", Rules::Banners, 401, {}, error);

        row("registration code request: 401 renews nothing", Rules::CodeRequest, 401,
            R"({"message":"Unauthorized"})", error);
        row("registration code request: sent", Rules::CodeRequest, 200, R"({"statusCode":"1"})",
            ok);
        // The statusMessage is present but empty, so the expected text is the empty string and not
        // NO_TEXT.
        row("registration code request: refused", Rules::CodeRequest, 200,
            R"({"statusCode":0,"statusMessage":""})", refused, "");
        row("registration code check: 401 renews nothing", Rules::CodeCheck, 401, {}, error);
        row("registration code check: valid", Rules::CodeCheck, 200, R"({"status_code":1})", ok);

        // No field of the body is looked at: neither an errorMessage nor, in the next row, a
        // missing reply stops a 200 from being a success.
        row("registration token: any 200", Rules::RegistrationToken, 200, R"({"errorMessage":"x"})",
            ok);
        row("registration token: 200 without reply", Rules::RegistrationToken, 200, noReply, ok);
        row("registration token: connection lost", Rules::RegistrationToken, 0, {},
            Verdict::ConnectionLost);
        // The HTTP failures tried here, 401 and 500, mean an unknown number, while a lost
        // connection keeps its own verdict.
        row("registration token: 401 is an unknown number", Rules::RegistrationToken, 401,
            R"({"message":"x"})", Verdict::UnknownNumber);
        row("registration token: 500 is an unknown number", Rules::RegistrationToken, 500, {},
            Verdict::UnknownNumber);

        row("registration profile: known customer", Rules::RegistrationProfile, 200,
            R"({"id":7,"customerName":"Ani"})", ok);
        // Here errorMessage only signals that something is wrong and message tells what. This
        // exact message has its own verdict, which has to come before the general refusal in the
        // next row.
        row("registration profile: access forbidden", Rules::RegistrationProfile, 200,
            R"({"errorMessage":"x","message":"access forbidden."})", Verdict::AccessForbidden);
        row("registration profile: refusal shows message", Rules::RegistrationProfile, 200,
            R"({"errorMessage":"x","message":"Blocked"})", refused, "Blocked");
        // With no message to show, the reply is not Refused but UnknownNumber, so this rule does
        // not end in a refusal without text as the errorCode rule does.
        row("registration profile: refusal without message", Rules::RegistrationProfile, 200,
            R"({"errorMessage":"x"})", Verdict::UnknownNumber);
        row("registration profile: 500", Rules::RegistrationProfile, 500, R"({"message":"x"})",
            Verdict::UnknownNumber);
        row("registration profile: connection lost", Rules::RegistrationProfile, 0, {},
            Verdict::ConnectionLost);
        // The status and the reply both count: a 404 with HTML means an unknown number, a 401 with
        // a JSON reply a server error, and so does a 200 without a reply.
        row("registration profile: other status without reply", Rules::RegistrationProfile, 404,
            "<html/>", Verdict::UnknownNumber);
        row("registration profile: 401 with a reply", Rules::RegistrationProfile, 401,
            R"({"message":"expired"})", error);
        row("registration profile: 200 without reply", Rules::RegistrationProfile, 200, noReply,
            error);
        row("registration: refused", Rules::Registration, 200, R"({"errorMessage":"Taken"})",
            refused, "Taken");
        row("registration: 401 renews nothing", Rules::Registration, 401, {}, error);

        row("city and route lists: refused", Rules::CityAndRouteLists, 200,
            R"({"errorMessage":"No city"})", refused, "No city");
        row("city and route lists: 401 renews the token", Rules::CityAndRouteLists, 401, {},
            Verdict::SessionExpired);
        row("booking locations: any reply", Rules::BookingLocations, 200, R"({"errorMessage":"x"})",
            ok);
        row("booking locations: no reply is a server error", Rules::BookingLocations, 200, noReply,
            error);
        // More lenient than the booking locations just above: a 200 without a reply is a server
        // error there and a success here.
        row("reschedule locations: every 200", Rules::RescheduleLocations, 200, noReply, ok);
        // errors may also be a plain string, which is then itself the refusal's text.
        row("departure times: refused by errors", Rules::DepartureTimes, 200,
            R"({"errors":"Closed"})", refused, "Closed");
        row("departure times: connection lost", Rules::DepartureTimes, 0, {},
            Verdict::ConnectionLost);
        row("reschedule request: done", Rules::RescheduleRequest, 200, R"({"errorCode":0})", ok);
        row("reschedule request: refused", Rules::RescheduleRequest, 200,
            R"({"errorCode":2,"errorMessage":"Too late"})", refused, "Too late");
        row("refund methods: refused without text", Rules::RefundMethods, 200, R"({"refund":[]})",
            refused, NO_TEXT);
        row("refund methods: listed", Rules::RefundMethods, 200, R"({"errorCode":"0","refund":[]})",
            ok);
    }

    // Runs once for each row. Comparing the verdict first matters, because QCOMPARE leaves the
    // function on a mismatch and the text is then not looked at.
    void decideEachReply()
    {
        QFETCH(Rules::Call, call);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Verdict, verdict);
        QFETCH(QString, text);

        const Rule rule = Rules::of(call);
        const net::Reply reply = replyOf(status, body);
        // decide takes the status as text, so 401 is passed as "401" and a lost connection as "0".
        QCOMPARE(rule.decide(reply, QString::number(status)), verdict);
        if (verdict == Verdict::Refused)
            QCOMPARE(rule.refusalText(reply).value_or(NO_TEXT), text);
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
