#pragma once

#include "movieclips/application/FlowScreen.h"
#include "platform/RowModel.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class TripFlow;
}

namespace movieclips::application::order {

// The departures of the chosen route and date as a grid of time slots; the
// customer picks an open one and its taken seats are fetched. The
// reschedule flow's schedule screen is this screen on its own state.
class Schedule : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScheduleController)
    QML_UNCREATABLE("Shown by its flow container")
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textDate READ textDate NOTIFY textsChanged)
    // The vehicle of the route in words, "12-seat minibus"; "" when unknown.
    Q_PROPERTY(QString textClass READ textClass NOTIFY textsChanged)
    Q_PROPERTY(platform::RowModel* timeSchedules READ timeSchedules CONSTANT)
    Q_PROPERTY(double contentHeight READ contentHeight CONSTANT)
    Q_PROPERTY(int selectedTimeSchedule READ selectedTimeSchedule NOTIFY selectionChanged)
    Q_PROPERTY(double columnWidth READ columnWidth CONSTANT)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    // Under the grid when the day held more departures; else "".
    Q_PROPERTY(QString textListCut READ textListCut NOTIFY textsChanged)
public:
    static constexpr double COLUMN_WIDTH = 150;
    static constexpr double ROW_HEIGHT = 75;
    static constexpr int COLUMNS = 3;
    // More departures than a day can have: the rest is left out, and the
    // grid says so.
    static constexpr qsizetype LIMIT = 500;
    static constexpr double CLOSED_OPACITY = 0.6;

    Schedule(Main& main, TripFlow& flow, QObject* parent = nullptr);

    const QString& textRoute() const { return m_textRoute; }
    QString textDate() const { return tripDateLabel(); }
    QString textClass() const;
    platform::RowModel* timeSchedules() const { return m_timeSchedules; }
    double contentHeight() const;
    double columnWidth() const { return COLUMN_WIDTH; }
    double rowHeight() const { return ROW_HEIGHT; }
    QString textListCut() const;
    // The chosen slot's row, -1 for none.
    int selectedTimeSchedule() const { return m_selected; }

    // `timeSchedule<N>` for the slot of row N, `nextBtn`, `backBtn`.
    Q_INVOKABLE void tap(const QString& name);

    // The calendar's value form of a date: no leading zeros.
    static QString dateValue(const QDate& date);
    // Hour and minute of a departure's `name`, from its first two
    // colon-separated parts; -1 where a part holds no number.
    static std::pair<int, int> hourAndMinute(const QString& name);
    static QString classInWords(const QString& classId);
    // A departure with fewer seats left than `passengers` cannot take them;
    // one that does not say how many are left is never full.
    static bool isFull(const QJsonObject& departure, int passengers);
    // "IDR 85,000 a seat"; "" without a fare that reads as an amount.
    static QString fareText(const QJsonObject& departure,
                            platform::Language::Code language = platform::Language::English);
    // "5 seats left", "1 seat left", "Full"; "" when not sent.
    static QString seatsLeftText(const QJsonObject& departure, int passengers);

signals:
    void selectionChanged();
    void textsChanged();

protected:
    void languageChanged() override;

private:
    void fillSlots();
    bool isClosed(const QJsonObject& departure) const;
    void choose(int row);
    void requestSeats();
    void seatsArrived(const net::Reply& reply);

    const QDateTime m_localDate;
    QString m_textRoute;
    platform::RowModel* m_timeSchedules;
    // The departure of each slot, row by row.
    QList<QJsonObject> m_slotDepartures;
    int m_selected = -1;
};

} // namespace movieclips::application::order
