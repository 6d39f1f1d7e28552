/*
 * Decides which key presses activate a control and builds the scene-graph nodes of its focus ring.
 * update() replaces an item's paint node: it deletes the old one, then returns either null or a
 * fresh parent node holding two nested frames of four rectangles. The colours are properties of a
 * QML singleton in the item's engine; when either can't be read, there is no ring.
 */
#include "platform/FocusRing.h"

#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRectangleNode>

namespace platform {

namespace {

constexpr qreal outerWidth = 3;
constexpr qreal innerWidth = 2;

// The views' Theme of the item's engine; its colours are the ring's.
QColor themeColour(const QQuickItem* item, const char* name)
{
    QQmlEngine* engine = qmlEngine(item);
    if (!engine)
        return {};
    // Looked up once, at the first call that finds an engine. A failed lookup is kept as well, so
    // the type has to be registered before then.
    static const int theme = qmlTypeId("Vantora", 1, 0, "Theme");
    QObject* object = theme >= 0 ? engine->singletonInstance<QObject*>(theme) : nullptr;
    return object ? object->property(name).value<QColor>() : QColor();
}

void addFrame(QQuickWindow* window, QSGNode* parent, const QRectF& r, qreal width,
              const QColor& colour)
{
    // The upright sides run between the top and bottom ones, so no corner is painted twice: at
    // width 3 in an item 40 high they are 34 high.
    const QRectF sides[] = {
        {r.left(), r.top(), r.width(), width},
        {r.left(), r.bottom() - width, r.width(), width},
        {r.left(), r.top() + width, width, r.height() - 2 * width},
        {r.right() - width, r.top() + width, width, r.height() - 2 * width},
    };
    for (const QRectF& side : sides) {
        QSGRectangleNode* node = window->createRectangleNode();
        node->setRect(side);
        node->setColor(colour);
        parent->appendChildNode(node);
    }
}

} // namespace

bool FocusRing::activates(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_Select:
        // Keys on the numeric pad carry KeypadModifier, so its Enter counts too; with Shift, Ctrl
        // or Alt held the key does not activate.
        return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

QSGNode* FocusRing::update(QQuickItem* item, QSGNode* node, bool shown)
{
    // Takes the old rectangles with it, as child nodes belong to their parent.
    delete node;
    const QRectF bounds = item->boundingRect();
    // Both frames need 2 * (3 + 2) = 10 each way; in less, opposite sides would overlap.
    if (!shown || !item->window() || bounds.width() < 2 * (outerWidth + innerWidth) ||
        bounds.height() < 2 * (outerWidth + innerWidth))
        return nullptr;
    // Read while the scene is synchronised: the item's thread waits.
    const QColor outerColour = themeColour(item, "focusRing");
    const QColor innerColour = themeColour(item, "focusRingInner");
    if (!outerColour.isValid() || !innerColour.isValid())
        return nullptr;
    auto* ring = new QSGNode;
    addFrame(item->window(), ring, bounds, outerWidth, outerColour);
    addFrame(item->window(), ring,
             bounds.adjusted(outerWidth, outerWidth, -outerWidth, -outerWidth), innerWidth,
             innerColour);
    return ring;
}

} // namespace platform
