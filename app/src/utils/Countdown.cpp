#include "utils/Countdown.h"

#include "platform/Clock.h"

namespace utils {

namespace {

constexpr qint64 SECOND = 1000;
constexpr qint64 MINUTE = 60 * SECOND;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

QString count(qint64 n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// Two units, the second left out when it is zero.
QString pair(qint64 big, const char* bigOne, const char* bigMany, qint64 small,
             const char* smallOne, const char* smallMany)
{
    QString text = count(big, bigOne, bigMany);
    if (small > 0)
        text += QLatin1Char(' ') + count(small, smallOne, smallMany);
    return text + QStringLiteral(" left");
}

} // namespace

QString Countdown::text(const QDateTime& deadline, qint64 now)
{
    if (!deadline.isValid())
        return {};
    const qint64 left = deadline.toMSecsSinceEpoch() - now;
    if (left <= 0)
        return EXPIRED;
    // Whole seconds rounded up, so "0:00 left" is never shown before the end.
    const qint64 seconds = (left + SECOND - 1) / SECOND;
    if (seconds < 3600)
        return QStringLiteral("%1:%2 left")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const qint64 rounded = seconds * SECOND;
    if (rounded < DAY)
        return pair(rounded / HOUR, "hour", "hours", rounded % HOUR / MINUTE, "minute", "minutes");
    return pair(rounded / DAY, "day", "days", rounded % DAY / HOUR, "hour", "hours");
}

QString Countdown::text(const QDateTime& deadline, const platform::Clock& clock)
{
    return text(deadline, clock.currentDateTime().toMSecsSinceEpoch());
}

qint64 Countdown::nextChangeMs(const QDateTime& deadline, qint64 now)
{
    if (!deadline.isValid())
        return -1;
    const qint64 left = deadline.toMSecsSinceEpoch() - now;
    if (left <= 0)
        return -1;
    // The text follows the whole seconds left, which drop at these moments.
    const qint64 untilDrop = left % SECOND;
    return untilDrop == 0 ? SECOND : untilDrop;
}

} // namespace utils
