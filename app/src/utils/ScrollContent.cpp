/*
 * Holds one list's scroll position as an offset from the viewport's top, so moving the viewport
 * carries the content along. Placing the viewport or changing the height updates the clipping,
 * then pulls the content back into range. The position setter does not clamp, which lets a drag go
 * past either end.
 */
#include "utils/ScrollContent.h"

#include "platform/Fling.h"
#include "utils/ScrollList.h"

#include <algorithm>

namespace utils {

ScrollContent::ScrollContent(platform::Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_fling(new platform::Fling(clock, this, "y"))
{
}

ScrollContent::~ScrollContent()
{
    ScrollList::forget(*this);
}

void ScrollContent::setY(double y)
{
    const double offset = y - m_viewport.top();
    if (offset == m_offset)
        return;
    m_offset = offset;
    emit yChanged();
}

void ScrollContent::setViewport(const QRectF& viewport)
{
    const bool wasClipped = isClipped();
    const bool placed = !m_hasViewport;
    m_hasViewport = true;
    // The first placement is announced even when the rectangle equals the default one.
    if (viewport != m_viewport || placed) {
        m_viewport = viewport;
        emit viewportChanged();
        emit yChanged(); // `y` moves with the viewport's top
    }
    updateClipped(wasClipped);
    keepInRange();
}

void ScrollContent::setContentHeight(double height)
{
    height = std::max(0.0, height);
    if (height == m_contentHeight)
        return;
    const bool wasClipped = isClipped();
    m_contentHeight = height;
    emit contentHeightChanged();
    updateClipped(wasClipped);
    keepInRange();
}

double ScrollContent::yOverlap() const
{
    return std::max(0.0, m_contentHeight - m_viewport.height());
}

bool ScrollContent::isFlinging() const
{
    return m_fling->isRunning();
}

void ScrollContent::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}

void ScrollContent::keepInRange()
{
    if (m_dragging || isFlinging())
        return;
    // With top 10, viewport height 400 and content height 1000, y is held in -590..10; content
    // that fits has equal bounds and returns to the top.
    setY(std::clamp(y(), fullyDown(), fullyUp()));
}

void ScrollContent::updateClipped(bool wasClipped)
{
    if (isClipped() != wasClipped)
        emit clippedChanged();
}

} // namespace utils
