/*
 * Each setter stores a new value first and then emits its change signal, so listeners read the new
 * one. Setting the value already held emits nothing, which ends binding loops.
 */
#include "platform/TwoState.h"

namespace platform {

void TwoState::setState(int state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void TwoState::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void TwoState::setLabel(const QString& label)
{
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

void TwoState::setValue(const QString& value)
{
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}

} // namespace platform
