/*
 * Turns mouse, touch, keyboard and accessibility input into one queued call of the controller's
 * tap(). The mouse handlers keep two flags: m_held from press to release, and m_pressed while the
 * pointer is also inside. The ways in meet at deliverTap(), reached only while the item is enabled
 * and visible. endPress() clears both flags when a press ends by release, lost grab, hiding or
 * disabling.
 */
#include "platform/Tappable.h"

#include "platform/Accessibility.h"
#include "platform/FocusRing.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>

namespace platform {

Tappable::Tappable(QQuickItem* parent) : QQuickItem(parent)
{
    // Touches reach it as synthesised mouse events.
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    setFlag(ItemHasContents);
}

void Tappable::componentComplete()
{
    QQuickItem::componentComplete();
    Accessibility::setDefaultRole(this, QAccessible::Button);
}

// Widens a side shorter than minimumHitSize and centres the result: an item 20 by 60 gets x -12, y
// 0, width 44, height 60.
QRectF Tappable::hitArea() const
{
    const qreal w = qMax(width(), minimumHitSize);
    const qreal h = qMax(height(), minimumHitSize);
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

// Qt Quick asks this when it looks for the item under a press, so the wider box takes presses too.
bool Tappable::contains(const QPointF& point) const
{
    return hitArea().contains(point);
}

void Tappable::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        emit hitAreaChanged();
}

void Tappable::accessiblePressAction()
{
    tapIfActive();
}

void Tappable::accessibleToggleAction()
{
    tapIfActive();
}

void Tappable::keyPressEvent(QKeyEvent* event)
{
    if (FocusRing::activates(event)) {
        event->accept();
        // A held key taps once; its repeats are accepted but do nothing.
        if (!event->isAutoRepeat())
            tapIfActive();
        return;
    }
    event->ignore();
}

void Tappable::tapIfActive()
{
    if (isEnabled() && isVisible())
        deliverTap();
}

QSGNode* Tappable::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    return FocusRing::update(this, node, hasActiveFocus());
}

void Tappable::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void Tappable::setController(QObject* controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit controllerChanged();
}

void Tappable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_held = true;
    setPressed(true);
    event->accept();
}

void Tappable::mouseMoveEvent(QMouseEvent* event)
{
    // m_held stays set outside, so dragging back in shows it pressed again.
    if (m_held)
        setPressed(contains(event->position()));
}

void Tappable::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_held || event->button() != Qt::LeftButton)
        return;
    const bool inside = contains(event->position());
    endPress();
    // Checked after endPress(), whose pressedChanged handlers may have disabled or hidden the
    // item.
    if (inside && isEnabled() && isVisible())
        deliverTap();
}

void Tappable::mouseUngrabEvent()
{
    endPress();
}

void Tappable::itemChange(ItemChange change, const ItemChangeData& data)
{
    // A control that goes away or is disabled mid-press forgets the press.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue)
        endPress();
    if (change == ItemActiveFocusHasChanged)
        update();
    QQuickItem::itemChange(change, data);
}

void Tappable::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    emit pressedChanged();
}

void Tappable::endPress()
{
    m_held = false;
    setPressed(false);
}

void Tappable::deliverTap()
{
    if (!m_controller)
        return;
    // The queued call carries its own copy of the name, so it does not need this item to live on.
    if (!QMetaObject::invokeMethod(m_controller, "tap", Qt::QueuedConnection,
                                   Q_ARG(QString, m_name)))
        qWarning("Tappable %s: its controller has no tap(QString)", qPrintable(m_name));
}

} // namespace platform
