#include "movieclips/ScreenSwitcher.h"

namespace movieclips {

ScreenSwitcher::ScreenSwitcher(Factory factory, QString firstState, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)), m_firstState(std::move(firstState)),
      m_label(m_firstState)
{
}

ScreenSwitcher::~ScreenSwitcher()
{
    if (m_screen)
        m_screen->destroy();
}

void ScreenSwitcher::show(const QString& label)
{
    dropScreen();
    m_label = label;
    m_screen = m_factory(label, this);
    emit screenChanged();
}

void ScreenSwitcher::clear()
{
    if (isOnFirstState())
        return;
    dropScreen();
    m_label = m_firstState;
    emit screenChanged();
}

void ScreenSwitcher::dropScreen()
{
    if (!m_screen)
        return;
    m_screen->destroy();
    // The old screen's own handler may still be running (a tap that led
    // here), so it goes from the event loop.
    m_screen->disconnect(this);
    m_screen->deleteLater();
    m_screen = nullptr;
}

} // namespace movieclips
