#pragma once

#include "platform/AccessibleItem.h"

namespace platform {

// What a screen reader sees of a text field (a TextInput its view made
// accessible): its drawn rectangle like any item, its typed text as its
// text and value, and what its view says about it (the hint, the marker of
// a field in error) as its description. A field whose text is exactly its
// `accessibleHint` (the hint drawn as the field's own text) holds no text.
// Its text can be read, selected and edited.
class AccessibleField : public AccessibleItem, public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleField(QQuickItem* item);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList actionNames() const override;
    // The hint a reader gives while the field is empty: the one it draws.
    QString placeholder() const;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    // The typed text: "" while the field shows its hint as its text.
    QString value() const;
    bool showsHint() const;
    void edit(int startOffset, int endOffset, const QString& text);
};

} // namespace platform
