/*
 * Keeps the pointer position and down state, and turns calls into signals. State is updated before
 * pressed, moved or released goes out, so listeners read the new values.
 */
#include "platform/Stage.h"

namespace platform {

void Stage::press(QPointF p)
{
    if (m_down) {
        move(p);
        return;
    }
    setPointer(p);
    setDown(true);
    emit pressed(p);
}

void Stage::move(QPointF p)
{
    setPointer(p);
    emit moved(p);
}

void Stage::release(QPointF p)
{
    if (!m_down)
        return;
    setPointer(p);
    setDown(false);
    emit released(p);
}

void Stage::setPointer(QPointF p)
{
    if (p == m_pointer)
        return;
    m_pointer = p;
    emit pointerChanged();
}

void Stage::setDown(bool down)
{
    if (down == m_down)
        return;
    m_down = down;
    emit downChanged();
}

} // namespace platform
