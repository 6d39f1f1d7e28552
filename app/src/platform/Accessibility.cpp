/*
 * Finds or creates the object behind an item's `Accessible` properties and reads or writes its
 * role through the property system. Reading goes through `existing` and leaves the item as it was,
 * while setting a default role goes through `attached`, which may create the object.
 */
#include "platform/Accessibility.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>

namespace platform {

QObject* Accessibility::attached(QQuickItem* item)
{
    if (!item)
        return nullptr;
    if (QObject* object = existing(item))
        return object;
    QQmlContext* context = qmlContext(item);
    if (!context)
        return nullptr;
    // Resolving the name in the item's own context is what creates the attached object, so that
    // context must import the type.
    const QQmlProperty property(item, QStringLiteral("Accessible.role"), context);
    QObject* object = property.object();
    return object == item ? nullptr : object;
}

// The attached object is a child of its item; its class is Qt Quick's
// private one, known here only by name.
QObject* Accessibility::existing(const QQuickItem* item)
{
    if (!item)
        return nullptr;
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

void Accessibility::setDefaultRole(QQuickItem* item, QAccessible::Role role)
{
    QObject* object = attached(item);
    // NoRole means that the view has not chosen, so a role it did set is kept.
    if (object && object->property("role").toInt() == QAccessible::NoRole)
        object->setProperty("role", int(role));
}

QAccessible::Role Accessibility::role(const QQuickItem* item)
{
    const QObject* object = existing(item);
    return object ? QAccessible::Role(object->property("role").toInt()) : QAccessible::NoRole;
}

} // namespace platform
