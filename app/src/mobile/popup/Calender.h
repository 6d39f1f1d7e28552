#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "platform/Language.h"
#include "platform/RowModel.h"

namespace platform {
class Clock;
}

namespace mobile::popup {

class MainPopup;

// A month-by-month calendar of today's month and the next, in which the
// customer chooses a travel date from today up to the end of this month or
// 14 days ahead, whichever is later. Months are numbered 0 to 11.
class Calender : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CalenderController)
    QML_UNCREATABLE("Opened by the popup host")
    // 42 cells, Sunday first: date, month, year, alpha (1 this month, 0.4
    // a neighbour's day, 0 an empty sixth row), label (the day's display
    // text) and cellName ("day<D>" for the shown month's days, else
    // "dateCell_<index>").
    Q_PROPERTY(platform::RowModel* cells READ cells CONSTANT)
    Q_PROPERTY(QString textActiveDate READ textActiveDate NOTIFY monthChanged)
    Q_PROPERTY(int activeMonth READ activeMonth NOTIFY monthChanged)
    Q_PROPERTY(int activeYear READ activeYear NOTIFY monthChanged)
    Q_PROPERTY(bool prevMonthBtnVisible READ prevMonthBtnVisible NOTIFY monthChanged)
    Q_PROPERTY(bool nextMonthBtnVisible READ nextMonthBtnVisible NOTIFY monthChanged)
    Q_PROPERTY(bool dateNowVisible READ dateNowVisible NOTIFY monthChanged)
    Q_PROPERTY(int dateNowCell READ dateNowCell NOTIFY monthChanged)
    Q_PROPERTY(bool selectedDateVisible READ selectedDateVisible NOTIFY selectionChanged)
    Q_PROPERTY(int selectedDateCell READ selectedDateCell NOTIFY selectionChanged)
    Q_PROPERTY(QString selectedTextDate READ selectedTextDate NOTIFY selectionChanged)
    Q_PROPERTY(QString textSelectedDate READ textSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(bool listening READ isListening NOTIFY listeningChanged)
    // The weekdays' short names, Sunday first, in the calendar's language.
    Q_PROPERTY(QStringList dayNames READ dayNames CONSTANT)
public:
    // The chosen day's display text ("5 March 2027") and value ("2027-3-5").
    using Callback = std::function<void(const QString& label, const QString& value)>;

    static constexpr int CELLS = 42;
    static constexpr int DAYS_AHEAD = 14;

    Calender(MainPopup& host, platform::Clock& clock, QObject* parent = nullptr);

    // Set by the host before `show`; kept, but the calendar always opens on
    // this month with no day chosen.
    QString header;
    QString selectedDate;
    Callback callback;
    // The language of the month, day and date texts; the value stays one form.
    platform::Language::Code language = platform::Language::English;

    void show();

    static QString monthName(int month,
                             platform::Language::Code language = platform::Language::English);
    static QString displayText(int date, int month, int year,
                               platform::Language::Code language = platform::Language::English);
    static QStringList dayNames(platform::Language::Code language);
    QStringList dayNames() const { return dayNames(language); }
    static QString dateValueText(int date, int month, int year);

    platform::RowModel* cells() const { return m_cells; }
    const QString& textActiveDate() const { return m_textActiveDate; }
    int activeMonth() const { return m_activeMonth; }
    int activeYear() const { return m_activeYear; }
    bool prevMonthBtnVisible() const { return !onTodaysMonth(); }
    bool nextMonthBtnVisible() const { return onTodaysMonth(); }
    bool dateNowVisible() const { return onTodaysMonth(); }
    int dateNowCell() const { return m_dateNowCell; }
    bool selectedDateVisible() const { return m_hasChoice && m_selectedMonth == m_activeMonth; }
    int selectedDateCell() const { return m_selectedCell; }
    const QString& selectedTextDate() const { return m_selectedTextDate; }
    const QString& textSelectedDate() const { return m_textSelectedDate; }
    // The chosen day's value; empty until a day is chosen.
    const QString& dateValue() const { return m_dateValue; }
    bool isListening() const { return m_listening; }
    const QDate& today() const { return m_today; }

    // A finger down on a cell ("dateCell_<index>").
    Q_INVOKABLE void press(const QString& name);
    Q_INVOKABLE void tap(const QString& name);

signals:
    void monthChanged();
    void selectionChanged();
    void listeningChanged();

private:
    void fill(int month, int year);
    void setCells(const QList<QVariantMap>& cells);
    void showMonth(int month, int year);
    bool onTodaysMonth() const;
    bool canChoose(int cell) const;
    void choose(int cell);
    void set();
    void close();

    MainPopup& m_host;
    platform::Clock& m_clock;
    platform::RowModel* m_cells;
    QDate m_today;
    int m_activeMonth = 0;
    int m_activeYear = 0;
    QString m_textActiveDate;
    int m_dateNowCell = 0;
    bool m_hasChoice = false;
    int m_selectedCell = 0;
    int m_selectedMonth = -1;
    QString m_selectedTextDate;
    QString m_textSelectedDate;
    QString m_dateValue;
    bool m_listening = false;
};

} // namespace mobile::popup
