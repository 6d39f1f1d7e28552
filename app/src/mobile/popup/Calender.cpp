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
constexpr int SIXTH_ROW = 35;

const QString cellPrefix = QStringLiteral("dateCell_");

// Months as one running count, so that "later" spans years.
int monthCount(int month, int year)
{
    return year * 12 + month;
}

struct Month
{
    int month;
    int year;
    Month next() const { return month == 11 ? Month{0, year + 1} : Month{month + 1, year}; }
    Month previous() const { return month == 0 ? Month{11, year - 1} : Month{month - 1, year}; }
};

// Weekday of the month's first day, 0 for Sunday.
int firstWeekday(Month m)
{
    return QDate(m.year, m.month + 1, 1).dayOfWeek() % 7;
}

QVariantMap cell(int index, int date, Month m, double alpha, platform::Language::Code language)
{
    const QString name = alpha == FULL ? QStringLiteral("day") + QString::number(date)
                                       : cellPrefix + QString::number(index);
    return {{QStringLiteral("date"), date},
            {QStringLiteral("month"), m.month},
            {QStringLiteral("year"), m.year},
            {QStringLiteral("alpha"), alpha},
            {QStringLiteral("label"), Calender::displayText(date, m.month, m.year, language)},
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
    for (int day : {7, 1, 2, 3, 4, 5, 6})
        names.append(locale.standaloneDayName(day, QLocale::ShortFormat));
    return names;
}

QString Calender::dateValueText(int date, int month, int year)
{
    return QStringLiteral("%1-%2-%3").arg(year).arg(month + 1).arg(date);
}

// The day before the first of the following month.
int Calender::monthLength(int month, int year)
{
    const Month following = Month{month, year}.next();
    return QDate(following.year, following.month + 1, 1).addDays(-1).day();
}

void Calender::show()
{
    m_today = m_clock.today();
    const int month = m_today.month() - 1;
    const int year = m_today.year();
    m_dateNowCell = firstWeekday({month, year}) + m_today.day() - 1;
    m_selectedCell = m_dateNowCell;
    showMonth(month, year);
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
    emit selectionChanged();
}

void Calender::fill(int month, int year)
{
    const Month shown{month, year};
    const Month before = shown.previous();
    const Month after = shown.next();
    const int first = firstWeekday(shown);
    const int length = monthLength(month, year);
    const int lengthBefore = monthLength(before.month, before.year);

    QList<QVariantMap> cells;
    cells.reserve(CELLS);
    for (int i = 0; i < first; ++i)
        cells.append(cell(i, lengthBefore - first + 1 + i, before, DIMMED, language));
    for (int day = 1; day <= length; ++day)
        cells.append(cell(int(cells.size()), day, shown, FULL, language));
    for (int day = 1; cells.size() < CELLS; ++day)
        cells.append(cell(int(cells.size()), day, after, DIMMED, language));
    // A sixth row with no day of this month is not drawn.
    if (cells[SIXTH_ROW].value(QStringLiteral("alpha")).toDouble() != FULL) {
        for (int i = SIXTH_ROW; i < CELLS; ++i)
            cells[i].insert(QStringLiteral("alpha"), INVISIBLE);
    }
    setCells(cells);
    // What a press would take, for the view to offer only that.
    for (int i = 0; i < m_cells->count(); ++i)
        m_cells->setValue(i, QStringLiteral("choosable"), canChoose(i));
    m_textActiveDate = monthName(month, language) + QLatin1Char(' ') + QString::number(year);
}

// Paging rewrites the cells in place, so the view keeps its 42 cells.
void Calender::setCells(const QList<QVariantMap>& cells)
{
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
        const Month next = Month{m_activeMonth, m_activeYear}.next();
        showMonth(next.month, next.year);
    } else if (name == QLatin1String("prevMonthBtn") && !onTodaysMonth()) {
        const Month previous = Month{m_activeMonth, m_activeYear}.previous();
        showMonth(previous.month, previous.year);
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
    const int index = name.mid(cellPrefix.size()).toInt(&isNumber);
    if (isNumber && index >= 0 && index < m_cells->count() && canChoose(index))
        choose(index);
}

// A day of the shown month, from today on; in the next month only within
// the days ahead that this month leaves over.
bool Calender::canChoose(int index) const
{
    if (m_cells->value(index, QStringLiteral("alpha")).toDouble() != FULL)
        return false;
    const int date = m_cells->value(index, QStringLiteral("date")).toInt();
    const int month = m_cells->value(index, QStringLiteral("month")).toInt();
    const int year = m_cells->value(index, QStringLiteral("year")).toInt();
    const int shown = monthCount(month, year);
    const int todays = monthCount(m_today.month() - 1, m_today.year());
    if (shown > todays) {
        const int daysLeft = monthLength(m_today.month() - 1, m_today.year()) - m_today.day();
        return date <= DAYS_AHEAD - daysLeft;
    }
    return shown == todays && date >= m_today.day();
}

void Calender::choose(int index)
{
    const int date = m_cells->value(index, QStringLiteral("date")).toInt();
    const int month = m_cells->value(index, QStringLiteral("month")).toInt();
    const int year = m_cells->value(index, QStringLiteral("year")).toInt();
    m_hasChoice = true;
    m_selectedCell = index;
    m_selectedMonth = month;
    m_selectedTextDate = QString::number(date);
    m_textSelectedDate = displayText(date, month, year, language);
    m_dateValue = dateValueText(date, month, year);
    emit selectionChanged();
}

void Calender::set()
{
    if (!m_hasChoice)
        return;
    const Callback answer = std::move(callback);
    const QString label = m_textSelectedDate;
    const QString value = m_dateValue;
    close();
    if (answer)
        answer(label, value);
}

void Calender::close()
{
    m_listening = false;
    emit listeningChanged();
    m_host.destroy();
}

} // namespace mobile::popup
