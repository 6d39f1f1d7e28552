/*
 * Stores two coordinates and signals a change only when the new value differs.
 */
#include "platform/SlidePosition.h"

namespace platform {

void SlidePosition::setX(double x)
{
    if (x == m_x)
        return;
    m_x = x;
    emit xChanged();
}

void SlidePosition::setY(double y)
{
    if (y == m_y)
        return;
    m_y = y;
    emit yChanged();
}

} // namespace platform
