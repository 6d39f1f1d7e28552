#include "movieclips/application/Reschedule.h"

namespace movieclips::application {

Reschedule::Reschedule(Main&, double, QObject* parent) : QObject(parent) {}

void Reschedule::show()
{
    setVisible(true);
}

void Reschedule::hide()
{
    setVisible(false);
}

void Reschedule::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

} // namespace movieclips::application
