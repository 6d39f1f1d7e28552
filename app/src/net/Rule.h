#pragma once

#include "net/Reply.h"
#include "net/ReplyTest.h"

#include <QString>

#include <optional>

namespace net {

// How one call's reply becomes an outcome. Deciding is pure: what the
// customer then sees is the popup layer's business.
class Rule
{
public:
    enum class Verdict {
        Success,
        // Status 200 that the success test turned down.
        Refused,
        // The server refused the profile with "access forbidden.".
        AccessForbidden,
        ConnectionLost,
        // A 401 whose OK renews the token.
        SessionExpired,
        ServerError,
        // The server knows no customer by the number.
        UnknownNumber,
    };

    using Test = bool (*)(const Reply&);
    using Text = std::optional<QString> (*)(const Reply&);
    using Decision = Verdict (*)(const Reply&, const QString& status);

    // Success when a 200 reply has no `errorMessage`, which is then the
    // refusal's text; a 401 renews the token.
    Rule() = default;

    Verdict decide(const Reply& reply, const QString& status) const;

    Test success = ReplyTest::noErrorMessage;
    Text refusalText = ReplyTest::errorMessage;
    // A 200 without any reply goes to the success test instead of counting
    // as a server error.
    bool acceptsNoReply = false;
    bool refreshesToken = true;
    // "Connection lost" spelled right, as a few screens have it.
    bool connectionLostSpelledRight = false;
    // A refusal is shown under the error title for 200 instead of no header.
    bool refusalUnderErrorTitle = false;
    // A refusal shows nothing; the caller's refusal path runs instead.
    bool quietRefusal = false;
    // Status "500" means the number is unknown, before any other rule.
    bool unknownNumberOn500 = false;
    // Calls whose every outcome is their own replace the whole decision.
    Decision own = nullptr;
};

} // namespace net
