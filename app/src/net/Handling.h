#pragma once

#include "net/Reply.h"
#include "net/RequestChannel.h"
#include "net/Rules.h"

#include <concepts>
#include <functional>
#include <optional>

namespace net {

class OutcomeView;

// What a call does with its reply: its success path under its operation's
// own rule or a rule named from Rules, with a path for the outcomes that a
// few rules leave to their caller. A handler of two arguments takes the
// whole reply and status instead, for callers that only read the answer.
class Handling
{
public:
    using Success = std::function<void(const Reply&)>;

    template <typename F>
    requires std::invocable<F&, const Reply&> Handling(F success) : m_success(std::move(success)) {}
    template <typename F>
    requires std::invocable<F&, const Reply&, const QString&> Handling(F handler)
        : m_whole(std::move(handler))
    {
    }
    Handling(Rules::Call call, Success success)
        : m_rule(Rules::of(call)), m_success(std::move(success))
    {
    }

    // What a quiet refusal does instead of a dialog.
    Handling& onRefusal(Success action);
    // What a number the server does not know leads to.
    Handling& onUnknownNumber(std::function<void()> action);
    // Runs first, for every reply that is delivered at all.
    Handling& onAnswer(std::function<void()> action);

    // Decides by the named rule, or else by `fallback`, and runs the path of
    // the outcome; what is not success and has no path goes to `view`.
    void deliver(const Reply& reply, const QString& status, const Rule& fallback,
                 OutcomeView* view) const;

private:
    std::optional<Rule> m_rule;
    Success m_success;
    ReplyHandler m_whole;
    Success m_onRefusal;
    std::function<void()> m_onUnknownNumber;
    std::function<void()> m_onAnswer;
};

} // namespace net
