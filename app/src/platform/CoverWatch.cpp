/*
 * Turns a change of an item's `accessibleCovered` property into accessibility events.
 * watchAncestors() hangs a watcher on each item up the parent chain that has the property and no
 * watcher yet; the property's notify signal then runs announce(), which picks the targets and
 * sends the events.
 */
#include "platform/CoverWatch.h"

#include "platform/AccessibleItem.h"

#include <QAccessible>
#include <QMetaProperty>
#include <QQuickItem>

namespace platform {

namespace {

constexpr char kCovered[] = "accessibleCovered";

// The accessible items nearest under `item`, its own cover not minded.
void outermost(QQuickItem* item, QList<QQuickItem*>* found)
{
    for (QQuickItem* child : item->childItems()) {
        if (AccessibleItem::isAccessible(child))
            found->append(child);
        else
            outermost(child, found);
    }
}

} // namespace

CoverWatch::CoverWatch(QQuickItem* item) : QObject(item), m_item(item)
{
    const QMetaObject* meta = item->metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(kCovered));
    // The signal is known only at run time, as a QMetaMethod, so the slot is looked up as one too.
    if (property.hasNotifySignal())
        connect(item, property.notifySignal(), this,
                metaObject()->method(metaObject()->indexOfSlot("announce()")));
}

void CoverWatch::watchAncestors(QQuickItem* item)
{
    for (QQuickItem* p = item; p; p = p->parentItem()) {
        // Direct children only: a watcher found deeper down would belong to another item.
        if (p->metaObject()->indexOfProperty(kCovered) < 0 ||
            p->findChild<CoverWatch*>(QString(), Qt::FindDirectChildrenOnly))
            continue;
        new CoverWatch(p); // owned by the item
    }
}

void CoverWatch::announce()
{
    if (!m_item || !QAccessible::isActive())
        return;
    const bool covered = m_item->property(kCovered).toBool();
    QList<QQuickItem*> targets;
    if (AccessibleItem::isAccessible(m_item))
        targets.append(m_item);
    else
        outermost(m_item, &targets);
    for (QQuickItem* target : std::as_const(targets)) {
        if (!target->isVisible())
            continue;
        QAccessibleEvent shown(target, covered ? QAccessible::ObjectHide : QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        // The event carries which flags changed, not their new values, so `invisible` is set for
        // covering and uncovering alike.
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent state(target, changed);
        QAccessible::updateAccessibility(&state);
    }
}

} // namespace platform
