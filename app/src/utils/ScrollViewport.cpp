#include "utils/ScrollViewport.h"

#include "platform/Fling.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QGuiApplication>
#include <QKeyEvent>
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
    if (!m_list || !m_content || m_positioning)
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
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = data.window;
        if (data.window) {
            m_focusConnection = connect(data.window, &QQuickWindow::activeFocusItemChanged, this,
                                        &ScrollViewport::showFocused);
            data.window->installEventFilter(this);
        }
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

// Seen before the focused row gets the key.
bool ScrollViewport::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (plain && (back || key->key() == Qt::Key_Tab) && focusRowOutOfSight(!back))
            return true;
    }
    return QQuickItem::eventFilter(watched, event);
}

namespace {

// The control of a row that Tab reaches first going that way.
QQuickItem* focusableIn(QQuickItem* row, bool forward)
{
    QQuickItem* found = nullptr;
    const QList<QQuickItem*> children = row->childItems();
    for (QQuickItem* child : children) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        QQuickItem* inner = child->activeFocusOnTab() ? child : focusableIn(child, forward);
        if (inner) {
            found = inner;
            if (forward)
                break;
        }
    }
    return found;
}

} // namespace

// Only the rows in sight are made, and in the order the view made them: Tab
// and Shift+Tab go from row to row by their order in the list, bringing each
// into view, into the list at its first or last row and out past its ends.
bool ScrollViewport::focusRowOutOfSight(bool forward)
{
    if (!m_isView || !m_content || !m_list || !isVisible() || !isEnabled() || !window())
        return false;
    QQuickItem* focused = window()->activeFocusItem();
    const auto* rows = m_content->property("contentItem").value<QQuickItem*>();
    if (!focused || !rows)
        return false;
    QQuickItem* next = focused->nextItemInFocusChain(forward);
    const int count = m_content->property("count").toInt();
    if (!rows->isAncestorOf(focused)) {
        // Coming in.
        return next && rows->isAncestorOf(next) && focusRow(forward ? 0 : count - 1, forward);
    }
    QQuickItem* row = focused;
    while (row->parentItem() != rows)
        row = row->parentItem();
    if (next && next != focused && row->isAncestorOf(next))
        return false; // another control of the same row
    int index = -1;
    QMetaObject::invokeMethod(m_content, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, row->x() + row->width() / 2),
                              Q_ARG(qreal, row->y() + row->height() / 2));
    if (index < 0)
        return false;
    if (focusRow(index + (forward ? 1 : -1), forward))
        return true;
    // Past the end: the first control beyond the list.
    for (QQuickItem* item = next; item && item != focused;
         item = item->nextItemInFocusChain(forward)) {
        if (!rows->isAncestorOf(item)) {
            item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Focuses the row at `first`, or the nearest after it that way with a
// control that takes the focus.
bool ScrollViewport::focusRow(int first, bool forward)
{
    const int count = m_content->property("count").toInt();
    for (int i = first; i >= 0 && i < count; i += forward ? 1 : -1) {
        showRow(i);
        QQuickItem* made = nullptr;
        QMetaObject::invokeMethod(m_content, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, made),
                                  Q_ARG(int, i));
        if (QQuickItem* control = made ? focusableIn(made, forward) : nullptr) {
            control->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// The view places the row as little as it must; the list takes that place.
void ScrollViewport::showRow(int index)
{
    constexpr int contain = 4; // ListView.Contain, GridView.Contain
    m_positioning = true;
    QMetaObject::invokeMethod(m_content, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, contain));
    m_positioning = false;
    const double top =
        m_content->property("originY").toDouble() - m_content->property("topMargin").toDouble();
    double y = m_list->viewport().top() + top - m_content->property("contentY").toDouble();
    // The first and last rows come with the list's margins.
    if (index == 0)
        y = m_list->fullyUp();
    else if (index == m_content->property("count").toInt() - 1)
        y = m_list->fullyDown();
    m_list->fling().stop();
    m_list->setY(std::clamp(y, m_list->fullyDown(), m_list->fullyUp()));
    placeContent();
}

} // namespace utils
