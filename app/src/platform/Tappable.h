#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace platform {

// A control: a release inside it that follows a press inside it calls
// `controller.tap(name)`. A press dragged out and released outside does
// nothing. Items above it or its own children that take the press win, as
// usual in Qt Quick.
//
// The tap is delivered from the event loop right after the release, not from
// inside the release handler, so a controller may destroy the view (and this
// control) in its tap.
class Tappable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
public:
    explicit Tappable(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QObject* controller() const { return m_controller; }
    void setController(QObject* controller);
    // Held down with the pointer inside: for a pressed look.
    bool isPressed() const { return m_pressed; }

signals:
    void nameChanged();
    void controllerChanged();
    void pressedChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setPressed(bool pressed);
    void endPress();
    void deliverTap();

    QString m_name;
    QPointer<QObject> m_controller;
    bool m_held = false;
    bool m_pressed = false;
};

} // namespace platform
