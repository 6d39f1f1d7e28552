#include "platform/PressArea.h"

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
    event->accept();
    if (m_controller && isEnabled())
        QMetaObject::invokeMethod(m_controller, "press", Q_ARG(QString, m_name));
}

void PressArea::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

} // namespace platform
