/*
 * Routes a delivered reply to one of the registered actions or to the outcome view. Each setter
 * stores its action in place of any earlier one and returns the object for chaining; deliver then
 * follows the path of the verdict.
 */
#include "net/Handling.h"

#include "net/OutcomeView.h"

namespace net {

Handling& Handling::onRefusal(Success action)
{
    m_onRefusal = std::move(action);
    return *this;
}

Handling& Handling::onUnknownNumber(std::function<void()> action)
{
    m_onUnknownNumber = std::move(action);
    return *this;
}

Handling& Handling::onAnswer(std::function<void()> action)
{
    m_onAnswer = std::move(action);
    return *this;
}

void Handling::deliver(const Reply& reply, const QString& status, const Rule& fallback,
                       OutcomeView* view) const
{
    if (m_onAnswer)
        m_onAnswer();
    // A whole-reply handler takes the place of rule and view alike, so it has to tell failures
    // apart itself.
    if (m_whole) {
        m_whole(reply, status);
        return;
    }
    const Rule& rule = m_rule ? *m_rule : fallback;
    const Rule::Verdict verdict = rule.decide(reply, status);
    switch (verdict) {
    case Rule::Verdict::Success:
        if (m_success)
            m_success(reply);
        return;
    case Rule::Verdict::Refused:
        // A quiet refusal ends here even when no action is registered; any other refusal breaks
        // out to the view below.
        if (rule.quietRefusal) {
            if (m_onRefusal)
                m_onRefusal(reply);
            return;
        }
        break;
    case Rule::Verdict::UnknownNumber:
        if (m_onUnknownNumber) {
            m_onUnknownNumber();
            return;
        }
        // Nobody leads anywhere from it: an ordinary server error.
        if (view)
            view->show(rule, Rule::Verdict::ServerError, reply, status);
        return;
    default:
        break;
    }
    if (view)
        view->show(rule, verdict, reply, status);
}

} // namespace net
