/*
 * Turns a tap on one of an alert's two buttons into a single answer: the alert stops listening,
 * has its host close it, and then passes the tapped button's label to the callback.
 */
#include "mobile/popup/MessageAlert.h"

#include "mobile/popup/MainPopup.h"

namespace mobile::popup {

MessageAlert::MessageAlert(MainPopup& host, const QString& header, const QString& message,
                           const QString& leftLabelButton, const QString& rightLabelButton,
                           Callback callback, QObject* parent)
    : QObject(parent), m_host(host), m_header(header), m_message(message),
      m_leftLabelButton(leftLabelButton), m_rightLabelButton(rightLabelButton),
      m_callback(std::move(callback))
{
}

void MessageAlert::tap(const QString& name)
{
    if (!m_listening)
        return;
    QString label;
    if (name == QLatin1String("leftBtn"))
        label = m_leftLabelButton;
    else if (name == QLatin1String("rightBtn"))
        label = m_rightLabelButton;
    else
        return;
    m_listening = false;
    emit listeningChanged();
    // Taken into a local first, so that the call below needs nothing from this alert once the host
    // has closed it.
    Callback callback = std::move(m_callback);
    m_host.destroy();
    if (callback)
        callback(label);
}

} // namespace mobile::popup
