#include "net/Reply.h"

#include <QJsonDocument>
#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace net {

namespace {

// Integers keep their exact digits (the parser holds those up to 64 bits
// as integers); other numbers are written in plain decimal, never in
// exponent form, with the fewest digits that read back the same.
QString numberText(const QJsonValue& value)
{
    const QVariant number = value.toVariant();
    if (number.typeId() == QMetaType::LongLong)
        return QString::number(number.toLongLong());
    const double d = value.toDouble();
    if (!std::isfinite(d))
        return {};
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d, std::chars_format::fixed);
    if (result.ec != std::errc())
        return {};
    return QString::fromLatin1(buffer, int(result.ptr - buffer));
}

// Digits only, at least one, and not so many that they cannot be a count.
std::optional<qint64> digitsValue(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A whole number, as a JSON number or as a decimal text. `zeroFraction` lets
// the text end in "." and zeros ("50000.00", as a decimal column writes
// whole rupiah); any other fraction is no whole number and reads as nothing,
// never cut off to its whole part.
std::optional<qint64> wholeNumberOf(const QJsonValue& value, bool zeroFraction)
{
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d) || d < 0 || d >= 1e15 || d != std::floor(d))
            return std::nullopt;
        return qint64(d);
    }
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString().trimmed();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return digitsValue(text);
    const QStringView fraction = QStringView(text).mid(point + 1);
    if (!zeroFraction || fraction.isEmpty() ||
        !std::all_of(fraction.begin(), fraction.end(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    return digitsValue(QStringView(text).left(point));
}

} // namespace

std::optional<qint64> Reply::amountOf(const QJsonValue& value)
{
    const std::optional<qint64> amount = wholeNumberOf(value, true);
    if (!amount || *amount > MAX_AMOUNT)
        return std::nullopt;
    return amount;
}

std::optional<qint64> Reply::amount(const QString& key) const
{
    return amountOf(field(key));
}

std::optional<qint64> Reply::wholeOf(const QJsonValue& value, qint64 min, qint64 max)
{
    const std::optional<qint64> number = wholeNumberOf(value, false);
    if (!number || *number < min || *number > max)
        return std::nullopt;
    return number;
}

std::optional<qint64> Reply::whole(const QString& key, qint64 min, qint64 max) const
{
    return wholeOf(field(key), min, max);
}

std::optional<QTime> Reply::timeOf(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    const QStringList parts = value.toString().trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    int numbers[3] = {0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::optional<qint64> number =
            parts.at(i).size() <= 2 ? digitsValue(parts.at(i)) : std::nullopt;
        if (!number)
            return std::nullopt;
        numbers[i] = int(*number);
    }
    const QTime time(numbers[0], numbers[1], numbers[2]);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

const QJsonValue& Reply::value() const
{
    static const QJsonValue none;
    return m_value ? *m_value : none;
}

QJsonValue Reply::field(const QString& key) const
{
    if (!m_value || !m_value->isObject())
        return QJsonValue(QJsonValue::Undefined);
    return m_value->toObject().value(key);
}

bool Reply::has(const QString& key) const
{
    const QJsonValue value = field(key);
    return !value.isUndefined() && !value.isNull();
}

QString Reply::textOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return {};
    }
}

QString Reply::text(const QString& key) const
{
    return has(key) ? textOf(field(key)) : QString();
}

bool Reply::equals(const QString& key, const QString& digits) const
{
    return has(key) && text(key) == digits;
}

QJsonArray Reply::list(const QString& key) const
{
    return field(key).toArray();
}

QString Reply::toDebugText() const
{
    if (!m_value)
        return QStringLiteral("(no reply)");
    if (m_value->isObject())
        return QString::fromUtf8(QJsonDocument(m_value->toObject()).toJson(QJsonDocument::Compact));
    if (m_value->isArray())
        return QString::fromUtf8(QJsonDocument(m_value->toArray()).toJson(QJsonDocument::Compact));
    return textOf(*m_value);
}

} // namespace net
