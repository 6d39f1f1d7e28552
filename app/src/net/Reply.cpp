#include "net/Reply.h"

#include <QJsonDocument>
#include <QVariant>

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

} // namespace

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
