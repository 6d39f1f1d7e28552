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
//
// A screen reader's press or toggle, and Return or Space while it has the
// keyboard focus, tap it the same way. It is in the Tab chain, is a button
// to accessibility unless its view gives it another role, and draws a focus
// ring while it has the focus.
//
// A control drawn smaller than a fingertip takes taps in a box of at least
// `minimumHitSize` units each way round its centre; that box is its extent
// to a screen reader too.
class Tappable : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QObject* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(QRectF hitArea READ hitArea NOTIFY hitAreaChanged)
public:
    static constexpr qreal minimumHitSize = 44;

    explicit Tappable(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    QObject* controller() const { return m_controller; }
    void setController(QObject* controller);
    // Held down with the pointer inside: for a pressed look.
    bool isPressed() const { return m_pressed; }
    // Where a tap lands on it, in its own units.
    QRectF hitArea() const;
    bool contains(const QPointF& point) const override;

    Q_INVOKABLE void accessiblePressAction();
    Q_INVOKABLE void accessibleToggleAction();

signals:
    void nameChanged();
    void controllerChanged();
    void pressedChanged();
    void hitAreaChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void setPressed(bool pressed);
    void endPress();
    void deliverTap();
    void tapIfActive();

    QString m_name;
    QPointer<QObject> m_controller;
    bool m_held = false;
    bool m_pressed = false;
};

} // namespace platform
