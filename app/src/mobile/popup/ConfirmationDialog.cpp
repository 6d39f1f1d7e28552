#include "mobile/popup/ConfirmationDialog.h"

#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

ConfirmationDialog::ConfirmationDialog(MainPopup& host, const QString& header,
                                       const QString& message, Callback callback, QObject* parent)
    : QObject(parent), m_host(host), m_header(header), m_message(message),
      m_callback(std::move(callback))
{
}

ConfirmationDialog::ConfirmationDialog(MainPopup& host, const QString& header,
                                       const QString& message, Action action, QObject* parent)
    : QObject(parent), m_host(host), m_header(header), m_message(message),
      m_action(std::move(action))
{
}

void ConfirmationDialog::tap(const QString& name)
{
    const bool action = isActionShown() && name == m_action.control;
    if (!m_listening || (name != QLatin1String("okBtn") && !action))
        return;
    m_listening = false;
    emit listeningChanged();
    // The host closes first, so the callback may open the next popup; this
    // dialog is gone after destroy, so keep what is needed on the stack.
    Callback callback = action ? std::move(m_action.callback) : std::move(m_callback);
    m_host.destroy();
    if (callback)
        callback();
}

} // namespace mobile::popup
