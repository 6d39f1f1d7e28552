/*
 * Numbers the seats of a vehicle's floor plan, marks those already booked, and walks the customer
 * through choosing one seat, or two in successive steps. Construction picks the layout by class,
 * scales the map and fills the seats, restoring a remembered choice if it still fits. From then on
 * `tap` drives everything: seats go through `tapSeat`, and `next` and `back` move between the
 * steps or leave the screen. The step text doubles as the state: empty means a single seat,
 * otherwise it names the passenger whose seat is being chosen. Chosen seats reach the trip only
 * through `next`.
 */
#include "movieclips/application/order/Seat.h"

#include "Main.h"
#include "movieclips/application/TripFlow.h"
#include "net/Reply.h"
#include "platform/RowModel.h"

#include <QCoreApplication>
#include <QSet>

namespace movieclips::application::order {

namespace {

// The page buttons' names begin with this too, so `tap` has to test for them before it looks for a
// seat number.
const QString SEAT_PREFIX = QStringLiteral("seat");
const QString TOYOTA_HIACE_8 = QStringLiteral("toyotaHiace8");
const QString SPRINTER_12 = QStringLiteral("mercedesSprinter12");
const QString SPRINTER_40 = QStringLiteral("mercedesSprinter40");
constexpr int FIRST_PAGE_SEATS = 20;

} // namespace

// The seat count is computed from `m_layout`, so that member must stay declared first. `fill`
// comes last because it needs the count and the seat model.
Seat::Seat(Main& main, TripFlow& flow, const QString& rememberedQty, QObject* parent)
    : FlowScreen(main, flow, parent), m_layout(layoutFor(flow.trip().classId)),
      m_seatCount(seatCountOf(m_layout)),
      m_seats(new platform::RowModel({QStringLiteral("number"), QStringLiteral("seatState"),
                                      QStringLiteral("column"), QStringLiteral("row"),
                                      QStringLiteral("planRow"), QStringLiteral("page")},
                                     this)),
      m_textRoute(flow.trip().tempRouteLabel)
{
    const QSizeF map = mapSizeOf(m_layout);
    const double height = flow.screenHeight() - BOTTOM_SPACE;
    // Scales the map to the height first, then shrinks it if it became too wide. The 12-seat map
    // is 440 by 376: on a screen 800 high the height allows 730 / 376 = 1.94, which would be about
    // 854 wide, so the width decides and the scale is 480 / 440 = 1.09.
    m_mapScale = height / map.height();
    if (map.width() * m_mapScale > DESIGN_WIDTH)
        m_mapScale = DESIGN_WIDTH / map.width();
    fill(rememberedQty);
}

// Every class other than "1" and "3", an unknown one included, gets the 12-seat plan.
QString Seat::layoutFor(const QString& classId)
{
    if (classId == QLatin1String("1"))
        return TOYOTA_HIACE_8;
    if (classId == QLatin1String("3"))
        return SPRINTER_40;
    return SPRINTER_12;
}

// Must equal the number of "S" places in the layout's floor plan: `fill` numbers seats by the
// plan, while `setSeatState` checks against this count.
int Seat::seatCountOf(const QString& layout)
{
    if (layout == TOYOTA_HIACE_8)
        return 8;
    if (layout == SPRINTER_40)
        return 40;
    return 12;
}

// The drawn vehicles, row by row from the front: "D" the driver, "S" the
// next seat, "_" the aisle or an empty place. The coach's second page of
// seats lies under the first.
QStringList Seat::floorPlanOf(const QString& layout)
{
    if (layout == TOYOTA_HIACE_8)
        return {QStringLiteral("D_SS"), QStringLiteral("SS_S"), QStringLiteral("SS_S")};
    if (layout == SPRINTER_40) {
        const QString row = QStringLiteral("SS_SS");
        return {QStringLiteral("D____"), row, row, row, row, row, row, row, row, row, row};
    }
    return {QStringLiteral("D_SS"), QStringLiteral("SS_S"), QStringLiteral("SS_S"),
            QStringLiteral("SSSS")};
}

// The coach has 11 plan rows. Its first page takes the driver's row and five rows of four, seats 1
// to 20, which agrees with FIRST_PAGE_SEATS; the other five rows form the second page.
int Seat::rowsOnAPage(const QString& layout)
{
    return layout == SPRINTER_40 ? 6 : int(floorPlanOf(layout).size());
}

QSizeF Seat::mapSizeOf(const QString& layout)
{
    return {MAP_WIDTH, MAP_HEADER + rowsOnAPage(layout) * CELL + MAP_FOOTER};
}

void Seat::fill(const QString& rememberedQty)
{
    TripState& trip = m_flow.trip();
    // The step starts as the first passenger's; a trip for one has no steps, and the empty text
    // says so from here on.
    if (trip.tempQty == QLatin1String("1"))
        m_textSequencePassenger.clear();

    QSet<int> taken;
    // A number off the map names no seat here; the booking itself is checked
    // by the server.
    for (const QJsonValue& entry : trip.tempSeat) {
        if (const auto number = net::Reply::wholeOf(entry.toObject().value(u"seatNumber"), 1, 40))
            taken.insert(int(*number));
    }

    QList<QVariantMap> rows;
    const QStringList plan = floorPlanOf(m_layout);
    const int rowsPerPage = rowsOnAPage(m_layout);
    for (int planRow = 0; planRow < plan.size(); ++planRow) {
        for (int column = 0; column < plan.at(planRow).size(); ++column) {
            if (plan.at(planRow).at(column) != QLatin1Char('S'))
                continue;
            // Only seats are counted, not the driver or the aisle, so seat n is always model row n
            // - 1. In the 12-seat plan the single seat right of the aisle in the second row is
            // number 5.
            const int n = int(rows.size()) + 1;
            // Seats of the second page sit where the first page's do.
            const int page = planRow < rowsPerPage ? 1 : 2;
            // The added 1 keeps the second page below the driver's row: seat 21 is in plan row 6
            // and is placed at 6 - 6 + 1 = 1, where seat 1 is on the first page.
            rows.append({{QStringLiteral("number"), n},
                         {QStringLiteral("seatState"), taken.contains(n) ? Taken : Free},
                         {QStringLiteral("column"), column},
                         {QStringLiteral("row"), page == 1 ? planRow : planRow - rowsPerPage + 1},
                         {QStringLiteral("planRow"), planRow},
                         {QStringLiteral("page"), page}});
        }
    }
    m_seats->setRows(std::move(rows));

    // Has to come before the memory is read, so that a choice which no longer fits is gone by
    // then.
    dropMemoryThatNoLongerFits(taken);
    const SeatMemory& memory = trip.seatMemory;
    if (!memory.isTempSeatDataReady)
        return;
    m_textSequencePassenger = memory.tempTextSequencePassenger;
    if (rememberedQty == QLatin1String("1")) {
        setSeatState(memory.tempSeatP1.toInt(), Chosen);
    } else {
        // A memory of two seats was saved in the second step, so the screen reopens there: the
        // first passenger's seat is blocked and the second's is the current choice.
        setSeatState(memory.tempSeatP1.toInt(), Taken);
        setSeatState(memory.tempSeatP2.toInt(), Chosen);
    }
}

// A memory left by a run with another number of seats (a reschedule of an
// earlier booking) would restore seats the customer never chose for this
// one, and a remembered seat taken since (by another customer, or on the
// other departure a later reschedule run chose) cannot be offered again:
// either way the choice starts afresh.
void Seat::dropMemoryThatNoLongerFits(const QSet<int>& taken)
{
    TripState& trip = m_flow.trip();
    SeatMemory& memory = trip.seatMemory;
    if (!memory.isTempSeatDataReady)
        return;
    const bool oneSeat = trip.tempQty == QLatin1String("1");
    // An empty step text marks a memory of one seat. A trip for one that meets a memory saved as
    // "2nd Passenger" compares true with false, so the memory is dropped.
    const bool anotherCount = oneSeat != memory.tempTextSequencePassenger.isEmpty();
    const auto isTaken = [&taken](const QString& seat) {
        return !seat.isEmpty() && taken.contains(seat.toInt());
    };
    const bool takenSince = isTaken(memory.tempSeatP1) || isTaken(memory.tempSeatP2);
    if (!anotherCount && !takenSince)
        return;
    memory.reset();
}

// Translated only on reading. The member keeps the source text, because `next` and `back` compare
// it with the passenger constants.
QString Seat::textSequencePassenger() const
{
    return m_textSequencePassenger.isEmpty()
               ? QString()
               : QCoreApplication::translate("Seat", m_textSequencePassenger.toUtf8().constData());
}

int Seat::seatState(int number) const
{
    return m_seats->value(number - 1, QStringLiteral("seatState")).toInt();
}

// Keeps `m_chosen` in line with the model: choosing a seat records it, and giving the chosen seat
// another state clears it. It does not release an earlier choice; callers do that first. Numbers
// off the map are ignored, including the 0 that an empty remembered seat converts to.
void Seat::setSeatState(int number, int state)
{
    if (number < 1 || number > m_seatCount)
        return;
    m_seats->setValue(number - 1, QStringLiteral("seatState"), state);
    if (state == Chosen)
        m_chosen = number;
    else if (m_chosen == number)
        m_chosen = 0;
    emit stepChanged();
}

void Seat::setStep(const QString& text)
{
    m_textSequencePassenger = text;
    emit stepChanged();
}

void Seat::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("nextBtn")) {
        next();
    } else if (name == QLatin1String("backBtn")) {
        back();
    } else if (name == QLatin1String("seat21to40Btn")) {
        // Only a vehicle with more than 20 seats has a second page. Once seen it stays marked as
        // seen, even after turning back.
        if (m_seatCount > FIRST_PAGE_SEATS && m_firstPageShown) {
            m_firstPageShown = false;
            m_secondPageSeen = true;
            emit pageChanged();
        }
    } else if (name == QLatin1String("seat1to20Btn")) {
        if (!m_firstPageShown) {
            m_firstPageShown = true;
            emit pageChanged();
        }
    } else if (name.startsWith(SEAT_PREFIX)) {
        bool ok = false;
        const int number = name.mid(SEAT_PREFIX.size()).toInt(&ok);
        if (ok)
            tapSeat(number);
    }
}

void Seat::tapSeat(int number)
{
    // Tapping the chosen seat does not release it, and in the second step the first passenger's
    // seat is refused because it is marked Taken.
    if (seatState(number) != Free)
        return;
    // The old seat must be freed first. With 5 chosen and 7 tapped, marking 7 first would already
    // move `m_chosen` to 7, and the release would then hit the new seat.
    if (m_chosen > 0)
        setSeatState(m_chosen, Free);
    setSeatState(number, Chosen);
}

void Seat::next()
{
    if (m_chosen == 0)
        return;
    TripState& trip = m_flow.trip();
    const QString chosen = QString::number(m_chosen);
    if (trip.tempQty == QLatin1String("1")) {
        trip.seatMemory = {true, m_textSequencePassenger, chosen, QString()};
        trip.p1SeatId = chosen;
        m_flow.switchTo(QStringLiteral("enterPassengerData"));
    } else if (m_textSequencePassenger == FIRST_PASSENGER) {
        // The seat is stored before it is marked Taken, as `back` needs it to restore the first
        // step. Marking it also clears `m_chosen`, so the second step begins with nothing chosen
        // and Next waits for another seat.
        trip.p1SeatId = chosen;
        setSeatState(m_chosen, Taken);
        setStep(SECOND_PASSENGER);
    } else {
        // The first step already put its seat in the trip, so both can be remembered together
        // here.
        trip.seatMemory = {true, m_textSequencePassenger, trip.p1SeatId, chosen};
        trip.p2SeatId = chosen;
        m_flow.switchTo(QStringLiteral("enterPassengerData"));
    }
}

void Seat::back()
{
    TripState& trip = m_flow.trip();
    if (m_textSequencePassenger == SECOND_PASSENGER) {
        // Releases the second passenger's seat before the first one's is chosen again, because
        // `setSeatState` then points `m_chosen` at the first and the other would stay marked.
        if (m_chosen > 0)
            setSeatState(m_chosen, Free);
        setStep(FIRST_PASSENGER);
        setSeatState(trip.p1SeatId.toInt(), Chosen);
        return;
    }
    // Leaving from a single seat or the first step forgets the choice, so a later visit starts
    // with an open map.
    trip.seatMemory.reset();
    m_flow.switchTo(QStringLiteral("schedule"));
}

} // namespace movieclips::application::order
