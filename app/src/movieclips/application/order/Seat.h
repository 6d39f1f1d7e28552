#pragma once

#include "movieclips/application/FlowScreen.h"
#include "platform/RowModel.h"

#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips::application {
class TripFlow;
}

namespace movieclips::application::order {

// The vehicle's seat map: one seat per passenger, chosen in one step or, for
// two passengers, in two. The reschedule flow's seat screen is this screen
// on its own state, deciding a return visit by its own seat count.
class Seat : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SeatController)
    QML_UNCREATABLE("Shown by its flow container")
    Q_PROPERTY(QString layout READ layout CONSTANT)
    Q_PROPERTY(int seatCount READ seatCount CONSTANT)
    Q_PROPERTY(platform::RowModel* seats READ seats CONSTANT)
    Q_PROPERTY(QString textRoute READ textRoute CONSTANT)
    Q_PROPERTY(QString textSequencePassenger READ textSequencePassenger NOTIFY stepChanged)
    // The first seat of two is being chosen: Next leads to the second.
    Q_PROPERTY(bool choosingFirstOfTwo READ isChoosingFirstOfTwo NOTIFY stepChanged)
    Q_PROPERTY(bool firstPageShown READ isFirstPageShown NOTIFY pageChanged)
    // Whether the second page has been shown in this visit: until then its
    // seats need not be built.
    Q_PROPERTY(bool secondPageSeen READ isSecondPageSeen NOTIFY pageChanged)
    Q_PROPERTY(double mapScale READ mapScale CONSTANT)
    Q_PROPERTY(double mapWidth READ mapWidth CONSTANT)
    Q_PROPERTY(double mapHeight READ mapHeight CONSTANT)
    Q_PROPERTY(QString chosenSeat READ chosenSeat NOTIFY stepChanged)
    Q_PROPERTY(QStringList floorPlan READ floorPlan CONSTANT)
    Q_PROPERTY(int rowsPerPage READ rowsPerPage CONSTANT)
public:
    enum SeatState { Taken = 1, Free = 2, Chosen = 3 };
    // Kept in the seat memory in this form; shown in the language.
    static inline const QString FIRST_PASSENGER =
        QStringLiteral(QT_TRANSLATE_NOOP("Seat", "The First Passenger"));
    static inline const QString SECOND_PASSENGER =
        QStringLiteral(QT_TRANSLATE_NOOP("Seat", "2nd Passenger"));
    static constexpr double BOTTOM_SPACE = 70;
    static constexpr double DESIGN_WIDTH = 480;
    // The drawn map: a header with the route and the passenger step, the
    // vehicle in cells, and room below it.
    static constexpr double MAP_WIDTH = 440;
    static constexpr double MAP_HEADER = 96;
    static constexpr double CELL = 60;
    static constexpr double MAP_FOOTER = 40;

    // `rememberedQty` is the seat count a remembered choice is restored by:
    // one seat for "1", else two in two steps.
    Seat(Main& main, TripFlow& flow, const QString& rememberedQty, QObject* parent = nullptr);

    // The layout of a vehicle class and its seat count.
    static QString layoutFor(const QString& classId);
    static int seatCountOf(const QString& layout);
    // The drawn size of a layout's map, in design units before scaling.
    static QSizeF mapSizeOf(const QString& layout);
    // The vehicle's floor, row by row from the front.
    static QStringList floorPlanOf(const QString& layout);
    static int rowsOnAPage(const QString& layout);

    const QString& layout() const { return m_layout; }
    int seatCount() const { return m_seatCount; }
    platform::RowModel* seats() const { return m_seats; }
    const QString& textRoute() const { return m_textRoute; }
    QString textSequencePassenger() const;
    bool isChoosingFirstOfTwo() const { return m_textSequencePassenger == FIRST_PASSENGER; }
    bool isFirstPageShown() const { return m_firstPageShown; }
    bool isSecondPageSeen() const { return m_secondPageSeen; }
    double mapScale() const { return m_mapScale; }
    double mapWidth() const { return mapSizeOf(m_layout).width(); }
    double mapHeight() const { return mapSizeOf(m_layout).height(); }
    // The seat chosen in this step, "" for none.
    QString chosenSeat() const { return m_chosen > 0 ? QString::number(m_chosen) : QString(); }
    int seatState(int number) const;
    QStringList floorPlan() const { return floorPlanOf(m_layout); }
    int rowsPerPage() const { return rowsOnAPage(m_layout); }

    // `seat<N>`, `nextBtn`, `backBtn`, `seat1to20Btn`, `seat21to40Btn`.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void stepChanged();
    void pageChanged();

protected:
    void languageChanged() override { emit stepChanged(); }

private:
    void fill(const QString& rememberedQty);
    void dropMemoryThatNoLongerFits(const QSet<int>& taken);
    void setSeatState(int number, int state);
    void setStep(const QString& text);
    void tapSeat(int number);
    void next();
    void back();

    QString m_layout;
    int m_seatCount;
    platform::RowModel* m_seats;
    QString m_textRoute;
    QString m_textSequencePassenger = FIRST_PASSENGER;
    bool m_firstPageShown = true;
    bool m_secondPageSeen = false;
    double m_mapScale = 1;
    int m_chosen = 0;
};

} // namespace movieclips::application::order
