/*
 * Turns a JSON number or digit string into a whole amount within 0..MAX, and gives nullopt for
 * everything else.
 */
#include "utils/ReplyAmount.h"

#include <QRegularExpression>

#include <cmath>

namespace utils {

std::optional<qint64> ReplyAmount::read(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number) || number < 0 || number > double(MAX) ||
            number != std::floor(number))
            return std::nullopt;
        return qint64(number);
    }
    if (value.isString()) {
        static const QRegularExpression digits(QStringLiteral("^[0-9]{1,16}$"));
        const QString text = value.toString();
        if (!digits.match(text).hasMatch())
            return std::nullopt;
        // Sixteen digits always fit in qint64, so this cannot overflow; "9999999999999999" parses
        // and then fails the MAX check.
        const qint64 number = text.toLongLong();
        if (number > MAX)
            return std::nullopt;
        return number;
    }
    return std::nullopt;
}

} // namespace utils
