#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QTime>

#include <optional>

namespace net {

// A normalised server reply: a parsed JSON value, or nothing when no usable
// reply exists. Fields are read by the app's rules: a missing or null field
// is absent, and a number equals its decimal text.
class Reply
{
public:
    Reply() = default;
    Reply(const QJsonValue& value) : m_value(value) {}

    bool exists() const { return m_value.has_value(); }
    const QJsonValue& value() const;
    bool isList() const { return exists() && m_value->isArray(); }
    QJsonArray list() const { return isList() ? m_value->toArray() : QJsonArray(); }

    bool has(const QString& key) const;
    // The field as text: strings as they are, numbers in their decimal form
    // (3 not 3.0), true/false as words; "" when absent.
    QString text(const QString& key) const;
    // True when the field is present and its text is `digits`.
    bool equals(const QString& key, const QString& digits) const;
    QJsonArray list(const QString& key) const;
    QJsonValue field(const QString& key) const;

    // The same rules for a value taken out of a reply (list rows).
    static QString textOf(const QJsonValue& value);

    // Checked readers: a value that does not read as what it has to be is
    // nothing, never 0, so the caller takes its failure path.
    //
    // The highest amount in rupiah a reply may carry; twice it still fits.
    static constexpr qint64 MAX_AMOUNT = 999'999'999'999;
    // An amount in whole rupiah, 0 to MAX_AMOUNT: a JSON number or a text of
    // digits, maybe followed by "." and zeros. A fraction of a rupiah is a
    // fault of the sender, so such an amount is nothing, as is any other.
    std::optional<qint64> amount(const QString& key) const;
    static std::optional<qint64> amountOf(const QJsonValue& value);
    // A whole number from `min` to `max`, as a JSON number or digits.
    std::optional<qint64> whole(const QString& key, qint64 min, qint64 max) const;
    static std::optional<qint64> wholeOf(const QJsonValue& value, qint64 min, qint64 max);
    // A time of day that exists: hours and minutes, maybe seconds, joined by
    // ":" ("07:30", "7:30:00"); nothing else.
    static std::optional<QTime> timeOf(const QJsonValue& value);

    // The reply text as the channel writes it to debug output.
    QString toDebugText() const;

private:
    std::optional<QJsonValue> m_value;
};

} // namespace net
