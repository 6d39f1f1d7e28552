#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {

// A text field's state as its view shows it. With a hint, the hint is shown
// as the field's own text: focusing the field empties it only while it holds
// exactly the hint, leaving it empty puts the hint back, and text that is
// exactly the hint counts as empty. With no hint (a separate hint text over
// the field, or none) focus leaves the text alone.
class TextFieldPart : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Text fields belong to their screen's controller.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY hintChanged)
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
    Q_PROPERTY(bool focused READ isFocused NOTIFY focusedChanged)
public:
    explicit TextFieldPart(QObject* parent = nullptr) : QObject(parent) {}

    QString text() const { return m_text; }
    void setText(const QString& text);
    QString hint() const { return m_hint; }
    void setHint(const QString& hint);
    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);
    bool isFocused() const { return m_focused; }

    // The text, or "" while it is exactly the hint.
    QString value() const;
    bool isEmpty() const { return value().isEmpty(); }

    Q_INVOKABLE void focusIn();
    Q_INVOKABLE void focusOut();

signals:
    void textChanged();
    void hintChanged();
    void patternChanged();
    void focusedChanged();
    void focusedIn();
    void focusedOut();

private:
    void setFocused(bool focused);

    QString m_text;
    QString m_hint;
    QString m_pattern;
    bool m_focused = false;
};

} // namespace platform
