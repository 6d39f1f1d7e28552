/*
 * Holds at most one current screen, made from the table by its label. show drops the old screen,
 * makes the new one and only then signals, so listeners find label and screen already matching.
 */
#include "movieclips/ScreenSwitcher.h"

namespace movieclips {

ScreenSwitcher::ScreenSwitcher(Table table, QString firstState, QObject* parent)
    : QObject(parent), m_table(std::move(table)), m_firstState(std::move(firstState))
{
    make(m_firstState);
}

ScreenSwitcher::~ScreenSwitcher()
{
    // Child objects are deleted after this body, so the screen is still alive here.
    if (m_screen)
        m_screen->destroy();
}

QStringList ScreenSwitcher::labels() const
{
    QStringList labels;
    for (const Entry& entry : m_table)
        labels.append(entry.label);
    return labels;
}

void ScreenSwitcher::show(const QString& label)
{
    dropScreen();
    make(label);
    emit screenChanged();
}

void ScreenSwitcher::clear()
{
    if (isOnFirstState())
        return;
    show(m_firstState);
}

void ScreenSwitcher::make(const QString& label)
{
    m_label = label;
    for (const Entry& entry : m_table) {
        // Without a matching entry the label is still taken and the screen stays null.
        if (entry.label != label)
            continue;
        m_screen = entry.make(this);
        if (m_screen)
            connect(m_screen, &Screen::pathChanged, this, &ScreenSwitcher::screenPathChanged);
        return;
    }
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
