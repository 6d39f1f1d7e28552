#include "utils/TextValidator.h"

#include <QRegularExpression>

namespace utils {

bool TextValidator::email(const QString& text)
{
    // Explicit ASCII ranges: \w and \d would admit other scripts' letters and digits.
    static const QRegularExpression pattern(
        QStringLiteral("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    return pattern.match(text).hasMatch();
}

} // namespace utils
