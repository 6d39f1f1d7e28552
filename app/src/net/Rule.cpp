/*
 * Turns a reply and its status text into a verdict, unless the rule's `own` function decides
 * alone.
 */
#include "net/Rule.h"

namespace net {

Rule::Verdict Rule::decide(const Reply& reply, const QString& status) const
{
    if (own)
        return own(reply, status);
    if (status == QLatin1String("500") && unknownNumberOn500)
        return Verdict::UnknownNumber;
    // From here only 200 can succeed: a 204, though normalised as completed, ends as ServerError.
    if (status == QLatin1String("200")) {
        if (!reply.exists() && !acceptsNoReply)
            return Verdict::ServerError;
        return success(reply) ? Verdict::Success : Verdict::Refused;
    }
    if (status == QLatin1String("0"))
        return Verdict::ConnectionLost;
    if (status == QLatin1String("401") && refreshesToken)
        return Verdict::SessionExpired;
    return Verdict::ServerError;
}

} // namespace net
