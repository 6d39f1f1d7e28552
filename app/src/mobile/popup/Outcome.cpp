/*
 * Maps the verdict on a server reply to the dialog the user sees, opening at most one per call.
 * Success and an unknown number open none. Expired sessions and server errors share one helper and
 * differ only in what OK runs.
 */
#include "mobile/popup/Outcome.h"

#include "core/Message.h"
#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

using ::core::Message;
using Verdict = net::Rule::Verdict;

void Outcome::show(const net::Rule& rule, Verdict verdict, const net::Reply& reply,
                   const QString& status)
{
    switch (verdict) {
    case Verdict::Success:
    case Verdict::UnknownNumber:
        // Their paths belong to the caller.
        return;
    case Verdict::Refused: {
        // A text the server sent is shown as it is, even empty; only a
        // missing one gives way to the generic text.
        const QString text =
            rule.refusalText(reply).value_or(Message::shown(Message::ERROR_HTTP_STATUS_500));
        // The title is built from a fixed 200, not from the status argument; without the rule's
        // flag the header is empty.
        const QString header =
            rule.refusalUnderErrorTitle ? Message::errorTitle(QStringLiteral("200")) : QString();
        m_popup.showConfirmationDialog(header, text);
        return;
    }
    case Verdict::AccessForbidden:
        m_popup.showConfirmationDialog(QString(), Message::shown(Message::ACCESS_FORBIDDEN));
        return;
    case Verdict::ConnectionLost:
        m_popup.showConfirmationDialog(Message::shown(rule.connectionLostSpelledRight
                                                          ? Message::CONNECTION_LOST_TITLE_SPELLED
                                                          : Message::CONNECTION_LOST_TITLE),
                                       Message::shown(Message::INTERNET_CONNECTION_ERROR));
        return;
    case Verdict::SessionExpired:
        serverError(reply, status, true);
        return;
    case Verdict::ServerError:
        serverError(reply, status, false);
        return;
    }
}

// The reply's own message wins over the generic text. Without refresh the dialog gets an empty
// callback.
void Outcome::serverError(const net::Reply& reply, const QString& status, bool refresh)
{
    const QString text =
        net::ReplyTest::message(reply).value_or(Message::shown(Message::ERROR_HTTP_STATUS_500));
    ConfirmationDialog::Callback ok;
    // Captures the host instead of this object, so the callback does not depend on how long the
    // Outcome lives.
    if (refresh)
        ok = [popup = &m_popup] { popup->refreshToken(); };
    m_popup.showConfirmationDialog(Message::errorTitle(status), text, std::move(ok));
}

} // namespace mobile::popup
