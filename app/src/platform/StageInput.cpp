/*
 * Filters the events of the window it sits in and turns left-button and touch input into press,
 * move and release calls on the stage. itemChange moves the filter along when the item enters or
 * leaves a window; eventFilter sorts events to onMouse or onTouch. One touch id is followed at a
 * time, and -1 means none.
 */
#include "platform/StageInput.h"

#include "platform/Stage.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

namespace platform {

StageInput::StageInput(QQuickItem* parent) : QQuickItem(parent) {}

StageInput::~StageInput()
{
    watch(nullptr);
}

void StageInput::setStage(Stage* stage)
{
    if (stage == m_stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void StageInput::itemChange(ItemChange change, const ItemChangeData& data)
{
    // The window is null when the item leaves its scene, which only removes the filter.
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

void StageInput::watch(QQuickWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    // A touch begun in the old window will not end in the new one.
    m_touchId = -1;
    if (m_window)
        m_window->installEventFilter(this);
}

// At the window, before Qt Quick maps them, event positions are in window
// coordinates, which are the scene's.
bool StageInput::eventFilter(QObject* watched, QEvent* event)
{
    // onMouse and onTouch rely on this check that there is a stage.
    if (watched == m_window && m_stage) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            onMouse(event);
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            onTouch(event);
            break;
        default:
            break;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

void StageInput::onMouse(QEvent* event)
{
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A mouse event made from a touch is seen as the touch itself.
    if (mouse->device() && mouse->device()->type() == QInputDevice::DeviceType::TouchScreen)
        return;
    const QPointF at = mouse->position();
    if (event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton)
            m_stage->press(at);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (mouse->button() == Qt::LeftButton)
            m_stage->release(at);
    } else if (mouse->buttons() & Qt::LeftButton) {
        m_stage->move(at); // hovering is not a move of the finger
    }
}

void StageInput::onTouch(QEvent* event)
{
    auto* touch = static_cast<QTouchEvent*>(event);
    if (event->type() == QEvent::TouchCancel) {
        // A cancel ends the touch at the last known position, so that the stage does not stay
        // down.
        if (m_touchId >= 0)
            m_stage->release(m_stage->pointer());
        m_touchId = -1;
        return;
    }
    // The first finger down is the one followed until it lifts.
    for (const QEventPoint& point : touch->points()) {
        if (m_touchId < 0 && point.state() == QEventPoint::Pressed) {
            m_touchId = point.id();
            m_stage->press(point.position());
        } else if (point.id() == m_touchId) {
            if (point.state() == QEventPoint::Released) {
                // From here a finger newly pressed, even later in this list, can be followed; one
                // already down is not taken up.
                m_touchId = -1;
                m_stage->release(point.position());
            } else if (point.state() == QEventPoint::Updated) {
                m_stage->move(point.position());
            }
        }
    }
}

} // namespace platform
