#pragma once

#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/FlowScreen.h"
#include "movieclips/application/TripState.h"
#include "net/Rules.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class Main;

namespace net {
class Reply;
}

namespace movieclips::application {
class Order;
class TripFlow;
} // namespace movieclips::application

namespace movieclips::application::order {

// The first choices of a trip: date, departure city, departure location,
// route and the number of passengers, then the route's departures. The
// reschedule flow's route screen is this screen without the quantity
// control and with a way back.
class Route : public movieclips::application::FlowScreen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(RouteController)
    QML_UNCREATABLE("Shown by its flow container")
    Q_PROPERTY(QString textDate READ textDate NOTIFY fieldsChanged)
    Q_PROPERTY(QString textCity READ textCity NOTIFY fieldsChanged)
    Q_PROPERTY(QString textLocation READ textLocation NOTIFY fieldsChanged)
    Q_PROPERTY(QString textRoute READ textRoute NOTIFY fieldsChanged)
    Q_PROPERTY(QString textQuantity READ textQuantity NOTIFY fieldsChanged)
    Q_PROPERTY(bool quantityChosen READ choosesQuantity CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertDate READ alertDate CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertCity READ alertCity CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertLocation READ alertLocation CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertRoute READ alertRoute CONSTANT)
    Q_PROPERTY(movieclips::InputFieldAlert* alertQuantity READ alertQuantity CONSTANT)
public:
    // What a field shows until it is chosen; the view's hints are the same
    // texts in the same context.
    static inline const QString SELECT_DATE =
        QStringLiteral(QT_TRANSLATE_NOOP("Route", "Select date"));
    static inline const QString DEPARTURE_CITY =
        QStringLiteral(QT_TRANSLATE_NOOP("Route", "Departure City"));
    static inline const QString DEPARTURE_LOCATION =
        QStringLiteral(QT_TRANSLATE_NOOP("Route", "Departure Location"));
    static inline const QString SELECT_ROUTE =
        QStringLiteral(QT_TRANSLATE_NOOP("Route", "Select Your Route"));

    Route(Main& main, Order& order, QObject* parent = nullptr);

    QString textDate() const;
    QString textCity() const;
    QString textLocation() const;
    QString textRoute() const;
    const QString& textQuantity() const { return m_textQuantity; }
    bool choosesQuantity() const { return m_choosesQuantity; }
    InputFieldAlert* alertDate() const { return m_alertDate; }
    InputFieldAlert* alertCity() const { return m_alertCity; }
    InputFieldAlert* alertLocation() const { return m_alertLocation; }
    InputFieldAlert* alertRoute() const { return m_alertRoute; }
    InputFieldAlert* alertQuantity() const { return m_alertQuantity; }
    const QString& classId() const { return m_classId; }

    // The answers of the pickers.
    void datePicked(const QString& label, const QString& value);
    void cityPicked(int index, const QString& label, const QVariant& value);
    void locationPicked(int index, const QString& label, const QVariant& value);
    void routePicked(int index, const QString& label, const QVariant& value);
    void quantityPicked(int index, const QString& label, const QVariant& value);

    // `dateBtn`, `cityBtn`, `locationBtn`, `routeBtn`, `quantityBtn`,
    // `nextBtn`, and `backBtn` where the screen has one.
    Q_INVOKABLE void tap(const QString& name);

signals:
    void fieldsChanged();

protected:
    // Without `choosesQuantity` the quantity is the flow's own and cannot
    // be chosen.
    Route(Main& main, TripFlow& flow, bool choosesQuantity, QObject* parent);
    virtual void back() {}
    bool showsBack() const override { return !choosesQuantity(); }
    void languageChanged() override;
    // How the locations reply is judged: any reply that arrived.
    virtual net::Rules::Call locationsRule() const { return net::Rules::BookingLocations; }
    void setTextQuantity(const QString& quantity);

private:
    void restoreRouteMemory();
    void openCalendar();
    void openList(const QString& header, const QString& current, const ItemRows& rows,
                  const QString& emptyText,
                  void (Route::*picked)(int, const QString&, const QVariant&));
    void openRoutes();
    void openQuantities();
    void request(const QString& method, void (Route::*accepted)(const net::Reply&));
    void citiesArrived(const net::Reply& reply);
    void locationsArrived(const net::Reply& reply);
    void routesArrived(const net::Reply& reply);
    void next();
    void departuresArrived(const net::Reply& reply);
    void writeTrip(const net::Reply& reply);
    void writeRouteMemory();

    bool m_choosesQuantity;
    QString m_textDate = SELECT_DATE;
    QString m_textCity = DEPARTURE_CITY;
    QString m_textLocation = DEPARTURE_LOCATION;
    QString m_textRoute = SELECT_ROUTE;
    QString m_textQuantity = QStringLiteral("1");
    ItemRows m_dataCity;
    ItemRows m_dataLocation;
    ItemRows m_dataRoute;
    QStringList m_tempClassId;
    QString m_date;
    QString m_originalId;
    QString m_fromId;
    QString m_routeId;
    QString m_classId = QStringLiteral("1");
    InputFieldAlert* m_alertDate;
    InputFieldAlert* m_alertCity;
    InputFieldAlert* m_alertLocation;
    InputFieldAlert* m_alertRoute;
    InputFieldAlert* m_alertQuantity;
};

} // namespace movieclips::application::order
