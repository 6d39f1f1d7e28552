#include "utils/ScrollViewport.h"

#include "platform/Fling.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QStyleHints>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace utils {

ScrollViewport::ScrollViewport(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void ScrollViewport::setList(ScrollContent* list)
{
    if (list == m_list)
        return;
    for (const auto& connection : std::as_const(m_listConnections))
        disconnect(connection);
    m_listConnections.clear();
    m_list = list;
    if (list) {
        m_listConnections = {
            connect(list, &ScrollContent::viewportChanged, this, &ScrollViewport::placeSelf),
            connect(list, &ScrollContent::clippedChanged, this, &ScrollViewport::placeSelf),
            connect(list, &ScrollContent::yChanged, this, &ScrollViewport::placeContent),
        };
    }
    placeSelf();
    placeContent();
    reportHeight();
    emit listChanged();
}

void ScrollViewport::setContent(QQuickItem* content)
{
    if (content == m_content)
        return;
    for (const auto& connection : std::as_const(m_contentConnections))
        disconnect(connection);
    m_contentConnections.clear();
    m_content = content;
    m_isView = content && content->inherits("QQuickFlickable");
    if (m_isView) {
        // The view moves its content itself at times (a new model, new
        // rows): the list's position is put back at once.
        for (const char* moved : {SIGNAL(contentYChanged()), SIGNAL(originYChanged())})
            m_contentConnections.append(connect(content, moved, this, SLOT(placeContent())));
        for (const char* grown : {SIGNAL(contentHeightChanged()), SIGNAL(topMarginChanged()),
                                  SIGNAL(bottomMarginChanged())})
            m_contentConnections.append(connect(content, grown, this, SLOT(reportHeight())));
    } else if (content) {
        m_contentConnections.append(
            connect(content, &QQuickItem::heightChanged, this, &ScrollViewport::reportHeight));
    }
    placeSelf();
    placeContent();
    reportHeight();
    emit contentChanged();
}

void ScrollViewport::placeSelf()
{
    if (!m_list)
        return;
    const QRectF& viewport = m_list->viewport();
    setPosition(viewport.topLeft());
    setSize(viewport.size());
    setClip(m_list->isClipped());
    if (m_isView && m_content) {
        m_content->setPosition({});
        m_content->setSize(viewport.size());
    }
}

void ScrollViewport::placeContent()
{
    if (!m_list || !m_content)
        return;
    if (!m_isView) {
        m_content->setY(m_list->offset());
        return;
    }
    const double top =
        m_content->property("originY").toDouble() - m_content->property("topMargin").toDouble();
    const double contentY = top - m_list->offset();
    if (m_content->property("contentY").toDouble() != contentY)
        m_content->setProperty("contentY", contentY);
}

double ScrollViewport::viewHeight() const
{
    return m_content->property("contentHeight").toDouble() +
           m_content->property("topMargin").toDouble() +
           m_content->property("bottomMargin").toDouble();
}

void ScrollViewport::reportHeight()
{
    if (m_list && m_content)
        m_list->setContentHeight(m_isView ? viewHeight() : m_content->height());
}

QPointF ScrollViewport::inContainer(QPointF scenePos) const
{
    if (QQuickItem* container = parentItem())
        return container->mapFromScene(scenePos);
    return mapFromScene(scenePos) + position();
}

bool ScrollViewport::startDrag(QPointF scenePos)
{
    if (!m_list || !ScrollList::press(*m_list, inContainer(scenePos)))
        return false;
    m_tracking = true;
    m_stolen = false;
    m_pressAt = scenePos;
    return true;
}

void ScrollViewport::dragTo(QPointF scenePos)
{
    ScrollList::move(inContainer(scenePos));
}

void ScrollViewport::endDrag()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    m_stolen = false;
    ScrollList::release();
}

bool ScrollViewport::childMouseEventFilter(QQuickItem* item, QEvent* event)
{
    Q_UNUSED(item);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (!m_tracking)
            startDrag(static_cast<QMouseEvent*>(event)->scenePosition());
        return false; // the row still gets its press
    case QEvent::MouseMove: {
        if (!m_tracking)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragTo(mouse->scenePosition());
        const double moved = std::abs(mouse->scenePosition().y() - m_pressAt.y());
        if (!m_stolen && moved > QGuiApplication::styleHints()->startDragDistance()) {
            // From here it is a scroll: the row loses the press and taps nothing.
            m_stolen = true;
            setKeepMouseGrab(true);
            mouse->setExclusiveGrabber(mouse->point(0), this);
        }
        return m_stolen;
    }
    case QEvent::MouseButtonRelease:
        if (!m_tracking)
            return false;
        {
            const bool stolen = m_stolen;
            endDrag();
            return stolen;
        }
    default:
        return false;
    }
}

void ScrollViewport::mousePressEvent(QMouseEvent* event)
{
    // Either a press on the viewport itself, or one no row took.
    if (m_tracking || startDrag(event->scenePosition())) {
        m_stolen = true;
        event->accept();
        return;
    }
    event->ignore();
}

void ScrollViewport::mouseMoveEvent(QMouseEvent* event)
{
    if (m_tracking)
        dragTo(event->scenePosition());
}

void ScrollViewport::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    endDrag();
    setKeepMouseGrab(false);
}

void ScrollViewport::mouseUngrabEvent()
{
    // The pointer was taken away mid-drag: the content coasts from where it is.
    endDrag();
    setKeepMouseGrab(false);
}

void ScrollViewport::wheelEvent(QWheelEvent* event)
{
    if (!m_list || !m_list->isActive() || !m_list->isTaller() || m_tracking) {
        event->ignore();
        return;
    }
    // Pixel deltas where the device has them; else a notch (120) moves 60 units.
    const QPointF pixels = mapFromScene(QPointF(0, event->pixelDelta().y())) - mapFromScene({});
    const double delta = event->pixelDelta().isNull() ? event->angleDelta().y() / 2.0 : pixels.y();
    m_list->fling().stop();
    m_list->setY(std::clamp(m_list->y() + delta, m_list->fullyDown(), m_list->fullyUp()));
    event->accept();
}

void ScrollViewport::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        disconnect(m_focusConnection);
        if (data.window)
            m_focusConnection = connect(data.window, &QQuickWindow::activeFocusItemChanged, this,
                                        &ScrollViewport::showFocused);
    }
    QQuickItem::itemChange(change, data);
}

// The content moves the least that brings the focused row whole into view.
void ScrollViewport::showFocused()
{
    const QQuickItem* focused = window() ? window()->activeFocusItem() : nullptr;
    if (!focused || !m_list || !m_content || !m_list->isTaller() || m_tracking ||
        !m_content->isAncestorOf(focused))
        return;
    const QRectF row = mapRectFromItem(focused, QRectF(0, 0, focused->width(), focused->height()));
    double delta = 0;
    if (row.top() < 0 || row.height() > height())
        delta = -row.top();
    else if (row.bottom() > height())
        delta = height() - row.bottom();
    if (qFuzzyIsNull(delta))
        return;
    m_list->fling().stop();
    m_list->setY(std::clamp(m_list->y() + delta, m_list->fullyDown(), m_list->fullyUp()));
}

} // namespace utils
