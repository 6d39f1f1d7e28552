/*
 * Turns the server's time texts into moments, and moments into words on one fixed clock. Both
 * readers test the shape of the text first and leave the numbers to Qt; failing either gives an
 * invalid time, which the formatters turn into an empty text. The formatters of a moment convert
 * it through inTripZone themselves, so a caller may pass it in whatever zone it has.
 */
#include "utils/TripTime.h"

#include <QLocale>
#include <QRegularExpression>

namespace utils {

namespace {

const QLocale& english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    return locale;
}

} // namespace

QDateTime TripTime::readIso(const QString& text)
{
    // Qt reads a time without an offset as local time, which is a different
    // moment on every phone: the offset is required.
    static const QRegularExpression form(QStringLiteral(
        R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d{1,3})?)?(Z|[+-]\d{2}:\d{2})$)"));
    if (!form.match(text).hasMatch())
        return {};
    // The pattern checks only the shape: "2026-02-30T10:00Z" gets past it, and it is Qt that
    // refuses the day.
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    return at.isValid() ? at : QDateTime();
}

QDateTime TripTime::readLocal(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})(\.\d+)?$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    QDateTime at = QDateTime::fromString(match.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        return {};
    // Keeps the clock reading and changes the moment: 19:30 stays 19:30 and now means 12:30 UTC.
    // toOffsetFromUtc would shift the hours instead.
    at.setOffsetFromUtc(OFFSET_SECONDS);
    return at;
}

QDateTime TripTime::inTripZone(const QDateTime& at)
{
    // Keeps the moment and changes the clock reading, the day too: 18:00 UTC on 26 December is
    // 01:00 on the 27th here.
    return at.isValid() ? at.toOffsetFromUtc(OFFSET_SECONDS) : QDateTime();
}

QString TripTime::date(const QDateTime& at, platform::Language::Code language)
{
    if (!at.isValid())
        return {};
    if (language == platform::Language::English)
        return english().toString(inTripZone(at), QStringLiteral("ddd, d MMM yyyy"));
    return platform::Language::localeOf(language).toString(inTripZone(at),
                                                           QStringLiteral("ddd, d MMM yyyy"));
}

QString TripTime::time(const QDateTime& at, platform::Language::Code language)
{
    if (!at.isValid())
        return {};
    // Indonesian writes the hours and minutes apart with a dot.
    return english().toString(inTripZone(at), language == platform::Language::English
                                                  ? QStringLiteral("HH:mm")
                                                  : QStringLiteral("HH.mm"));
}

QString TripTime::dateAndTime(const QDateTime& at, platform::Language::Code language)
{
    // Without this an invalid time would come out as a lone ", ".
    if (!at.isValid())
        return {};
    return date(at, language) + QStringLiteral(", ") + time(at, language);
}

// Converts no zone: the caller has already settled which day it is on the trip's clock.
QString TripTime::longDate(const QDate& day, platform::Language::Code language)
{
    if (!day.isValid())
        return {};
    if (language == platform::Language::English)
        return english().toString(day, QStringLiteral("d MMMM yyyy"));
    return platform::Language::localeOf(language).toString(day,
                                                           QStringLiteral("dddd, d MMMM yyyy"));
}

} // namespace utils
