/*
 * Turns the text of a drive script into a list of steps, or into one error that names the first
 * bad line. parse() cuts each line into an action word and the rest, looks the word up in a table
 * and lets a short-lived LineReader fill the step from the rest. The reading methods return a
 * usage message, an empty one meaning success, and parse() puts the line number in front. Ranges
 * and popup kinds are checked here, before any step is played.
 */
#include "driver/DriveScript.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace driver {

namespace {

constexpr int DEFAULT_WAIT_MS = 10000;
constexpr int LONGEST_WAIT_MS = 600000;
constexpr int LONGEST_GESTURE_MS = 60000;

const QHash<QString, DriveStep::Action>& actions()
{
    static const QHash<QString, DriveStep::Action> table{
        {QStringLiteral("tap"), DriveStep::Tap},
        {QStringLiteral("tap-text"), DriveStep::TapText},
        {QStringLiteral("type"), DriveStep::Type},
        {QStringLiteral("drag"), DriveStep::Drag},
        {QStringLiteral("pick"), DriveStep::Pick},
        {QStringLiteral("day"), DriveStep::Day},
        {QStringLiteral("month"), DriveStep::Month},
        {QStringLiteral("wait"), DriveStep::Wait},
        {QStringLiteral("wait-popup"), DriveStep::WaitPopup},
        {QStringLiteral("expect"), DriveStep::Expect},
        {QStringLiteral("shot"), DriveStep::Shot},
        {QStringLiteral("sleep"), DriveStep::Sleep},
        {QStringLiteral("key"), DriveStep::Key},
        {QStringLiteral("absent"), DriveStep::Absent},
    };
    return table;
}

// One kind can stand for several popup states: loader covers both loader and loaderCar. wait()
// accepts only the keys of this table, and popupStates() returns its values.
const QHash<QString, QStringList>& popupKinds()
{
    static const QHash<QString, QStringList> table{
        {QStringLiteral("dialog"), {QStringLiteral("confirmationDialog")}},
        {QStringLiteral("alert"), {QStringLiteral("messageAlert")}},
        {QStringLiteral("itemList"), {QStringLiteral("itemList")}},
        {QStringLiteral("calender"), {QStringLiteral("calender")}},
        {QStringLiteral("bookingStatus"), {QStringLiteral("bookingStatus")}},
        {QStringLiteral("loader"), {QStringLiteral("loader"), QStringLiteral("loaderCar")}},
    };
    return table;
}

// Both limits are included. A word with something left over, such as "10ms", fails toInt() and
// gives nullopt, as does a value too large for int.
std::optional<int> wholeNumber(const QString& word, int min, int max)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> decimal(const QString& word)
{
    bool ok = false;
    const double value = word.toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Reads the words after the action into the step; returns what is wrong.
class LineReader
{
public:
    // Keeps the rest in two forms: m_words for actions with separate arguments, and m_rest with
    // its inner spacing intact for actions that take free text.
    LineReader(DriveStep& step, const QString& rest)
        : m_step(step), m_rest(rest),
          m_words(rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
    {
    }

    QString read(const QString& action)
    {
        switch (m_step.action) {
        case DriveStep::Tap:
            return oneWord(action + QStringLiteral(" wants one control name"));
        case DriveStep::TapText:
            m_step.text = m_rest;
            return m_rest.isEmpty() ? QStringLiteral("tap-text wants the text to tap") : QString();
        case DriveStep::Absent:
            m_step.text = m_rest;
            return m_rest.isEmpty() ? QStringLiteral("absent wants the text that must not show")
                                    : QString();
        case DriveStep::Key:
            if (m_words.size() != 1 ||
                (m_words[0] != QLatin1String("Escape") && m_words[0] != QLatin1String("Back")))
                return QStringLiteral("key wants Escape or Back");
            m_step.name = m_words[0];
            return {};
        case DriveStep::Type:
        case DriveStep::Expect:
            return nameThenText(action);
        case DriveStep::Drag:
            return drag();
        case DriveStep::Pick:
            return count(QStringLiteral("pick wants a row index from 0"), 0, 9999);
        case DriveStep::Day:
            return day();
        case DriveStep::Month:
            return month();
        case DriveStep::Wait:
        case DriveStep::WaitPopup:
            return wait(action);
        case DriveStep::Shot:
            return shot();
        case DriveStep::Sleep:
            return count(QStringLiteral("sleep wants milliseconds"), 0, LONGEST_WAIT_MS);
        }
        return {};
    }

private:
    QString oneWord(const QString& usage)
    {
        if (m_words.size() != 1)
            return usage;
        m_step.name = m_words.first();
        return {};
    }

    QString nameThenText(const QString& action)
    {
        // Cuts at the first whitespace only, so "type city New York" gives the name "city" and the
        // text "New York". An expect line may stop after the name, which leaves the text empty; a
        // type line may not.
        const auto split = m_rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
        m_step.name = split < 0 ? m_rest : m_rest.left(split);
        m_step.text = split < 0 ? QString() : m_rest.mid(split).trimmed();
        const bool needsText = m_step.action == DriveStep::Type;
        if (m_step.name.isEmpty() || (needsText && m_step.text.isEmpty()))
            return action + (needsText ? QStringLiteral(" wants NAME TEXT")
                                       : QStringLiteral(" wants NAME and the text it shows"));
        return {};
    }

    QString drag()
    {
        const QString usage = QStringLiteral("drag wants NAME DX DY MS");
        if (m_words.size() != 4)
            return usage;
        // Distances may be negative or fractional, so "drag list 0 -250.5 300" is valid. Only the
        // duration must be a whole number, from 0 to 60000.
        const auto dx = decimal(m_words[1]), dy = decimal(m_words[2]);
        const auto ms = wholeNumber(m_words[3], 0, LONGEST_GESTURE_MS);
        if (!dx || !dy || !ms)
            return usage;
        m_step.name = m_words[0];
        m_step.by = QPointF(*dx, *dy);
        m_step.number = *ms;
        return {};
    }

    QString count(const QString& usage, int min, int max)
    {
        const auto value = m_words.size() == 1 ? wholeNumber(m_words[0], min, max) : std::nullopt;
        if (!value)
            return usage;
        m_step.number = *value;
        return {};
    }

    QString day()
    {
        const QString usage = QStringLiteral("day wants a day of the month, 1 to 31, or +N days");
        // Decided before the number is read, because it sets the range: "+7" becomes 7 with
        // fromToday set and may be 0 to 366, while "7" is a day of the month from 1 to 31. A lone
        // "+" leaves an empty word, which count() refuses.
        m_step.fromToday = m_words.size() == 1 && m_words[0].startsWith(QLatin1Char('+'));
        if (m_step.fromToday)
            m_words[0].remove(0, 1);
        return m_step.fromToday ? count(usage, 0, 366) : count(usage, 1, 31);
    }

    QString month()
    {
        if (m_words.size() != 1 ||
            (m_words[0] != QLatin1String("next") && m_words[0] != QLatin1String("prev")))
            return QStringLiteral("month wants next or prev");
        m_step.name = m_words[0];
        return {};
    }

    QString wait(const QString& action)
    {
        const bool popup = m_step.action == DriveStep::WaitPopup;
        const QString usage = action + (popup ? QStringLiteral(" wants KIND [SECONDS]")
                                              : QStringLiteral(" wants PATH [SECONDS]"));
        if (m_words.isEmpty() || m_words.size() > 2)
            return usage;
        m_step.name = m_words[0];
        m_step.timeoutMs = DEFAULT_WAIT_MS;
        if (m_words.size() == 2) {
            const auto seconds = decimal(m_words[1]);
            // 1.5 seconds passes and becomes 1500 ms. The product is checked as a double before
            // the cast, because converting a value too large for int is undefined.
            if (!seconds || *seconds <= 0 || *seconds * 1000 > LONGEST_WAIT_MS)
                return usage;
            m_step.timeoutMs = int(*seconds * 1000);
        }
        // Refused while parsing, since popupStates() would give an empty list for an unknown kind.
        if (popup && !popupKinds().contains(m_step.name))
            return QStringLiteral("wait-popup: no popup kind \"%1\" (%2)")
                .arg(m_step.name, QStringList(popupKinds().keys()).join(QStringLiteral(", ")));
        return {};
    }

    QString shot()
    {
        if (const QString wrong = oneWord(QStringLiteral("shot wants one picture name"));
            !wrong.isEmpty())
            return wrong;
        if (!DriveScript::isPlainFileName(m_step.name))
            return QStringLiteral("shot: \"%1\" is not a plain file name").arg(m_step.name);
        return {};
    }

    DriveStep& m_step;
    QString m_rest;
    QStringList m_words;
};

} // namespace

// Stops at the first bad line and drops the steps read so far, so a result never holds both steps
// and an error. A script of blank lines and comments gives neither.
DriveScript DriveScript::parse(const QString& text)
{
    DriveScript script;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // Trimming lets comments be indented and drops the carriage return of a CRLF line, which
        // would otherwise end up in a name or text.
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const auto split = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString action = split < 0 ? line : line.left(split);
        const QString rest = split < 0 ? QString() : line.mid(split).trimmed();
        DriveStep step;
        // Counted from 1 over the raw lines, skipped ones included, so it matches what an editor
        // shows.
        step.line = i + 1;
        const auto known = actions().constFind(action);
        QString wrong;
        if (known == actions().constEnd()) {
            wrong = QStringLiteral("unknown action \"%1\"").arg(action);
        } else {
            step.action = *known;
            wrong = LineReader(step, rest).read(action);
        }
        if (!wrong.isEmpty()) {
            script.steps.clear();
            // The message goes in last, so a percent sign quoted from the script is not taken for
            // a marker.
            script.error = QStringLiteral("line %1: %2").arg(step.line).arg(wrong);
            return script;
        }
        script.steps.append(step);
    }
    return script;
}

QStringList DriveScript::popupStates(const QString& kind)
{
    return popupKinds().value(kind);
}

bool DriveScript::isPlainFileName(const QString& name)
{
    // Refuses ".." anywhere, even inside a name such as "a..b", and both kinds of slash whatever
    // the platform.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\\')) && !name.contains(QStringLiteral("..")) &&
           !name.contains(QChar(0));
}

} // namespace driver
