#pragma once

#include <QValidator>
#include <QtQml/qqmlregistration.h>

namespace platform {

// A text field's input restriction: a hyphen between two characters admits
// every character from the first to the second in character-code order (in
// either order); every other character of the pattern, the blank included,
// admits itself. An empty pattern admits everything. Text holding any
// character that is not admitted is Invalid, so the field refuses the keystroke.
class RestrictionValidator : public QValidator
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pattern READ pattern WRITE setPattern NOTIFY patternChanged)
public:
    explicit RestrictionValidator(QObject* parent = nullptr) : QValidator(parent) {}

    QString pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    State validate(QString& input, int& pos) const override;

    static bool admits(const QString& pattern, QChar c);
    static bool admitsAll(const QString& pattern, const QString& text);

signals:
    void patternChanged();

private:
    QString m_pattern;
};

} // namespace platform
