#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>

namespace utils {

class ScrollContent;

// Drag-scrolling of tall content inside a fixed viewport, with a half-distance
// rubber band past either end and a fling that coasts to rest inside the
// range. One list is active at a time: a newer `init` anywhere ends the
// previous one, which then no longer scrolls until its screen calls `init`
// again.
//
// How a screen uses it
//
// 1. The controller owns the content part and exposes it to its view:
//
//      Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
//      utils::ScrollContent* contentMc() const { return m_contentMc; }
//      utils::ScrollContent* m_contentMc =
//          new utils::ScrollContent(main.platform().clock, this);
//
// 2. When the scrolling view appears, and whenever its content changes, the
//    controller starts the list with the viewport in the container's design
//    units (the container is the item that holds the ScrollViewport, e.g.
//    the screen's 480-wide page); its top is where the content's top rests
//    when scrolled fully up:
//
//      utils::ScrollList::init(*m_contentMc, QRectF(0, 0, 480, visibleHeight() - 68));
//
//    The view may exist later than this call, and the content's height may
//    arrive or change later: the list follows both. To place a viewport
//    without taking the scrolling from the active list, call
//    `m_contentMc->setViewport(rect)` instead.
//
// 3. The view declares the viewport and the content, as a ScrollViewport
//    that is a direct child of the container; it sits at the viewport given
//    to `init` (do not anchor or place it), clips when the content is taller,
//    reports the content's height and takes the presses (rows inside it may
//    be Tappables: a drag that moves past the platform's drag distance is a
//    scroll and taps nothing):
//
//      ScrollViewport {
//          list: page.controller.contentMc
//          content: form
//          Column { id: form; width: 480; ... }
//      }
//
// 4. Nothing is needed on the way out: the content part dies with its
//    controller and the list with it. `destroy` ends the active list
//    wherever it is.
//
// Tests drive a list without a view: set the content's height, then press,
// move and release in the container's coordinates and step the manual clock.
class ScrollList
{
public:
    // Fling parameters of every list.
    static constexpr double RESISTANCE = 300; // units/s²
    static constexpr qint64 MIN_FLING_MS = 300;
    static constexpr qint64 MAX_FLING_MS = 10000;
    static constexpr double OVERSHOOT_TOLERANCE = 1; // seconds
    // Position samples are at most this far apart.
    static constexpr qint64 SAMPLE_MS = 50;

    static void init(ScrollContent& content, const QRectF& viewport);
    static void destroy();
    static ScrollContent* active();
    static bool isDragging();

    // Pointer input, in the container's coordinates. `press` starts a drag
    // and returns true only for a press inside the viewport of the active
    // list whose content is taller than it; moves and the release count only
    // during that drag, wherever they are.
    static bool press(ScrollContent& content, QPointF pointer);
    static void move(QPointF pointer);
    static void release();

private:
    friend class ScrollContent;
    // The content is going away: forget it without touching it.
    static void forget(const ScrollContent& content);
    static void end();
    static void follow(double y);
    static void sample(double y, qint64 now);
    static double velocity(qint64 now);
    static void flingToRest(double velocity);

    struct Drag
    {
        QPointer<ScrollContent> mc;
        bool dragging = false;
        double yOffset = 0;
        double yOverlap = 0;
        double y1 = 0;
        qint64 t1 = 0;
        double y2 = 0;
        qint64 t2 = 0;
    };
    static Drag s_list;
};

} // namespace utils
