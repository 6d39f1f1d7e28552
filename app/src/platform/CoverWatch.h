#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace platform {

// Tells a screen reader when what an item holds is covered or uncovered
// (its `accessibleCovered` property, set by the view while a popup or a
// covering page lies over it): the item, or the accessible items it holds
// if it is none itself, are announced hidden or shown. Made once for each
// such item, as a child of it, when the first accessible item under it is.
class CoverWatch : public QObject
{
    Q_OBJECT
public:
    // Watches every ancestor of `item` with the property, once.
    static void watchAncestors(QQuickItem* item);

private slots:
    void announce();

private:
    explicit CoverWatch(QQuickItem* item);
    QPointer<QQuickItem> m_item;
};

} // namespace platform
