#pragma once

#include "movieclips/Screen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace movieclips {

// The labelled screens of the root or of a flow container, one shown at a
// time. Each label's screen is made anew when it is shown and fills itself
// from its owner's state; the one it replaces is destroyed.
class ScreenSwitcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root or a flow container")
    Q_PROPERTY(QString label READ label NOTIFY screenChanged)
    Q_PROPERTY(QObject* screen READ screen NOTIFY screenChanged)
public:
    // Makes a label's screen as a child of `parent`.
    using Make = std::function<Screen*(QObject* parent)>;
    struct Entry
    {
        QString label;
        Make make;
    };
    // Every label the owner switches to, with its screen.
    using Table = QList<Entry>;

    // `firstState` is the label shown first; it holds no screen unless the
    // table has one for it.
    ScreenSwitcher(Table table, QString firstState, QObject* parent = nullptr);
    ~ScreenSwitcher() override;

    QStringList labels() const;
    void show(const QString& label);
    // Back to the first state.
    void clear();

    const QString& label() const { return m_label; }
    bool isOnFirstState() const { return m_label == m_firstState; }
    Screen* screen() const { return m_screen; }

signals:
    void screenChanged();
    // The shown screen's own path changed.
    void screenPathChanged();

private:
    void make(const QString& label);
    void dropScreen();

    Table m_table;
    QString m_firstState;
    QString m_label;
    QPointer<Screen> m_screen;
};

} // namespace movieclips
