#pragma once

#include "net/Reply.h"

#include <QString>

#include <functional>

namespace mobile::popup {

class MainPopup;

// The rules by which every reply becomes an outcome: success, refusal by
// the server, lost connection, expired session or server error. A handler
// starts from `standard()` and names only where it departs from it.
class Outcome
{
public:
    using Test = std::function<bool(const net::Reply&)>;
    using Action = std::function<void(const net::Reply&)>;

    static Outcome standard();

    // A 401 is an ordinary server error whose OK only closes the dialog.
    Outcome& withoutRefresh();
    // "Connection lost" spelled right, as a few screens have it.
    Outcome& connectionLostSpelledRight();
    // A refusal is shown under the error title for 200 instead of no header.
    Outcome& refusalUnderErrorTitle();
    // Status "500" handled before any other rule.
    Outcome& on500(std::function<void()> action);
    Outcome& successWhen(Test test);
    // The reply field that holds the refusal text (`errorMessage` unless
    // changed); only a missing one is replaced by the generic text.
    Outcome& refusalField(const QString& key);
    // The refusal runs `action` instead of showing a dialog.
    Outcome& onRefusal(Action action);
    // A 200 without any reply goes to the success test instead of counting
    // as a server error.
    Outcome& acceptsNoReply();

    // Applies the rules: runs `success` or shows the outcome's dialog.
    void apply(MainPopup& popup, const net::Reply& reply, const QString& status,
               const Action& success) const;

    // 200 without any reply counts as success too, as if it were empty.
    Outcome& every200Succeeds();

    static bool noErrorMessage(const net::Reply& reply);
    static QString errorMessageText(const net::Reply& reply);
    // Success tests of operations that depart from noErrorMessage.
    // The promo check also passes with `errorMessage` "Success".
    static bool noErrorMessageOrSuccess(const net::Reply& reply);
    // Reschedule and refund: `errorCode` 0; the refusal text stays `errorMessage`.
    static bool errorCodeZero(const net::Reply& reply);
    // The departure-time list is refused with `errors`.
    static bool noErrors(const net::Reply& reply);
    // Any reply that arrived; a 200 without one is still a server error.
    static bool anyReply(const net::Reply& reply);

private:
    Outcome() = default;
    void refuse(MainPopup& popup, const net::Reply& reply) const;
    void serverError(MainPopup& popup, const net::Reply& reply, const QString& status,
                     bool refresh) const;

    Test m_success = noErrorMessage;
    QString m_refusalField = QStringLiteral("errorMessage");
    Action m_onRefusal;
    std::function<void()> m_on500;
    bool m_refresh = true;
    bool m_refusalUnderErrorTitle = false;
    bool m_acceptsNoReply = false;
    QString m_connectionLostTitle;
};

} // namespace mobile::popup
