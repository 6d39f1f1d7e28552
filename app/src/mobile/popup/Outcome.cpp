#include "mobile/popup/Outcome.h"

#include "core/Message.h"
#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

using ::core::Message;

namespace {

// A text the server sent is shown as it is, even empty; only a missing one
// gives way to the generic text.
QString textOr500(const net::Reply& reply, const QString& key)
{
    return reply.has(key) ? reply.text(key) : Message::ERROR_HTTP_STATUS_500;
}

} // namespace

Outcome Outcome::standard()
{
    Outcome outcome;
    outcome.m_connectionLostTitle = Message::CONNECTION_LOST_TITLE;
    return outcome;
}

Outcome& Outcome::withoutRefresh()
{
    m_refresh = false;
    return *this;
}

Outcome& Outcome::connectionLostSpelledRight()
{
    m_connectionLostTitle = Message::CONNECTION_LOST_TITLE_SPELLED;
    return *this;
}

Outcome& Outcome::refusalUnderErrorTitle()
{
    m_refusalUnderErrorTitle = true;
    return *this;
}

Outcome& Outcome::on500(std::function<void()> action)
{
    m_on500 = std::move(action);
    return *this;
}

Outcome& Outcome::successWhen(Test test)
{
    m_success = std::move(test);
    return *this;
}

Outcome& Outcome::refusalField(const QString& key)
{
    m_refusalField = key;
    return *this;
}

Outcome& Outcome::onRefusal(Action action)
{
    m_onRefusal = std::move(action);
    return *this;
}

Outcome& Outcome::acceptsNoReply()
{
    m_acceptsNoReply = true;
    return *this;
}

bool Outcome::noErrorMessage(const net::Reply& reply)
{
    return !reply.has(QStringLiteral("errorMessage"));
}

QString Outcome::errorMessageText(const net::Reply& reply)
{
    return reply.text(QStringLiteral("errorMessage"));
}

Outcome& Outcome::every200Succeeds()
{
    m_acceptsNoReply = true;
    m_success = anyReply;
    return *this;
}

bool Outcome::noErrorMessageOrSuccess(const net::Reply& reply)
{
    return noErrorMessage(reply) || errorMessageText(reply) == QLatin1String("Success");
}

bool Outcome::errorCodeZero(const net::Reply& reply)
{
    return reply.equals(QStringLiteral("errorCode"), QStringLiteral("0"));
}

bool Outcome::noErrors(const net::Reply& reply)
{
    return !reply.has(QStringLiteral("errors"));
}

bool Outcome::anyReply(const net::Reply&)
{
    return true;
}

void Outcome::apply(MainPopup& popup, const net::Reply& reply, const QString& status,
                    const Action& success) const
{
    if (status == QLatin1String("500") && m_on500) {
        m_on500();
        return;
    }
    if (status == QLatin1String("200")) {
        if (!reply.exists() && !m_acceptsNoReply) {
            serverError(popup, reply, status, false);
            return;
        }
        if (m_success(reply)) {
            if (success)
                success(reply);
            return;
        }
        refuse(popup, reply);
        return;
    }
    if (status == QLatin1String("0")) {
        popup.showConfirmationDialog(m_connectionLostTitle, Message::INTERNET_CONNECTION_ERROR);
        return;
    }
    serverError(popup, reply, status, m_refresh && status == QLatin1String("401"));
}

void Outcome::refuse(MainPopup& popup, const net::Reply& reply) const
{
    if (m_onRefusal) {
        m_onRefusal(reply);
        return;
    }
    const QString text = textOr500(reply, m_refusalField);
    const QString header =
        m_refusalUnderErrorTitle ? Message::errorTitle(QStringLiteral("200")) : QString();
    popup.showConfirmationDialog(header, text);
}

void Outcome::serverError(MainPopup& popup, const net::Reply& reply, const QString& status,
                          bool refresh) const
{
    const QString text = textOr500(reply, QStringLiteral("message"));
    ConfirmationDialog::Callback ok;
    if (refresh)
        ok = [&popup] { popup.refreshToken(); };
    popup.showConfirmationDialog(Message::errorTitle(status), text, std::move(ok));
}

} // namespace mobile::popup
