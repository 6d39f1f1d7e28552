/*
 * Holds the fixed texts of a two-button alert and the state of its single answer. QML reads the
 * texts as constants and reports taps by button name. Listening is the one property that changes,
 * from true to false with the first accepted tap.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace mobile::popup {

class MainPopup;

// A message with two labelled buttons; answers with the chosen label.
class MessageAlert : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageAlertController)
    QML_UNCREATABLE("Opened by the popup host")
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool headerVisible READ headerVisible CONSTANT)
    Q_PROPERTY(QString textLeftButton READ leftLabelButton CONSTANT)
    Q_PROPERTY(QString textRightButton READ rightLabelButton CONSTANT)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
public:
    using Callback = std::function<void(const QString& label)>;

    MessageAlert(MainPopup& host, const QString& header, const QString& message,
                 const QString& leftLabelButton, const QString& rightLabelButton, Callback callback,
                 QObject* parent = nullptr);

    const QString& header() const { return m_header; }
    const QString& message() const { return m_message; }
    // Cannot change during the alert's life, since the header is set only in the constructor.
    bool headerVisible() const { return !m_header.isEmpty(); }
    const QString& leftLabelButton() const { return m_leftLabelButton; }
    const QString& rightLabelButton() const { return m_rightLabelButton; }
    bool isListening() const { return m_listening; }

    Q_INVOKABLE void tap(const QString& name);

signals:
    void listeningChanged();

private:
    // Held by reference, so the host must outlive the alert.
    MainPopup& m_host;
    QString m_header;
    QString m_message;
    QString m_leftLabelButton;
    QString m_rightLabelButton;
    // May be empty; an accepted tap then closes the alert and reports to nobody.
    Callback m_callback;
    bool m_listening = true;
};

} // namespace mobile::popup
