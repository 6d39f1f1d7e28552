/*
 * Holds the texts and callbacks of one dialog, which answers at most one tap. `tap` takes "okBtn"
 * or the action's control name, stops listening, has the host close and then runs the matching
 * callback if there is one. Texts and controls are fixed at construction, so only `listening` ever
 * notifies.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace mobile::popup {

class MainPopup;

// A message with an optional header and one OK control, and beside it, when
// given, one control of another way on.
class ConfirmationDialog : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ConfirmationDialogController)
    QML_UNCREATABLE("Opened by the popup host")
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(bool headerVisible READ headerVisible CONSTANT)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    Q_PROPERTY(bool actionShown READ isActionShown CONSTANT)
    Q_PROPERTY(QString actionControl READ actionControl CONSTANT)
    Q_PROPERTY(QString actionLabel READ actionLabel CONSTANT)
public:
    using Callback = std::function<void()>;
    struct Action
    {
        QString control; // its control name
        QString label;
        Callback callback;
    };

    // Each constructor fills one callback only: this one sets OK's, the other the action's, so
    // that in a dialog with an action OK just closes.
    ConfirmationDialog(MainPopup& host, const QString& header, const QString& message,
                       Callback callback, QObject* parent = nullptr);
    // With a second control beside OK.
    ConfirmationDialog(MainPopup& host, const QString& header, const QString& message,
                       Action action, QObject* parent = nullptr);

    const QString& header() const { return m_header; }
    const QString& message() const { return m_message; }
    bool headerVisible() const { return !m_header.isEmpty(); }
    bool isListening() const { return m_listening; }
    // The control name decides: an action with an empty one is not shown and can't be tapped.
    bool isActionShown() const { return !m_action.control.isEmpty(); }
    const QString& actionControl() const { return m_action.control; }
    const QString& actionLabel() const { return m_action.label; }

    Q_INVOKABLE void tap(const QString& name);

signals:
    void listeningChanged();

private:
    MainPopup& m_host;
    QString m_header;
    QString m_message;
    Callback m_callback;
    Action m_action;
    // True from the start, as there is no `show` to call.
    bool m_listening = true;
};

} // namespace mobile::popup
