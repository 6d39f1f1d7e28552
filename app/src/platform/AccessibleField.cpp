/*
 * Presents a text input to assistive technology by reading and driving the item through its
 * properties and invokable methods. Reading goes through `value`, which is empty while the hint
 * stands in as the field's text, so lengths, offsets and selections describe typed text only. The
 * three editing calls share `edit`, which takes the focus before it measures anything. Whatever is
 * not special to a field is left to `AccessibleItem`.
 */
#include "platform/AccessibleField.h"

#include "platform/Accessibility.h"

#include <QQuickWindow>

namespace platform {

AccessibleField::AccessibleField(QQuickItem* item) : AccessibleItem(item) {}

QString AccessibleField::placeholder() const
{
    const QString shown = object()->property("shownHint").toString();
    return shown.isEmpty() ? object()->property("accessibleHint").toString() : shown;
}

bool AccessibleField::showsHint() const
{
    const QString hint = object()->property("accessibleHint").toString();
    // Without the test for an empty hint, an empty field whose view sets no hint would count as
    // showing one.
    return !hint.isEmpty() && object()->property("text").toString() == hint;
}

QString AccessibleField::value() const
{
    return showsHint() ? QString() : object()->property("text").toString();
}

QString AccessibleField::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return value();
    return AccessibleItem::text(t);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State s = AccessibleItem::state();
    // Replaces what the base class took from the attached object: here the input's own `readOnly`
    // decides, and the two flags are opposites.
    s.editable = !object()->property("readOnly").toBool();
    s.readOnly = !s.editable;
    // A field counts as focusable even when it is not a tab stop; the base class has already
    // worked out `disabled`.
    s.focusable = !s.disabled;
    s.selectableText = true;
    return s;
}

void* AccessibleField::interface_cast(QAccessible::InterfaceType type)
{
    // The caller uses the returned pointer as the interface it asked for, so the cast must name
    // exactly that base. The base class would refuse the text interface here, as a field is not a
    // text item.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return AccessibleItem::interface_cast(type);
}

QStringList AccessibleField::actionNames() const
{
    return state().disabled ? QStringList() : QStringList{setFocusAction()};
}

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // Offsets into the hint would mean nothing to a reader who is told the field is empty, so the
    // selection stays at 0, 0.
    if (selectionIndex != 0 || showsHint())
        return;
    *startOffset = object()->property("selectionStart").toInt();
    *endOffset = object()->property("selectionEnd").toInt();
}

int AccessibleField::selectionCount() const
{
    int start = 0;
    int end = 0;
    selection(0, &start, &end);
    return start != end ? 1 : 0;
}

void AccessibleField::addSelection(int startOffset, int endOffset)
{
    // The field holds a single selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

void AccessibleField::removeSelection(int)
{
    QMetaObject::invokeMethod(object(), "deselect");
}

void AccessibleField::setSelection(int, int startOffset, int endOffset)
{
    if (!showsHint())
        QMetaObject::invokeMethod(object(), "select", Q_ARG(int, startOffset),
                                  Q_ARG(int, endOffset));
}

int AccessibleField::cursorPosition() const
{
    return showsHint() ? 0 : object()->property("cursorPosition").toInt();
}

void AccessibleField::setCursorPosition(int position)
{
    // The position after the last character is valid: in "abc", 9 becomes 3 and -2 becomes 0.
    if (!showsHint())
        object()->setProperty("cursorPosition", qBound(0, position, characterCount()));
}

QString AccessibleField::text(int startOffset, int endOffset) const
{
    // The end is exclusive: 1 to 3 of "hello" is "el".
    return value().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const
{
    return int(value().size());
}

QRect AccessibleField::characterRect(int offset) const
{
    const auto* input = static_cast<const QQuickItem*>(object());
    if (!input->window() || offset < 0 || offset >= characterCount())
        return {};
    QRectF local;
    QMetaObject::invokeMethod(object(), "positionToRectangle", Q_RETURN_ARG(QRectF, local),
                              Q_ARG(int, offset));
    QRectF next;
    QMetaObject::invokeMethod(object(), "positionToRectangle", Q_RETURN_ARG(QRectF, next),
                              Q_ARG(int, offset + 1));
    // The input gives a cursor rectangle for a position, so a character's width is the distance to
    // the next position: left edges at 10 and 18 give a box from 10 to 18. The minimum of 1 keeps
    // the box from being empty.
    local.setRight(qMax(local.left() + 1, next.left()));
    const QRectF scene = input->mapRectToScene(local);
    return scene.translated(input->window()->mapToGlobal(QPoint(0, 0))).toAlignedRect();
}

int AccessibleField::offsetAtPoint(const QPoint& point) const
{
    // The point is in screen coordinates, as `characterRect` returns them. The first character
    // that contains it wins, and a point beside the text gives -1.
    for (int i = 0; i < characterCount(); ++i)
        if (characterRect(i).contains(point))
            return i;
    return -1;
}

// Edits as typing does: the field takes the focus first (a field showing its
// hint lets it go), and the view hears of the change as of a keystroke.
void AccessibleField::edit(int startOffset, int endOffset, const QString& text)
{
    auto* input = static_cast<QQuickItem*>(object());
    if (object()->property("readOnly").toBool() || !input->isEnabled() || !input->isVisible() ||
        isCovered(input))
        return;
    input->forceActiveFocus(Qt::OtherFocusReason);
    // Measured after the focus change, since a hint that has just gone would give the wrong
    // length.
    const int length = characterCount();
    const int start = qBound(0, startOffset, length);
    // The end is never before the start: in "abcd", 2 to 9 removes 2 to 4, while 3 to 1 removes
    // nothing.
    const int end = qBound(start, endOffset, length);
    if (end > start)
        QMetaObject::invokeMethod(object(), "remove", Q_ARG(int, start), Q_ARG(int, end));
    // The removal began at `start`, so that offset is still right for the insertion.
    if (!text.isEmpty())
        QMetaObject::invokeMethod(object(), "insert", Q_ARG(int, start), Q_ARG(QString, text));
}

void AccessibleField::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, {});
}

void AccessibleField::insertText(int offset, const QString& text)
{
    // An empty range removes nothing, which leaves a pure insertion.
    edit(offset, offset, text);
}

void AccessibleField::replaceText(int startOffset, int endOffset, const QString& text)
{
    edit(startOffset, endOffset, text);
}

} // namespace platform
