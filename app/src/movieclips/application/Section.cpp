/*
 * Holds a section's visibility and labelled state, announcing only real changes, and opens its
 * listening span in init and closes it in destroy.
 */
#include "movieclips/application/Section.h"

#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

namespace movieclips::application {

Section::Section(Main& main, const QString& name, double areaHeight, QObject* parent)
    : QObject(parent), m_main(main), m_name(name), m_areaHeight(areaHeight)
{
}

void Section::init()
{
    setVisible(false);
    m_listening = true;
    // Calling init again destroys the earlier listener, ending the context of requests still tied
    // to it.
    m_listener = std::make_unique<QObject>();
}

void Section::show()
{
    setVisible(true);
}

void Section::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void Section::setState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
    // The base path is the state itself, so the two change together.
    emit pathChanged();
}

void Section::tap(const QString&) {}

void Section::scrollFromTop(utils::ScrollContent& content, const QRectF& viewport)
{
    utils::ScrollList::init(content, viewport);
    content.setY(content.fullyUp());
}

void Section::destroy()
{
    m_listening = false;
    m_listener.reset();
}

bool Section::backFromAPage()
{
    if (!m_listening || m_state.isEmpty())
        return false;
    // The call is virtual, so a subclass's own tap does the work; true is returned whatever that
    // tap did.
    tap(QStringLiteral("backBtn"));
    return true;
}

} // namespace movieclips::application
