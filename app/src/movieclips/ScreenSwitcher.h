#pragma once

#include "movieclips/Screen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movieclips {

// The labelled screens of a flow container, one shown at a time. Each
// label's screen is made anew when it is shown and fills itself from the
// container's state; the one it replaces is destroyed.
class ScreenSwitcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a flow container")
    Q_PROPERTY(QString label READ label NOTIFY screenChanged)
    Q_PROPERTY(QObject* screen READ screen NOTIFY screenChanged)
public:
    using Factory = std::function<Screen*(const QString& label, QObject* parent)>;

    // `firstState` is the label of the empty state that holds no screen.
    ScreenSwitcher(Factory factory, QString firstState, QObject* parent = nullptr);
    ~ScreenSwitcher() override;

    void show(const QString& label);
    // Back to the empty first state.
    void clear();

    const QString& label() const { return m_label; }
    bool isOnFirstState() const { return m_label == m_firstState; }
    Screen* screen() const { return m_screen; }

signals:
    void screenChanged();

private:
    void dropScreen();

    Factory m_factory;
    QString m_firstState;
    QString m_label;
    QPointer<Screen> m_screen;
};

} // namespace movieclips
