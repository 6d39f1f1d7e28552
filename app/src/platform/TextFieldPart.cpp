/*
 * Holds a text field's state, with the hint stored in the text itself: focusIn() clears the text
 * if it equals the hint, and focusOut() puts the hint back if the text is empty.
 */
#include "platform/TextFieldPart.h"

namespace platform {

void TextFieldPart::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

void TextFieldPart::setHint(const QString& hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged();
}

void TextFieldPart::setPattern(const QString& pattern)
{
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    emit patternChanged();
}

// With hint Name, the text Name reads as empty; any other text is given as it is.
QString TextFieldPart::value() const
{
    return !m_hint.isEmpty() && m_text == m_hint ? QString() : m_text;
}

void TextFieldPart::focusIn()
{
    if (!m_hint.isEmpty() && m_text == m_hint)
        setText(QString());
    setFocused(true);
    emit focusedIn();
}

void TextFieldPart::focusOut()
{
    if (!m_hint.isEmpty() && m_text.isEmpty())
        setText(m_hint);
    setFocused(false);
    emit focusedOut();
}

void TextFieldPart::setFocused(bool focused)
{
    if (focused == m_focused)
        return;
    m_focused = focused;
    emit focusedChanged();
}

} // namespace platform
