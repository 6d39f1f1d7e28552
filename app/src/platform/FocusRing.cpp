#include "platform/FocusRing.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QSGRectangleNode>

namespace platform {

namespace {

constexpr qreal outerWidth = 3;
constexpr qreal innerWidth = 2;
const QColor outerColour(0x0B, 0x1F, 0x44);
const QColor innerColour(Qt::white);

void addFrame(QQuickWindow* window, QSGNode* parent, const QRectF& r, qreal width,
              const QColor& colour)
{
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
        return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

QSGNode* FocusRing::update(QQuickItem* item, QSGNode* node, bool shown)
{
    delete node;
    const QRectF bounds = item->boundingRect();
    if (!shown || !item->window() || bounds.width() < 2 * (outerWidth + innerWidth) ||
        bounds.height() < 2 * (outerWidth + innerWidth))
        return nullptr;
    auto* ring = new QSGNode;
    addFrame(item->window(), ring, bounds, outerWidth, outerColour);
    addFrame(item->window(), ring,
             bounds.adjusted(outerWidth, outerWidth, -outerWidth, -outerWidth), innerWidth,
             innerColour);
    return ring;
}

} // namespace platform
