#pragma once

#include "platform/Language.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace platform {
class Device;
}

namespace utils {

// A trip as an iCalendar (RFC 5545) event the phone's calendar can take:
// the departure on Jakarta time with its own time zone, and a reminder two
// hours before.
class TripCalendar
{
public:
    struct Trip
    {
        QString bookingId;     // makes the event's UID: a second export updates it
        QString bookingNumber; // shown in the description
        QString from;          // the departure place, the event's LOCATION
        QString to;
        QDateTime departure;
        QString seats; // "5,6"
    };

    // The whole .ics text; empty when the trip has no readable departure or
    // no booking id. `stamp` is when it is made (DTSTAMP).
    // Its words and the departure's date are in `language`.
    static QByteArray ics(const Trip& trip, const QDateTime& stamp,
                          platform::Language::Code language = platform::Language::English);
    // Writes the event for the phone to open; false when it was not handed over.
    static bool open(platform::Device& device, const Trip& trip, const QDateTime& stamp,
                     platform::Language::Code language = platform::Language::English);

    // A TEXT value with "\\", ";", "," and line breaks escaped.
    static QString escaped(const QString& text);
    // One content line folded at 75 octets, never inside a UTF-8 character;
    // each line ends in CRLF.
    static QByteArray folded(const QString& line);
};

} // namespace utils
