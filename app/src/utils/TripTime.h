#pragma once

#include "platform/Language.h"

#include <QDateTime>
#include <QString>

namespace utils {

// Times of a trip as the server sends them and as people read them. Trips run
// on Jakarta time (UTC+7, no daylight saving), whatever zone the phone is in,
// so a departure reads the same on every phone.
class TripTime
{
public:
    static constexpr int OFFSET_SECONDS = 7 * 3600;

    // An ISO 8601 date and time with its offset ("2026-12-26T19:30:00+07:00",
    // or "Z"); invalid for anything else, a time without an offset included.
    static QDateTime readIso(const QString& text);
    // A local trip time such as "2026-12-26 19:30:00" (a fraction after the
    // seconds is ignored), taken as Jakarta time; invalid when unreadable.
    static QDateTime readLocal(const QString& text);
    // The same moment on the trip's clock.
    static QDateTime inTripZone(const QDateTime& at);

    // "Sat, 26 Dec 2026", "19:30" and "Sat, 26 Dec 2026, 19:30" on the
    // trip's clock in English; "Sab, 26 Des 2026", "19.30" and
    // "Sab, 26 Des 2026, 19.30" in Indonesian; "" for an invalid time.
    static QString date(const QDateTime& at,
                        platform::Language::Code language = platform::Language::English);
    static QString time(const QDateTime& at,
                        platform::Language::Code language = platform::Language::English);
    static QString dateAndTime(const QDateTime& at,
                               platform::Language::Code language = platform::Language::English);
    // A day written out: "26 December 2026" in English, "Sabtu, 26 Desember
    // 2026" in Indonesian; "" for an invalid date.
    static QString longDate(const QDate& day, platform::Language::Code language);
};

} // namespace utils
