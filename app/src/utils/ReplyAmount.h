#pragma once

#include <QJsonValue>

#include <optional>

namespace utils {

// An amount of money as a reply sends it: whole rupiah, never negative, as a
// JSON number or its decimal text. Anything else does not read, and an amount
// that does not read is absent, never zero: a screen shows no figure rather
// than a wrong one.
class ReplyAmount
{
public:
    // Far above any fare, below where a double stops holding whole numbers.
    static constexpr qint64 MAX = 1'000'000'000'000'000;

    static std::optional<qint64> read(const QJsonValue& value);
};

} // namespace utils
