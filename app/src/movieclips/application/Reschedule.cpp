#include "movieclips/application/Reschedule.h"

namespace movieclips::application {

void Reschedule::show()
{
    setVisible(true);
    setState(2);
}

void Reschedule::close()
{
    setVisible(false);
    setState(1);
}

void Reschedule::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void Reschedule::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

} // namespace movieclips::application
