#pragma once

#include "net/Reply.h"

#include <QString>

#include <optional>

namespace net {

// Pure readings of a reply: whether it tells of success, and the text of a
// refusal. They never look at the status; the rules do.
class ReplyTest
{
public:
    // No `errorMessage`: most operations.
    static bool noErrorMessage(const Reply& reply);
    // The promo check also passes with `errorMessage` "Success".
    static bool noErrorMessageOrSuccess(const Reply& reply);
    // Reschedule and refund: `errorCode` 0.
    static bool errorCodeZero(const Reply& reply);
    // The departure-time list is refused with `errors`.
    static bool noErrors(const Reply& reply);
    // The code request: `statusCode` 1.
    static bool codeSent(const Reply& reply);
    // The code check: `status_code` 1.
    static bool codeValid(const Reply& reply);
    // Whatever arrived.
    static bool anyReply(const Reply& reply);

    // Refusal texts; none when the reply lacks it. A text the server sent is
    // kept as it is, even empty.
    static std::optional<QString> errorMessage(const Reply& reply);
    static std::optional<QString> statusMessage(const Reply& reply);
    static std::optional<QString> status_message(const Reply& reply);
    static std::optional<QString> message(const Reply& reply);
    // The first text found in `errors`, however deep; none when there is none.
    static std::optional<QString> firstError(const Reply& reply);

    // `errorMessage` as text, "" when absent: shown after a successful refund.
    static QString errorMessageText(const Reply& reply);
};

} // namespace net
