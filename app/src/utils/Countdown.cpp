#include "utils/Countdown.h"

#include "platform/Clock.h"

#include <QCoreApplication>

namespace utils {

namespace {

constexpr qint64 SECOND = 1000;
constexpr qint64 MINUTE = 60 * SECOND;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

// One and more are two sources, as English writes them apart.
QString days(qint64 n)
{
    return n == 1 ? QCoreApplication::translate("utils::Countdown", "%n day", nullptr, int(n))
                  : QCoreApplication::translate("utils::Countdown", "%n days", nullptr, int(n));
}

QString hours(qint64 n)
{
    return n == 1 ? QCoreApplication::translate("utils::Countdown", "%n hour", nullptr, int(n))
                  : QCoreApplication::translate("utils::Countdown", "%n hours", nullptr, int(n));
}

QString minutes(qint64 n)
{
    return n == 1 ? QCoreApplication::translate("utils::Countdown", "%n minute", nullptr, int(n))
                  : QCoreApplication::translate("utils::Countdown", "%n minutes", nullptr, int(n));
}

// Two units, the second left out when it is zero.
QString pair(const QString& big, qint64 small, QString (*smallText)(qint64))
{
    const QString both = small > 0 ? big + QLatin1Char(' ') + smallText(small) : big;
    //: The time left to pay, such as "2 hours 20 minutes left".
    return QCoreApplication::translate("utils::Countdown", "%1 left").arg(both);
}

} // namespace

QString Countdown::text(const QDateTime& deadline, qint64 now)
{
    if (!deadline.isValid())
        return {};
    const qint64 left = deadline.toMSecsSinceEpoch() - now;
    if (left <= 0)
        return QCoreApplication::translate("utils::Countdown", EXPIRED.toUtf8().constData());
    // Whole seconds rounded up, so "0:00 left" is never shown before the end.
    const qint64 seconds = (left + SECOND - 1) / SECOND;
    if (seconds < 3600)
        //: Minutes and seconds left to pay, such as "12:05 left".
        return QCoreApplication::translate("utils::Countdown", "%1:%2 left")
            .arg(seconds / 60)
            .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const qint64 rounded = seconds * SECOND;
    if (rounded < DAY)
        return pair(hours(rounded / HOUR), rounded % HOUR / MINUTE, minutes);
    return pair(days(rounded / DAY), rounded % DAY / HOUR, hours);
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
