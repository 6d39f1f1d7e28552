#pragma once

class QKeyEvent;
class QQuickItem;
class QSGNode;

namespace platform {

// What the platform's controls share for the keyboard: the keys that
// activate a control, and the ring drawn round the one with the focus (a dark
// ring outside a light one, seen on any background).
class FocusRing
{
public:
    static bool activates(const QKeyEvent* event);
    // The item's paint node: the ring while shown, none otherwise.
    static QSGNode* update(QQuickItem* item, QSGNode* node, bool shown);
};

} // namespace platform
