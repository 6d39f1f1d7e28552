/*
 * Turns a mouse press, an activating key or an accessibility press into a call of the controller's
 * "press" method with the item's name. componentComplete() decides whether the item acts as a
 * button: only then does it join the Tab chain and draw a focus ring, and activeFocusOnTab()
 * serves the other handlers as the mark of that.
 */
#include "platform/PressArea.h"

#include "platform/Accessibility.h"
#include "platform/FocusRing.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

PressArea::PressArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PressArea::setName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
}

void PressArea::setController(QObject* controller)
{
    if (controller == m_controller)
        return;
    m_controller = controller;
    emit controllerChanged();
}

void PressArea::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes this item the one that receives the release.
    event->accept();
    if (m_controller && isEnabled())
        QMetaObject::invokeMethod(m_controller, "press", Q_ARG(QString, m_name));
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace platform

namespace platform {

void PressArea::componentComplete()
{
    QQuickItem::componentComplete();
    // Read only now, when the view's bindings have been set; a role given later changes nothing
    // here.
    if (Accessibility::role(this) == QAccessible::NoRole)
        return;
    setActiveFocusOnTab(true);
    // Without this flag updatePaintNode() is not called.
    setFlag(ItemHasContents);
}

void PressArea::accessiblePressAction()
{
    if (activeFocusOnTab())
        pressIfActive();
}

void PressArea::keyPressEvent(QKeyEvent* event)
{
    if (activeFocusOnTab() && FocusRing::activates(event)) {
        event->accept();
        // A held key presses once; its repeats are still swallowed.
        if (!event->isAutoRepeat())
            pressIfActive();
        return;
    }
    event->ignore();
}

void PressArea::pressIfActive()
{
    // Queued, so the controller runs after the key or accessibility handler has returned, unlike a
    // mouse press.
    if (m_controller && isEnabled() && isVisible())
        QMetaObject::invokeMethod(m_controller, "press", Qt::QueuedConnection,
                                  Q_ARG(QString, m_name));
}

void PressArea::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemActiveFocusHasChanged)
        update();
    QQuickItem::itemChange(change, data);
}

QSGNode* PressArea::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    return FocusRing::update(this, node, hasActiveFocus());
}

} // namespace platform
