/*
 * Turns a call's enumerator into the settings that later judge its reply. `of` starts from a plain
 * rule, or calls itself for the rule another case already describes, and small helpers change
 * single settings on a copy. Rules travel by value, so adjusting one case cannot leak into
 * another. The two registration steps install a decision function of their own, which works from
 * the status text and, for the profile, from the reply's fields.
 */
#include "net/Rules.h"

namespace net {

namespace {

using Verdict = Rule::Verdict;

// Compared whole and case-sensitively, full stop included, so a reply worded even slightly
// differently counts as an ordinary refusal.
const QString ACCESS_FORBIDDEN_MESSAGE = QStringLiteral("access forbidden.");

// A token refused for any reason means a number the server does not know.
Verdict registrationToken(const Reply&, const QString& status)
{
    if (status == QLatin1String("200"))
        return Verdict::Success;
    if (status == QLatin1String("0"))
        return Verdict::ConnectionLost;
    return Verdict::UnknownNumber;
}

// The order of the checks decides: "0" is tested before the missing reply, or a lost connection
// would pass for an unknown number. Without a reply, "404" gives UnknownNumber and "200" gives
// ServerError; with a reply, "404" gives ServerError.
Verdict registrationProfile(const Reply& reply, const QString& status)
{
    const QString message = QStringLiteral("message");
    if (status == QLatin1String("200") && reply.exists()) {
        if (ReplyTest::noErrorMessage(reply))
            return Verdict::Success;
        if (reply.text(message) == ACCESS_FORBIDDEN_MESSAGE)
            return Verdict::AccessForbidden;
        // A 200 that carries an `errorMessage` but no `message` has no refusal text to show and is
        // taken as an unknown number.
        return reply.has(message) ? Verdict::Refused : Verdict::UnknownNumber;
    }
    if (status == QLatin1String("500"))
        return Verdict::UnknownNumber;
    if (status == QLatin1String("0"))
        return Verdict::ConnectionLost;
    if (!reply.exists() && status != QLatin1String("200"))
        return Verdict::UnknownNumber;
    return Verdict::ServerError;
}

Rule withTest(Rule::Test test, Rule::Text refusal = ReplyTest::errorMessage)
{
    Rule rule;
    rule.success = test;
    rule.refusalText = refusal;
    return rule;
}

Rule withoutRefresh(Rule rule)
{
    rule.refreshesToken = false;
    return rule;
}

// Every 200 is success, even one without a reply.
Rule every200()
{
    // Both settings are needed: the test passes any reply, and `acceptsNoReply` lets a 200 without
    // one reach that test.
    Rule rule = withTest(ReplyTest::anyReply);
    rule.acceptsNoReply = true;
    return rule;
}

Rule spelledRight(Rule rule)
{
    rule.connectionLostSpelledRight = true;
    return rule;
}

} // namespace

Rule Rules::of(Call call)
{
    switch (call) {
    case Default:
        return {};
    case CodeRequestDefault:
        return withTest(ReplyTest::codeSent, ReplyTest::statusMessage);
    case CodeCheckDefault:
        return withTest(ReplyTest::codeValid, ReplyTest::status_message);
    case PromoCheckDefault:
        return withTest(ReplyTest::noErrorMessageOrSuccess);
    case ErrorCodeDefault:
        return withTest(ReplyTest::errorCodeZero);
    case DepartureTimesDefault:
        return withTest(ReplyTest::noErrors, ReplyTest::firstError);
    case LocationsDefault:
        return withTest(ReplyTest::anyReply);
    case SeatsDefault:
        return every200();

    case Login: {
        Rule rule = withoutRefresh({});
        rule.refusalUnderErrorTitle = true;
        return rule;
    }
    case StartupProfile: {
        // Inherits the error title and the missing token renewal from Login, so a change there
        // also changes this step.
        Rule rule = of(Login);
        rule.unknownNumberOn500 = true;
        return rule;
    }
    case Banners: {
        Rule rule = withoutRefresh({});
        rule.acceptsNoReply = true;
        rule.quietRefusal = true;
        return rule;
    }
    case CodeRequest:
        return withoutRefresh(of(CodeRequestDefault));
    case CodeCheck:
        return withoutRefresh(of(CodeCheckDefault));
    case RegistrationToken: {
        Rule rule = withoutRefresh({});
        rule.own = registrationToken;
        return rule;
    }
    case RegistrationProfile: {
        // The refusal text comes from `message`, the same field `registrationProfile` looks for
        // before it answers Refused.
        Rule rule = withoutRefresh(withTest(ReplyTest::noErrorMessage, ReplyTest::message));
        rule.own = registrationProfile;
        return rule;
    }
    case Registration:
        return withoutRefresh({});
    case CityAndRouteLists: {
        Rule rule;
        rule.refusalUnderErrorTitle = true;
        return rule;
    }
    case BookingLocations:
        return of(LocationsDefault);
    case RescheduleLocations:
        // Differs from BookingLocations, where a 200 without a reply remains a server error.
        return every200();
    case DepartureTimes:
        return spelledRight(of(DepartureTimesDefault));
    case RescheduleRequest:
        return spelledRight(of(ErrorCodeDefault));
    case RefundMethods:
        return spelledRight(of(ErrorCodeDefault));
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn about an enumerator left out.
    return {};
}

} // namespace net
