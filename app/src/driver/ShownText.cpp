/*
 * Decides whether a text seen on screen is what an English script text stands for. A constructor
 * loads a compiled translation file once: read() walks its bytes and hands each message to add(),
 * which files it under its source text or, if the source has arguments, as a pattern. matches()
 * then tries the text itself, its clock form and last the translations. A missing or damaged file
 * raises no error; entries read before the damage stay in use.
 */
#include "driver/ShownText.h"

#include "utils/TripTime.h"

#include <QFile>
#include <QTimeZone>
#include <QtEndian>

namespace driver {

namespace {

// The compiled translation file: a magic number, then tagged sections; the
// messages' section is a run of tagged fields, each message ending in its
// own tag.
constexpr unsigned char QM_MAGIC[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                        0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
constexpr quint8 SECTION_MESSAGES = 0x69;
enum Field : quint8 {
    End = 1,
    Translation = 3,
    Obsolete1 = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

const QRegularExpression& argumentMarker()
{
    static const QRegularExpression marker(QStringLiteral("%(n|[1-9])"));
    return marker;
}

} // namespace

ShownText::ShownText(platform::Language::Code language)
    : ShownText(language == platform::Language::English
                    ? QString()
                    : QStringLiteral(":/i18n/vantora_") + platform::Language::codeOf(language) +
                          QStringLiteral(".qm"),
                language)
{
}

ShownText::ShownText(const QString& qmFile, platform::Language::Code language)
    : m_language(language)
{
    if (qmFile.isEmpty())
        return;
    QFile file(qmFile);
    if (file.open(QIODevice::ReadOnly))
        read(file.readAll());
}

void ShownText::read(const QByteArray& qm)
{
    const auto* data = reinterpret_cast<const uchar*>(qm.constData());
    const qsizetype size = qm.size();
    if (size < 16 || memcmp(data, QM_MAGIC, 16) != 0)
        return;
    qsizetype at = 16;
    while (at + 5 <= size) {
        const quint8 tag = data[at];
        const quint32 length = qFromBigEndian<quint32>(data + at + 1);
        at += 5;
        // Compared with what is left instead of being added to the position first, so a bogus
        // length cannot move it past the data.
        if (length > quint32(size - at))
            return;
        if (tag != SECTION_MESSAGES) {
            at += length;
            continue;
        }
        const qsizetype end = at + length;
        QString source;
        QStringList translations;
        while (at < end) {
            const quint8 field = data[at++];
            if (field == End) {
                // End closes a message: the source and the translations gathered since the last
                // End belong together. Plural forms come as several Translation fields, so the
                // list can hold more than one.
                if (!source.isEmpty())
                    add(source, translations);
                source.clear();
                translations.clear();
                continue;
            }
            // This field has no length word, just four bytes to step over. If that runs past the
            // section, the loop condition ends the walk and the position is set back to end.
            if (field == Obsolete1) {
                at += 4;
                continue;
            }
            if (at + 4 > end)
                return;
            const quint32 bytes = qFromBigEndian<quint32>(data + at);
            at += 4;
            // This length marks a translation that is not there. No bytes follow it, so the
            // position must not move further.
            if (field == Translation && bytes == 0xffffffff)
                continue;
            if (bytes > quint32(end - at))
                return;
            if (field == Translation) {
                QString text(qsizetype(bytes / 2), Qt::Uninitialized);
                // Translations are stored as big-endian UTF-16, two bytes a code unit, while
                // source texts are UTF-8.
                for (qsizetype i = 0; i < text.size(); ++i)
                    text[i] = QChar(qFromBigEndian<quint16>(data + at + 2 * i));
                translations.append(text);
            } else if (field == SourceText) {
                source = QString::fromUtf8(qm.constData() + at, qsizetype(bytes));
            } else if (field != Context && field != Comment) {
                return;
            }
            at += bytes;
        }
        at = end;
    }
}

void ShownText::add(const QString& source, const QStringList& translations)
{
    if (translations.isEmpty())
        return;
    if (!source.contains(argumentMarker())) {
        // The same source may occur in several contexts. Their translations gather in one list,
        // and any of them counts as a match.
        m_bySource[source].append(translations);
        return;
    }
    // "Welcome, %1" reads "Welcome, Dewi": the marker's place is the argument.
    Template entry;
    QString pattern = QStringLiteral("^");
    qsizetype from = 0;
    for (const QRegularExpressionMatch& marker : argumentMarker().globalMatch(source)) {
        pattern += QRegularExpression::escape(source.mid(from, marker.capturedStart() - from));
        const QString which = marker.captured(1);
        pattern +=
            which == QLatin1String("n") ? QStringLiteral("([0-9]+)") : QStringLiteral("(.+)");
        // Captures follow the order in the text, not the numbers: "%2 of %1" gives arguments {2,
        // 1}, so translationsOf() puts the first capture in place of %2. Zero stands for %n.
        entry.arguments.append(which == QLatin1String("n") ? 0 : which.toInt());
        from = marker.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(from)) + QLatin1Char('$');
    entry.source = QRegularExpression(pattern);
    entry.translations = translations;
    m_templates.append(entry);
}

QStringList ShownText::translationsOf(const QString& wanted) const
{
    QStringList found = m_bySource.value(wanted);
    for (const Template& entry : m_templates) {
        const QRegularExpressionMatch match = entry.source.match(wanted);
        if (!match.hasMatch())
            continue;
        // Taken as a copy because the markers are replaced in it. For the source "Welcome, %1" and
        // the wanted text "Welcome, Dewi", the first capture "Dewi" takes the place of %1 in the
        // translation.
        for (QString translation : entry.translations) {
            for (int i = 0; i < entry.arguments.size(); ++i) {
                const int argument = entry.arguments.at(i);
                const QString marker = argument == 0
                                           ? QStringLiteral("%n")
                                           : QStringLiteral("%") + QString::number(argument);
                translation.replace(marker, match.captured(i + 1));
            }
            found.append(translation);
        }
    }
    return found;
}

bool ShownText::matches(const QString& shown, const QString& wanted) const
{
    if (shown == wanted)
        return true;
    if (m_language == platform::Language::English)
        return false;
    static const QRegularExpression clock(QStringLiteral("^([0-9]{1,2}):([0-9]{2})$"));
    if (const QRegularExpressionMatch time = clock.match(wanted); time.hasMatch()) {
        // The script gives only a clock time, so the day is a fixed one, and the fixed offset
        // keeps the machine's own time zone out of the value. If this form does not match, the
        // catalogue is still tried.
        const QDateTime at(QDate(2026, 1, 1),
                           QTime(time.captured(1).toInt(), time.captured(2).toInt()),
                           QTimeZone(utils::TripTime::OFFSET_SECONDS));
        if (at.isValid() && shown == utils::TripTime::time(at, m_language))
            return true;
    }
    return translationsOf(wanted).contains(shown);
}

} // namespace driver
