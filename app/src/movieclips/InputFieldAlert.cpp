/*
 * Shows the marker in one of two ways: valid() and invalid() make it visible and animate alpha and
 * scale, while setState() puts it at full size at once. The setters emit only on a real change.
 */
#include "movieclips/InputFieldAlert.h"

#include "platform/Tween.h"

namespace movieclips {

InputFieldAlert::InputFieldAlert(platform::Clock& clock, QObject* parent)
    : QObject(parent), m_fade(new platform::Tween(clock, this, "alpha")),
      m_grow(new platform::Tween(clock, this, "scale"))
{
}

void InputFieldAlert::valid()
{
    popIn(QStringLiteral("valid"));
}

void InputFieldAlert::invalid()
{
    popIn(QStringLiteral("invalid"));
}

void InputFieldAlert::popIn(const QString& state)
{
    setVisible(true);
    enterState(state);
    m_fade->start(0, 1, POP_IN_MS, platform::Easing::BackOut);
    // Grows from a quarter of the size; BackOut overshoots, so the scale passes 1 briefly before
    // it settles there.
    m_grow->start(0.25, 1, POP_IN_MS, platform::Easing::BackOut);
}

void InputFieldAlert::setState(const QString& state)
{
    // Stopped first, since a running tween would overwrite the values set below.
    m_fade->stop();
    m_grow->stop();
    setAlpha(1);
    setScale(1);
    enterState(state);
}

void InputFieldAlert::enterState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void InputFieldAlert::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void InputFieldAlert::setAlpha(double alpha)
{
    if (alpha == m_alpha)
        return;
    m_alpha = alpha;
    emit alphaChanged();
}

void InputFieldAlert::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    emit scaleChanged();
}

} // namespace movieclips
