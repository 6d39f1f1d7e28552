#pragma once

#include <QAccessibleObject>
#include <QPointer>
#include <QQuickItem>

namespace platform {

// What a screen reader sees of an item that its view made accessible (it has
// the `Accessible` attached object and is not ignored). Qt Quick's own
// interface reports an item's size without the scale of the screen it sits
// on, names a control only by what its view spells out, and keeps what a
// popup covers in view; this one reports what is drawn:
// - extents are the item's drawn rectangle (a control's: the box it takes
//   taps in), every scale of its ancestors applied;
// - a control without a name of its own is named by the texts drawn over it;
// - an item under an ancestor whose `accessibleCovered` property is true
//   (what a popup or a covering page lies over) is neither shown nor listed;
// - press and toggle act as a tap does (the item's accessiblePressAction(),
//   or the view's Accessible.onPressAction).
// A one-line text field is an AccessibleField.
class AccessibleItem : public QAccessibleObject,
                       public QAccessibleActionInterface,
                       public QAccessibleTextInterface
{
public:
    explicit AccessibleItem(QQuickItem* item);

    // Puts this interface in place of Qt Quick's for every item made after.
    static void install();
    static bool isAccessible(const QQuickItem* item);
    static bool isCovered(const QQuickItem* item);
    static bool isDecoration(const QQuickItem* item);
    // The drawn rectangle of an item in screen coordinates.
    static QRect screenRect(const QQuickItem* item);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }
    QList<QQuickItem*> children() const;
    QString drawnText() const;
    QString ownText() const;
    bool isTextItem() const;
};

} // namespace platform
