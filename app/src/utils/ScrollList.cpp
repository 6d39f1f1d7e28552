/*
 * Turns pointer positions into movement of the one active content, through a single static drag
 * record. A press stores the grip, the overlap and a first sample; moves place the content and may
 * shift the samples; the release takes a speed from the older sample and starts a fling with it.
 */
#include "utils/ScrollList.h"

#include "platform/Clock.h"
#include "platform/Fling.h"
#include "utils/ScrollContent.h"

namespace utils {

ScrollList::Drag ScrollList::s_list;

void ScrollList::init(ScrollContent& content, const QRectF& viewport)
{
    end();
    s_list.mc = &content;
    content.setActive(true);
    content.setViewport(viewport);
}

void ScrollList::destroy()
{
    end();
}

ScrollContent* ScrollList::active()
{
    return s_list.mc;
}

bool ScrollList::isDragging()
{
    return s_list.mc && s_list.dragging;
}

void ScrollList::end()
{
    ScrollContent* mc = s_list.mc;
    // Cleared before the content is touched, so handlers of its signals already find no active
    // list.
    s_list = Drag{};
    if (!mc)
        return;
    mc->fling().stop();
    mc->m_dragging = false;
    mc->setActive(false);
    // A list ended mid-drag or mid-fling rests inside its range.
    mc->keepInRange();
}

void ScrollList::forget(const ScrollContent& content)
{
    if (s_list.mc == &content)
        s_list = Drag{};
}

bool ScrollList::press(ScrollContent& content, QPointF pointer)
{
    if (s_list.mc != &content || !content.isTaller() || !content.viewport().contains(pointer))
        return false;
    content.fling().stop();
    const qint64 now = content.clock().now();
    s_list.dragging = true;
    content.m_dragging = true;
    s_list.y1 = s_list.y2 = content.y();
    s_list.t1 = s_list.t2 = now;
    // Pressed at 300 with y at -100, the grip is 400; a move to 280 then asks for -120.
    s_list.yOffset = pointer.y() - content.y();
    s_list.yOverlap = content.yOverlap();
    return true;
}

void ScrollList::move(QPointF pointer)
{
    if (!isDragging())
        return;
    follow(pointer.y() - s_list.yOffset);
    sample(s_list.mc->y(), s_list.mc->clock().now());
}

// Past either end the content follows the finger at half the distance.
void ScrollList::follow(double y)
{
    ScrollContent& mc = *s_list.mc;
    const double top = mc.fullyUp();
    // Uses the overlap stored at the press, so a height change during the drag does not shift the
    // lower end.
    const double bottom = top - s_list.yOverlap;
    if (y > top)
        mc.setY((y + top) / 2);
    else if (y < bottom)
        mc.setY((y + bottom) / 2);
    else
        mc.setY(y);
}

void ScrollList::sample(double y, qint64 now)
{
    // After a press at 0 ms, moves at 60, 70 and 80 ms leave the older sample at 0, 60 and 60, so
    // the speed covers recent movement.
    if (now - s_list.t2 <= SAMPLE_MS)
        return;
    s_list.y2 = s_list.y1;
    s_list.t2 = s_list.t1;
    s_list.y1 = y;
    s_list.t1 = now;
}

void ScrollList::release()
{
    if (!isDragging())
        return;
    const double v = velocity(s_list.mc->clock().now());
    s_list.dragging = false;
    // Must drop before the fling starts: its final keepInRange does nothing while the content
    // counts as dragged.
    s_list.mc->m_dragging = false;
    flingToRest(v);
}

// Units per second since the older sample; 0 in the same millisecond.
double ScrollList::velocity(qint64 now)
{
    const qint64 elapsed = now - s_list.t2;
    if (elapsed <= 0)
        return 0;
    // Going from -100 to -160 in 120 ms gives -500.
    return (s_list.mc->y() - s_list.y2) / (double(elapsed) / 1000);
}

void ScrollList::flingToRest(double velocity)
{
    ScrollContent& mc = *s_list.mc;
    const platform::Fling::Params params{RESISTANCE, MIN_FLING_MS, MAX_FLING_MS,
                                         OVERSHOOT_TOLERANCE};
    // The content may have changed its height meanwhile.
    mc.fling().start(velocity, mc.fullyUp() - s_list.yOverlap, mc.fullyUp(), params,
                     [&mc] { mc.keepInRange(); });
}

} // namespace utils
