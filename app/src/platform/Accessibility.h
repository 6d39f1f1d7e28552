#pragma once

#include <QAccessible>

class QObject;
class QQuickItem;

namespace platform {

// The Qt Quick `Accessible` attached object of an item, reached from C++ so
// that the platform's controls are in the accessibility tree whether or not
// their view says anything about it.
class Accessibility
{
public:
    // The item's attached object, made on first use; null for an item made
    // outside QML (it has no imports to name the type by).
    static QObject* attached(QQuickItem* item);
    // The attached object if the item has one already; never makes it.
    static QObject* existing(const QQuickItem* item);
    // Gives the item the role unless its view gave it one.
    static void setDefaultRole(QQuickItem* item, QAccessible::Role role);
    static QAccessible::Role role(const QQuickItem* item);
};

} // namespace platform
