/*
 * Turns one trip into an iCalendar event with a reminder and hands it to the device to open. ics()
 * collects the lines, free text passes through escaped() as its line is built, and folded() then
 * cuts each line to length and ends it. That order matters: escaping lengthens the text and
 * removes real line breaks, so it must come before the lines are measured. Nothing is kept between
 * calls, and the stamp comes from the caller.
 */
#include "utils/TripCalendar.h"

#include "platform/Device.h"
#include "utils/TripTime.h"

#include <QCoreApplication>
#include <QStringList>

namespace utils {

namespace {

constexpr qsizetype LINE_OCTETS = 75;

QString localStamp(const QDateTime& at)
{
    // Bare wall-clock time without an offset: the TZID beside it in DTSTART names the zone.
    return TripTime::inTripZone(at).toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QString words(const char* source)
{
    // The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing
    // and returns the English source.
    return QCoreApplication::translate("utils::TripCalendar", source);
}

} // namespace

QString TripCalendar::escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // One pass, so added backslashes are not escaped again: "A, B;C" becomes "A\, B\;C".
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\n");
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            // Other control characters are not allowed in a TEXT value.
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray TripCalendar::folded(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = LINE_OCTETS;
    // 160 ASCII bytes give pieces of 75, 74 and 11; exactly 75 stay on one line.
    while (bytes.size() - start > room) {
        // If a two-byte character covers offsets 74 and 75, `end` moves from 75 to 74. A character
        // has at most four bytes, so `end` stays above `start` and the loop advances.
        qsizetype end = start + room;
        // Back off to the first byte of a character: continuation bytes are 10xxxxxx.
        while (end > start && (uchar(bytes.at(end)) & 0xC0) == 0x80)
            --end;
        out += bytes.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = LINE_OCTETS - 1; // the leading blank counts
    }
    out += bytes.mid(start);
    out += "\r\n";
    return out;
}

QByteArray TripCalendar::ics(const Trip& trip, const QDateTime& stamp,
                             platform::Language::Code language)
{
    if (!trip.departure.isValid() || trip.bookingId.isEmpty() || !stamp.isValid())
        return {};
    //: The calendar event's title; %1 is where the trip leaves from, %2 where it goes.
    const QString summary =
        words(QT_TRANSLATE_NOOP("utils::TripCalendar", "Shuttle %1 - %2")).arg(trip.from, trip.to);
    QStringList description;
    if (!trip.bookingNumber.isEmpty())
        description << words(QT_TRANSLATE_NOOP("utils::TripCalendar", "Booking number: %1"))
                           .arg(trip.bookingNumber);
    if (!trip.seats.isEmpty())
        description << words(QT_TRANSLATE_NOOP("utils::TripCalendar", "Seats: %1")).arg(trip.seats);
    // `language` shapes only this date; the words come from the translators installed in the app.
    description << words(QT_TRANSLATE_NOOP("utils::TripCalendar", "Departure: %1"))
                       .arg(TripTime::dateAndTime(trip.departure, language));

    // Blocks nest, so each END closes the latest open BEGIN, and the TZID in DTSTART must equal
    // the one in VTIMEZONE. The UID depends on the booking alone, so a calendar can recognise the
    // same trip when it is opened again. The alarm goes off two hours before the start.
    const QStringList lines = {
        QStringLiteral("BEGIN:VCALENDAR"),
        QStringLiteral("VERSION:2.0"),
        QStringLiteral("PRODID:-//Vantora//Trips//EN"),
        QStringLiteral("CALSCALE:GREGORIAN"),
        QStringLiteral("METHOD:PUBLISH"),
        // Jakarta keeps UTC+7 all year: one standard part, no daylight saving.
        QStringLiteral("BEGIN:VTIMEZONE"),
        QStringLiteral("TZID:Asia/Jakarta"),
        QStringLiteral("BEGIN:STANDARD"),
        QStringLiteral("DTSTART:19700101T000000"),
        QStringLiteral("TZOFFSETFROM:+0700"),
        QStringLiteral("TZOFFSETTO:+0700"),
        QStringLiteral("TZNAME:WIB"),
        QStringLiteral("END:STANDARD"),
        QStringLiteral("END:VTIMEZONE"),
        QStringLiteral("BEGIN:VEVENT"),
        QStringLiteral("UID:booking-") + trip.bookingId + QStringLiteral("@vantora"),
        QStringLiteral("DTSTAMP:") + stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")),
        QStringLiteral("DTSTART;TZID=Asia/Jakarta:") + localStamp(trip.departure),
        QStringLiteral("SUMMARY:") + escaped(summary),
        QStringLiteral("LOCATION:") + escaped(trip.from),
        QStringLiteral("DESCRIPTION:") + escaped(description.join(QLatin1Char('\n'))),
        QStringLiteral("BEGIN:VALARM"),
        QStringLiteral("ACTION:DISPLAY"),
        QStringLiteral("DESCRIPTION:") + escaped(summary),
        QStringLiteral("TRIGGER:-PT2H"),
        QStringLiteral("END:VALARM"),
        QStringLiteral("END:VEVENT"),
        QStringLiteral("END:VCALENDAR"),
    };
    QByteArray out;
    for (const QString& line : lines)
        out += folded(line);
    return out;
}

bool TripCalendar::open(platform::Device& device, const Trip& trip, const QDateTime& stamp,
                        platform::Language::Code language)
{
    const QByteArray text = ics(trip, stamp, language);
    // ics() gives no bytes for a trip without a valid departure or a booking, and then the device
    // is not asked.
    if (text.isEmpty())
        return false;
    return device.openFile(QStringLiteral("trip-") + trip.bookingId + QStringLiteral(".ics"), text);
}

} // namespace utils
