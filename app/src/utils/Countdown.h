#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace platform {
class Clock;
}

namespace utils {

// The time left to pay, as a short text against the platform clock: minutes
// and seconds in the last hour ("12:05 left"), hours and minutes within the
// day ("5 hours 20 minutes left"), days and hours further ahead ("2 days 3
// hours left"), and "Expired" from the deadline on. A deadline the app cannot
// read has no countdown: the text is "" and the screen shows none.
class Countdown
{
public:
    static inline const QString EXPIRED =
        QStringLiteral(QT_TRANSLATE_NOOP("utils::Countdown", "Expired"));

    // In the language of the installed translation.

    static QString text(const QDateTime& deadline, qint64 nowMsecsSinceEpoch);
    static QString text(const QDateTime& deadline, const platform::Clock& clock);
    // How long until the text may next change (at most a second), for the
    // screen's next refresh; -1 when it never will (expired or unreadable).
    static qint64 nextChangeMs(const QDateTime& deadline, qint64 nowMsecsSinceEpoch);
};

} // namespace utils
