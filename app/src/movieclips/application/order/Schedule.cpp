/*
 * Turns the departures held in the trip state into a grid of slots, keeps one of them chosen, and
 * trades that choice for the departure's taken seats before the seat screen opens. The constructor
 * fills the grid once; after that every change starts in `tap`, which picks a slot, asks for the
 * seats or goes back. The trip is written only when the seats reply arrives, together with a
 * memory of the slot that restores the choice on a return visit. Grid rows and the kept departures
 * share one index, which lets a language change rewrite texts in place.
 */
#include "movieclips/application/order/Schedule.h"

#include "Main.h"
#include "movieclips/application/TripFlow.h"
#include "net/Connect.h"
#include "net/Reply.h"
#include "platform/Clock.h"
#include "platform/RowModel.h"
#include "utils/FormatText.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace movieclips::application::order {

namespace {

// A count of seats beyond what an int holds is no count.
constexpr qint64 SEATS_LEFT_MAX = std::numeric_limits<int>::max();

// Joins a slot's name to its row: `fillSlots` builds the names with it and `tap` takes the row
// number back out.
const QString SLOT_PREFIX = QStringLiteral("timeSchedule");

// Reads the digits a part starts with and drops what follows, so " 08 WIB" gives 8. Without a
// leading digit, or with more digits than an int holds, the conversion fails and the result is -1.
int leadingNumber(const QString& part)
{
    const QString trimmed = part.trimmed();
    int digits = 0;
    while (digits < trimmed.size() && trimmed.at(digits).isDigit())
        ++digits;
    bool ok = false;
    const int number = trimmed.left(digits).toInt(&ok);
    return ok ? number : -1;
}

// Cuts the seconds off: "08:30:00" becomes "08:30". A text without a colon comes back whole.
QString slotText(const QString& departureTime)
{
    return departureTime.section(QLatin1Char(':'), 0, 1);
}

} // namespace

// The clock is read once, so all slots are judged against the moment the screen was built and do
// not close while it stays open.
Schedule::Schedule(Main& main, TripFlow& flow, QObject* parent)
    : FlowScreen(main, flow, parent), m_localDate(main.platform().clock.currentDateTime()),
      m_textRoute(flow.trip().tempRouteLabel),
      m_timeSchedules(new platform::RowModel(
          {QStringLiteral("labelText"), QStringLiteral("price"), QStringLiteral("manifestsId"),
           QStringLiteral("slotState"), QStringLiteral("closed"), QStringLiteral("slotX"),
           QStringLiteral("slotY"), QStringLiteral("name"), QStringLiteral("fare"),
           QStringLiteral("seatsLeft"), QStringLiteral("full")},
          this))
{
    fillSlots();
    scrollInStandardWindow();
}

// `isClosed` compares this text with the trip's date as a string, so both must keep the same
// unpadded form: 5 March 2024 is "2024-3-5", and "2024-03-05" would not match.
QString Schedule::dateValue(const QDate& date)
{
    return QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day());
}

// "08:30:00" gives {8, 30} and "9" gives {9, -1}. The -1 sorts before any real hour or minute,
// which is what makes an unreadable time count as past in `isClosed`.
std::pair<int, int> Schedule::hourAndMinute(const QString& name)
{
    const QStringList parts = name.split(QLatin1Char(':'));
    const int hour = leadingNumber(parts.value(0));
    const int minute = parts.size() > 1 ? leadingNumber(parts.at(1)) : -1;
    // A time of day that does not exist tells nothing: on today it counts as past.
    if (hour > 23 || minute > 59)
        return {-1, -1};
    return {hour, minute};
}

QString Schedule::textClass() const
{
    return classInWords(m_flow.trip().classId);
}

// An unknown class gives an empty text here, while `Seat::layoutFor` falls back to the 12-seat
// plan for it. The words are translated on each call, so they follow the current language.
QString Schedule::classInWords(const QString& classId)
{
    if (classId == QLatin1String("1"))
        return QCoreApplication::translate("Schedule", "8-seat van");
    if (classId == QLatin1String("2"))
        return QCoreApplication::translate("Schedule", "12-seat minibus");
    if (classId == QLatin1String("3"))
        return QCoreApplication::translate("Schedule", "40-seat coach");
    return {};
}

// For two passengers, 2 seats left still has room and 1 is full. A missing count and an unreadable
// one are told apart on purpose: the first leaves the departure open, the second makes it full.
bool Schedule::isFull(const QJsonObject& departure, int passengers)
{
    if (!departure.contains(u"seatsLeft"))
        return false;
    const std::optional<qint64> left =
        net::Reply::wholeOf(departure.value(u"seatsLeft"), 0, SEATS_LEFT_MAX);
    // A count that does not read is no promise of a seat.
    return !left || *left < passengers;
}

QString Schedule::fareText(const QJsonObject& departure, platform::Language::Code language)
{
    const std::optional<qint64> fare = net::Reply::amountOf(departure.value(u"price"));
    if (!fare)
        return {};
    //: The fare of one seat on a departure; %1 is the amount.
    return QCoreApplication::translate("Schedule", "%1 a seat")
        .arg(utils::FormatText::amount(double(*fare), language));
}

QString Schedule::seatsLeftText(const QJsonObject& departure, int passengers)
{
    if (!departure.contains(u"seatsLeft"))
        return {};
    if (isFull(departure, passengers))
        //: A departure with no room for the passengers.
        return QCoreApplication::translate("Schedule", "Full");
    // `isFull` has already returned true for a count that does not read, so the optional holds a
    // value here.
    const qint64 left = *net::Reply::wholeOf(departure.value(u"seatsLeft"), 0, SEATS_LEFT_MAX);
    //: %1 is the number of seats still free, more than one.
    return left == 1 ? QCoreApplication::translate("Schedule", "1 seat left")
                     : QCoreApplication::translate("Schedule", "%1 seats left").arg(left);
}

// A slot closes when its time has passed today or when its status says so. The time matters only
// if the trip's date is today. At 14:30 a 14:29 departure is closed, while one at 14:30 is still
// open.
bool Schedule::isClosed(const QJsonObject& departure) const
{
    const TripState& trip = m_flow.trip();
    if (trip.date == dateValue(m_localDate.date())) {
        const auto [hour, minute] = hourAndMinute(net::Reply::textOf(departure.value(u"name")));
        const QTime now = m_localDate.time();
        if (hour < now.hour())
            return true;
        if (hour == now.hour() && minute < now.minute())
            return true;
    }
    // Only these two texts close a slot; any other status leaves it open.
    const QString status = net::Reply::textOf(departure.value(u"status"));
    return status == QLatin1String("false") || status == QLatin1String("0");
}

// Walks the departures once and builds a row for each one that can be offered. Column and row
// advance only after a row is appended, so a skipped departure leaves no hole in the grid.
void Schedule::fillSlots()
{
    const TripState& trip = m_flow.trip();
    QList<QVariantMap> rows;
    m_slotDepartures.clear();
    // A quantity that is empty or not a number converts to 0 and is raised to one passenger, so a
    // departure with no seats left still counts as full.
    const int passengers = std::max(1, trip.tempQty.toInt());
    int column = 0;
    int row = 0;
    for (const QJsonValue& entry : trip.tempSchedule) {
        if (rows.size() == LIMIT)
            break;
        const QJsonObject departure = entry.toObject();
        const QString id = net::Reply::textOf(departure.value(u"id"));
        const std::optional<qint64> price = net::Reply::amountOf(departure.value(u"price"));
        // A departure whose time or fare cannot be read is not offered.
        if (id.isEmpty() || !price || !net::Reply::timeOf(departure.value(u"departureTime")))
            continue;
        // The row count before the append is the index this departure will get, so the remembered
        // slot becomes the selection as its row is made.
        const bool chosenBefore = trip.scheduleMemory.isTempScheduleDataReady &&
                                  id == trip.scheduleMemory.tempScheduleManifestsId;
        if (chosenBefore)
            m_selected = int(rows.size());
        // `slotState` is 2 for the chosen slot and 1 otherwise, the same values `choose` writes.
        // Positions follow from the grid: the fifth slot lies in column 1 of row 1, at x 150 and y
        // 75.
        rows.append({
            {QStringLiteral("labelText"),
             slotText(net::Reply::textOf(departure.value(u"departureTime")))},
            {QStringLiteral("price"), QString::number(*price)},
            {QStringLiteral("manifestsId"), id},
            {QStringLiteral("slotState"), chosenBefore ? 2 : 1},
            {QStringLiteral("closed"), isClosed(departure)},
            {QStringLiteral("slotX"), column * COLUMN_WIDTH},
            {QStringLiteral("slotY"), row * ROW_HEIGHT},
            {QStringLiteral("name"), SLOT_PREFIX + QString::number(rows.size())},
            {QStringLiteral("fare"), fareText(departure, language())},
            {QStringLiteral("seatsLeft"), seatsLeftText(departure, passengers)},
            {QStringLiteral("full"), isFull(departure, passengers)},
        });
        // Must stay paired with the append above, since `languageChanged` uses one index for both
        // lists.
        m_slotDepartures.append(departure);
        if (++column == COLUMNS) {
            column = 0;
            ++row;
        }
    }
    m_timeSchedules->setRows(std::move(rows));
}

QString Schedule::textListCut() const
{
    if (m_flow.trip().tempSchedule.size() <= LIMIT)
        return {};
    return QCoreApplication::translate("Schedule", "Showing the first %1 departures").arg(LIMIT);
}

// Fare and seats left are the row texts that hold translated words. Setting just these two values,
// rather than filling the grid again, leaves the selection and the slot states alone.
void Schedule::languageChanged()
{
    const int passengers = std::max(1, m_flow.trip().tempQty.toInt());
    for (int row = 0; row < m_slotDepartures.size(); ++row) {
        const QJsonObject& departure = m_slotDepartures.at(row);
        m_timeSchedules->setValue(row, QStringLiteral("fare"), fareText(departure, language()));
        m_timeSchedules->setValue(row, QStringLiteral("seatsLeft"),
                                  seatsLeftText(departure, passengers));
    }
    emit textsChanged();
}

double Schedule::contentHeight() const
{
    // Rounds up to whole rows: 7 slots give (7 + 2) / 3 = 3 rows, and an empty grid gives 0.
    const int rows = (m_timeSchedules->count() + COLUMNS - 1) / COLUMNS;
    return rows * ROW_HEIGHT;
}

// The number after the prefix is passed on unchecked; `choose` tests its range. A slot name
// without a number does nothing.
void Schedule::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name.startsWith(SLOT_PREFIX)) {
        bool ok = false;
        const int row = name.mid(SLOT_PREFIX.size()).toInt(&ok);
        if (ok)
            choose(row);
    } else if (name == QLatin1String("nextBtn")) {
        requestSeats();
    } else if (name == QLatin1String("backBtn")) {
        // Forgets the slot, so the next schedule built on this trip starts with none chosen.
        m_flow.trip().scheduleMemory.reset();
        m_flow.switchTo(QStringLiteral("route"));
    }
}

void Schedule::choose(int row)
{
    if (row < 0 || row >= m_timeSchedules->count() ||
        m_timeSchedules->value(row, QStringLiteral("closed")).toBool() ||
        m_timeSchedules->value(row, QStringLiteral("full")).toBool())
        return;
    // The old slot is cleared before the new one is marked. When the chosen slot is tapped again
    // both are the same row, and the reverse order would leave it looking unchosen.
    if (m_selected >= 0)
        m_timeSchedules->setValue(m_selected, QStringLiteral("slotState"), 1);
    m_timeSchedules->setValue(row, QStringLiteral("slotState"), 2);
    m_selected = row;
    emit selectionChanged();
}

// Leaves the trip as it is: the selected row supplies the departure's id, and `seatsArrived`
// records the choice once there is a reply. The loader shown here is taken down there.
void Schedule::requestSeats()
{
    if (m_selected < 0)
        return;
    const TripState& trip = m_flow.trip();
    m_main.mainPopup()->showLoader();
    net::Connect::order(
        this, QStringLiteral("seats"), trip.originalId, trip.fromId, trip.routeId, trip.classId,
        trip.date, m_timeSchedules->value(m_selected, QStringLiteral("manifestsId")).toString(),
        [this](const net::Reply& accepted) { seatsArrived(accepted); });
}

void Schedule::seatsArrived(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    // The trip has to be complete before the switch, because the seat screen reads the taken seats
    // while it is being constructed.
    TripState& trip = m_flow.trip();
    const QVariantMap chosen = m_timeSchedules->get(m_selected);
    trip.tempTimeLabel = chosen.value(QStringLiteral("labelText")).toString();
    trip.price = chosen.value(QStringLiteral("price")).toString();
    trip.manifestsId = chosen.value(QStringLiteral("manifestsId")).toString();
    trip.tempSeat = reply.list(QStringLiteral("bookingSeats"));
    // `fillSlots` looks for this id to restore the choice when the customer comes back from the
    // seats.
    trip.scheduleMemory = {true, trip.manifestsId};
    m_flow.switchTo(QStringLiteral("seat"));
}

} // namespace movieclips::application::order
