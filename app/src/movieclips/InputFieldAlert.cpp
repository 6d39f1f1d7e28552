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
    if (state != m_state) {
        m_state = state;
        emit stateChanged();
    }
    m_fade->start(0, 1, POP_IN_MS, platform::Easing::BackOut);
    m_grow->start(0.25, 1, POP_IN_MS, platform::Easing::BackOut);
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
