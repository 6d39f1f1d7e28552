/*
 * Fills a 42-cell month grid in a row model and turns presses on it into one chosen day. `show`
 * must come first, as it reads the clock for the day that paging and the choice of days are
 * measured against. `press` chooses a cell, while `tap` pages, confirms or cancels; both do
 * nothing unless the calendar is listening. The model is the only record of which day a cell
 * holds, so `canChoose` and `choose` read the day back from there.
 */
#include "mobile/popup/Calender.h"

#include "mobile/popup/MainPopup.h"
#include "platform/Clock.h"
#include "platform/RowModel.h"
#include "utils/TripTime.h"

#include <QLocale>

namespace mobile::popup {

namespace {

constexpr double FULL = 1;
constexpr double DIMMED = 0.4;
constexpr double INVISIBLE = 0;
// Index of the sixth row's first cell: five rows of seven days come before it.
constexpr int SIXTH_ROW = 35;

const QString cellPrefix = QStringLiteral("dateCell_");

// The first day of a month numbered 0 to 11.
QDate firstOf(int month, int year)
{
    return QDate(year, month + 1, 1);
}

// Weekday of the month's first day, 0 for Sunday.
int firstWeekday(QDate first)
{
    // Qt counts Monday as 1 up to Sunday as 7, so the remainder moves only Sunday, from 7 to 0.
    return first.dayOfWeek() % 7;
}

bool sameMonth(QDate a, QDate b)
{
    return a.year() == b.year() && a.month() == b.month();
}

QVariantMap cell(int index, QDate day, double alpha, platform::Language::Code language)
{
    const QString name = alpha == FULL ? QStringLiteral("day") + QString::number(day.day())
                                       : cellPrefix + QString::number(index);
    return {{QStringLiteral("date"), day.day()},
            {QStringLiteral("month"), day.month() - 1},
            {QStringLiteral("year"), day.year()},
            {QStringLiteral("alpha"), alpha},
            {QStringLiteral("label"),
             Calender::displayText(day.day(), day.month() - 1, day.year(), language)},
            {QStringLiteral("cellName"), name},
            {QStringLiteral("choosable"), false}};
}

} // namespace

Calender::Calender(MainPopup& host, platform::Clock& clock, QObject* parent)
    : QObject(parent), m_host(host), m_clock(clock),
      m_cells(new platform::RowModel({QStringLiteral("date"), QStringLiteral("month"),
                                      QStringLiteral("year"), QStringLiteral("alpha"),
                                      QStringLiteral("label"), QStringLiteral("cellName"),
                                      QStringLiteral("choosable")},
                                     this))
{
}

QString Calender::monthName(int month, platform::Language::Code language)
{
    // A month out of range gives an empty name, before Qt is asked for it.
    if (month < 0 || month >= 12)
        return {};
    return platform::Language::localeOf(language).standaloneMonthName(month + 1,
                                                                      QLocale::LongFormat);
}

QString Calender::displayText(int date, int month, int year, platform::Language::Code language)
{
    return utils::TripTime::longDate(QDate(year, month + 1, date), language);
}

QStringList Calender::dayNames(platform::Language::Code language)
{
    const QLocale locale = platform::Language::localeOf(language);
    QStringList names;
    // In Qt's numbering 7 is Sunday, which puts it ahead of Monday, 1.
    for (int day : {7, 1, 2, 3, 4, 5, 6})
        names.append(locale.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

QString Calender::dateValueText(int date, int month, int year)
{
    // No zero padding, and the month goes from 0-based to 1-based: 5, 2, 2027 gives "2027-3-5".
    return QStringLiteral("%1-%2-%3").arg(year).arg(month + 1).arg(date);
}

void Calender::show()
{
    // Read once per opening, so paging and `canChoose` keep to the same day even if midnight
    // passes meanwhile.
    m_today = m_clock.today();
    const QDate first(m_today.year(), m_today.month(), 1);
    // For 5 March 2027 the first is a Monday, so the cell is 1 + 5 - 1 = 5, the Friday of the
    // first row.
    m_dateNowCell = firstWeekday(first) + m_today.day() - 1;
    // Only a starting value: `m_hasChoice` is still false, so no selection shows and "setBtn" does
    // nothing.
    m_selectedCell = m_dateNowCell;
    showMonth(first.month() - 1, first.year());
    m_listening = true;
    emit selectionChanged();
    emit listeningChanged();
}

void Calender::showMonth(int month, int year)
{
    m_activeMonth = month;
    m_activeYear = year;
    fill(month, year);
    emit monthChanged();
    // `selectedDateVisible` depends on the shown month as well, so a page turn must notify it too,
    // or the mark would stay on the wrong month.
    emit selectionChanged();
}

// Six weeks from the Sunday on or before the first; the neighbours' days dimmed.
void Calender::fill(int month, int year)
{
    // March 2027 begins on a Monday, so the grid starts one day earlier, on 28 February.
    const QDate first = firstOf(month, year);
    QDate day = first.addDays(-firstWeekday(first));
    QList<QVariantMap> cells;
    cells.reserve(CELLS);
    for (int i = 0; i < CELLS; ++i, day = day.addDays(1))
        cells.append(cell(i, day, sameMonth(day, first) ? FULL : DIMMED, language));
    // A sixth row with no day of this month is not drawn.
    if (cells[SIXTH_ROW].value(QStringLiteral("alpha")).toDouble() != FULL) {
        // Cell 35 decides for the whole row because the days run in order: in May 2027 it is 30
        // May and the row stays, in March 2027 it is 4 April and the row goes.
        for (int i = SIXTH_ROW; i < CELLS; ++i)
            cells[i].insert(QStringLiteral("alpha"), INVISIBLE);
    }
    // The rows must be in the model before the next loop, since `canChoose` reads them from there.
    setCells(cells);
    // What a press would take, for the view to offer only that.
    for (int i = 0; i < m_cells->count(); ++i)
        m_cells->setValue(i, QStringLiteral("choosable"), canChoose(i));
    m_textActiveDate = monthName(month, language) + QLatin1Char(' ') + QString::number(year);
}

// Paging rewrites the cells in place, so the view keeps its 42 cells.
void Calender::setCells(const QList<QVariantMap>& cells)
{
    // True on the first fill, when the model is still empty.
    if (m_cells->count() != cells.size()) {
        m_cells->setRows(cells);
        return;
    }
    for (int i = 0; i < cells.size(); ++i) {
        for (auto role = cells[i].cbegin(); role != cells[i].cend(); ++role)
            m_cells->setValue(i, role.key(), role.value());
    }
}

bool Calender::onTodaysMonth() const
{
    return m_activeMonth == m_today.month() - 1 && m_activeYear == m_today.year();
}

void Calender::tap(const QString& name)
{
    if (!m_listening)
        return;
    if (name == QLatin1String("nextMonthBtn") && onTodaysMonth()) {
        // Forward only from today's month and back only from the other, so just two months can be
        // reached. `addMonths` carries the year: December 2027 leads to month 0 of 2028.
        const QDate next = firstOf(m_activeMonth, m_activeYear).addMonths(1);
        showMonth(next.month() - 1, next.year());
    } else if (name == QLatin1String("prevMonthBtn") && !onTodaysMonth()) {
        const QDate previous = firstOf(m_activeMonth, m_activeYear).addMonths(-1);
        showMonth(previous.month() - 1, previous.year());
    } else if (name == QLatin1String("setBtn")) {
        set();
    } else if (name == QLatin1String("cancelBtn")) {
        close();
    }
}

void Calender::press(const QString& name)
{
    if (!m_listening || !name.startsWith(cellPrefix))
        return;
    bool isNumber = false;
    // "dateCell_12" gives 12; a missing or malformed number clears `isNumber`, and an index past
    // the grid fails the count check.
    const int index = name.mid(cellPrefix.size()).toInt(&isNumber);
    if (isNumber && index >= 0 && index < m_cells->count() && canChoose(index))
        choose(index);
}

// A day of the shown month, from today on; past this month only within the
// days ahead.
bool Calender::canChoose(int index) const
{
    // Dimmed and hidden cells are refused, so a day of the next month can be chosen only after
    // paging to it.
    if (m_cells->value(index, QStringLiteral("alpha")).toDouble() != FULL)
        return false;
    const QDate day(m_cells->value(index, QStringLiteral("year")).toInt(),
                    m_cells->value(index, QStringLiteral("month")).toInt() + 1,
                    m_cells->value(index, QStringLiteral("date")).toInt());
    if (day < m_today)
        return false;
    // On 25 March, 8 April is 14 days ahead and allowed, 9 April is not. On 1 March all of March
    // is allowed, but no day of April.
    return sameMonth(day, m_today) || m_today.daysTo(day) <= DAYS_AHEAD;
}

void Calender::choose(int index)
{
    const int date = m_cells->value(index, QStringLiteral("date")).toInt();
    const int month = m_cells->value(index, QStringLiteral("month")).toInt();
    const int year = m_cells->value(index, QStringLiteral("year")).toInt();
    m_hasChoice = true;
    m_selectedCell = index;
    // The month number is enough without the year, as the two months that can be shown never share
    // one.
    m_selectedMonth = month;
    m_selectedTextDate = QString::number(date);
    m_textSelectedDate = displayText(date, month, year, language);
    m_dateValue = dateValueText(date, month, year);
    emit selectionChanged();
}

void Calender::set()
{
    // Without a chosen day the calendar stays open and keeps its callback.
    if (!m_hasChoice)
        return;
    // Taken before `close`, because the host gives this calendar up there; the callback then runs
    // with the popup already closed and may open another.
    const Callback answer = std::move(callback);
    const QString label = m_textSelectedDate;
    const QString value = m_dateValue;
    close();
    if (answer)
        answer(label, value);
}

void Calender::close()
{
    // The host deletes the calendar later, not at once, so this keeps a further tap from closing
    // or answering twice.
    m_listening = false;
    emit listeningChanged();
    m_host.destroy();
}

} // namespace mobile::popup
