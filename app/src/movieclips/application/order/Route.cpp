/*
 * Lets the customer choose date, city, location and route in that order, each choice fetching the
 * list for the next one. A tap opens a picker, the picked handler stores the label and id and
 * calls request(), and the arrived handler fills the next list. Next asks for the departures, and
 * only their reply writes the choices to the trip and to the route memory, from which a later
 * instance of the screen restores itself. A field that still holds its placeholder text counts as
 * not chosen.
 */
#include "movieclips/application/order/Route.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"
#include "utils/TripTime.h"

#include <QCoreApplication>
#include <QDate>

#include <QJsonArray>
#include <QJsonObject>

namespace movieclips::application::order {

using mobile::popup::ItemList;

namespace {

// Rows keep the order of the server's list; routePicked() relies on it to find a route's class by
// index.
ItemRows rowsOf(const QJsonArray& list, const QString& labelField)
{
    ItemRows rows;
    for (const QJsonValue& entry : list) {
        const QJsonObject record = entry.toObject();
        rows.append({net::Reply::textOf(record.value(labelField)),
                     net::Reply::textOf(record.value(u"id"))});
    }
    return rows;
}

// A field's own text until it is chosen, in the language; a choice as it is.
QString shownField(const QString& text, const QString& placeholder)
{
    // The stored text is the untranslated placeholder, which serves both as the mark for "not
    // chosen" and as the key for the translation. Storing a translated one would make next() take
    // the field as filled.
    return text == placeholder
               ? QCoreApplication::translate("Route", placeholder.toUtf8().constData())
               : text;
}

// The label is what the list shows, and the value comes back to the picked handler as the id.
ItemList::DataList pickerData(const ItemRows& rows)
{
    ItemList::DataList data;
    for (const ItemRow& row : rows)
        data.append(ItemList::Entry{row.label, row.value});
    return data;
}

} // namespace

// The booking flow lets the customer choose the quantity, hence the true.
Route::Route(Main& main, Order& order, QObject* parent) : Route(main, order, true, parent) {}

Route::Route(Main& main, TripFlow& flow, bool choosesQuantity, QObject* parent)
    : FlowScreen(main, flow, parent), m_choosesQuantity(choosesQuantity),
      m_alertDate(new InputFieldAlert(main.platform().clock, this)),
      m_alertCity(new InputFieldAlert(main.platform().clock, this)),
      m_alertLocation(new InputFieldAlert(main.platform().clock, this)),
      m_alertRoute(new InputFieldAlert(main.platform().clock, this)),
      m_alertQuantity(new InputFieldAlert(main.platform().clock, this))
{
    // Where the quantity is not chosen here it comes from the trip, and restoreRouteMemory()
    // leaves it alone.
    if (!choosesQuantity)
        m_textQuantity = flow.trip().tempQty;
    restoreRouteMemory();
    scrollInStandardWindow();
}

// Puts back the labels, the ids and the lists together, so each picker can open again without a
// new request.
void Route::restoreRouteMemory()
{
    const RouteMemory& memory = m_flow.trip().routeMemory;
    if (!memory.isTempRouteDataReady)
        return;
    m_textDate = memory.tempRouteDateLabel;
    m_date = memory.tempRouteDate;
    m_textCity = memory.tempRouteCityLabel;
    m_originalId = memory.tempRouteCity;
    m_dataCity = memory.tempRouteDataCity;
    m_textLocation = memory.tempRouteLocationLabel;
    m_fromId = memory.tempRouteLocation;
    m_dataLocation = memory.tempRouteDataLocation;
    m_textRoute = memory.tempRouteRouteLabel;
    m_routeId = memory.tempRouteRoute;
    m_dataRoute = memory.tempRouteDataRoute;
    // The class of the shown route and of every remembered row come back
    // with it, so the departures and seats asked for are the route's own.
    m_tempClassId = memory.tempRouteDataClass;
    // An empty remembered class leaves m_classId at its initial value.
    if (!memory.tempRouteClassId.isEmpty())
        m_classId = memory.tempRouteClassId;
    if (m_choosesQuantity)
        m_textQuantity = memory.tempRouteQty;
}

QString Route::textDate() const
{
    return shownField(m_textDate, SELECT_DATE);
}

QString Route::textCity() const
{
    return shownField(m_textCity, DEPARTURE_CITY);
}

QString Route::textLocation() const
{
    return shownField(m_textLocation, DEPARTURE_LOCATION);
}

QString Route::textRoute() const
{
    return shownField(m_textRoute, SELECT_ROUTE);
}

void Route::languageChanged()
{
    // A chosen day is written again in the new language; the rest is the
    // server's or a placeholder, which follows by itself.
    const QDate day = QDate::fromString(m_date, QStringLiteral("yyyy-M-d"));
    // Needs both a chosen label and a date that can be read, such as "2024-3-7"; otherwise the
    // label stays as it is.
    if (m_textDate != SELECT_DATE && day.isValid()) {
        m_textDate = utils::TripTime::longDate(day, language());
        // The remembered label is rewritten too, since a screen built later copies it as stored
        // and would show the old language.
        if (m_flow.trip().routeMemory.isTempRouteDataReady)
            m_flow.trip().routeMemory.tempRouteDateLabel = m_textDate;
    }
    emit fieldsChanged();
}

void Route::setTextQuantity(const QString& quantity)
{
    m_textQuantity = quantity;
    emit fieldsChanged();
}

void Route::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("dateBtn"))
        openCalendar();
    else if (name == QLatin1String("cityBtn"))
        openList(QCoreApplication::translate("Route", "City"), m_textCity, m_dataCity,
                 QCoreApplication::translate("Route", "Please Select Date first"),
                 &Route::cityPicked);
    else if (name == QLatin1String("locationBtn"))
        //: The list of departure places of the chosen city.
        openList(QCoreApplication::translate("Route", "Location"), m_textLocation, m_dataLocation,
                 QCoreApplication::translate("Route", "Please Select city first"),
                 &Route::locationPicked);
    else if (name == QLatin1String("routeBtn"))
        openRoutes();
    else if (name == QLatin1String("quantityBtn"))
        openQuantities();
    else if (name == QLatin1String("nextBtn"))
        next();
    else if (name == QLatin1String("backBtn"))
        back();
}

void Route::openCalendar()
{
    // The picker gets the stored label, and hands back a label to show and a value that becomes
    // m_date, the form sent to the server.
    m_main.mainPopup()->showCalender(
        QCoreApplication::translate("Route", "Date"), m_textDate,
        [this](const QString& label, const QString& value) { datePicked(label, value); });
}

// Shared by the city, location and route fields. With no rows it shows emptyText instead of an
// empty picker; otherwise the handler given as a member pointer receives the picked row's index,
// label and value.
void Route::openList(const QString& header, const QString& current, const ItemRows& rows,
                     const QString& emptyText,
                     void (Route::*picked)(int, const QString&, const QVariant&))
{
    if (rows.isEmpty()) {
        m_main.mainPopup()->showConfirmationDialog(QString(), emptyText);
        return;
    }
    m_main.mainPopup()->showItemList(
        header, current, pickerData(rows),
        [this, picked](int index, const QString& label, const QVariant& value) {
            (this->*picked)(index, label, value);
        });
}

void Route::openRoutes()
{
    // The route list can be empty for two reasons, so the message depends on whether a location
    // has been chosen yet.
    const QString emptyText =
        m_textLocation == DEPARTURE_LOCATION
            ? QCoreApplication::translate("Route", "Please Select location first")
            : QCoreApplication::translate("Route", "Route not found for this location");
    openList(QCoreApplication::translate("Route", "Route"), m_textRoute, m_dataRoute, emptyText,
             &Route::routePicked);
}

void Route::openQuantities()
{
    // A flow with a fixed quantity ignores the tap, so the trip's own number stays.
    if (!m_choosesQuantity)
        return;
    m_main.mainPopup()->showItemList(
        //: The number of passengers.
        QCoreApplication::translate("Route", "Qty"), m_textQuantity,
        {ItemList::Entry{QStringLiteral("1")}, ItemList::Entry{QStringLiteral("2")}},
        [this](int index, const QString& label, const QVariant& value) {
            // The entries carry no separate value, so quantityPicked() uses the label, "1" or "2",
            // as the quantity.
            quantityPicked(index, label, value);
        });
}

void Route::datePicked(const QString& label, const QString& value)
{
    // Picking the shown day again keeps the later choices and sends no request.
    if (label == m_textDate)
        return;
    m_textDate = label;
    m_date = value;
    // City, location and route depend on the day, so their texts go back to the placeholders. The
    // ids keep their old values, but next() goes by the texts, so departures cannot be asked for
    // until the fields are chosen again.
    m_textCity = DEPARTURE_CITY;
    m_textLocation = DEPARTURE_LOCATION;
    m_textRoute = SELECT_ROUTE;
    m_dataCity.clear();
    m_dataLocation.clear();
    m_dataRoute.clear();
    // Cleared together with m_dataRoute, because the two lists are matched by index.
    m_tempClassId.clear();
    emit fieldsChanged();
    request(QStringLiteral("city"), &Route::citiesArrived);
}

void Route::cityPicked(int, const QString& label, const QVariant& value)
{
    if (label == m_textCity)
        return;
    // Must be set before request(), which sends m_originalId for the new city's locations.
    m_originalId = value.toString();
    m_textCity = label;
    m_textLocation = DEPARTURE_LOCATION;
    m_textRoute = SELECT_ROUTE;
    m_dataRoute.clear();
    m_tempClassId.clear();
    emit fieldsChanged();
    request(QStringLiteral("location"), &Route::locationsArrived);
}

void Route::locationPicked(int, const QString& label, const QVariant& value)
{
    if (label == m_textLocation)
        return;
    const QString id = value.toString();
    // This pair is not booked here: the message shows and the method returns before any field
    // changes, so the earlier location stays.
    if (m_textCity == QLatin1String("Tangerang") && id == QLatin1String("SH")) {
        m_main.mainPopup()->showConfirmationDialog(
            QCoreApplication::translate("Route", "Info"),
            QCoreApplication::translate(
                "Route",
                "Please approach our ticketing staff directly at the Terminal upon your arrival"));
        return;
    }
    // Pasteur's departures leave from Dipati Ukur.
    m_fromId = id == QLatin1String("PS") ? QStringLiteral("DU") : id;
    // The field shows the picked label even where m_fromId was replaced, so PS keeps its own name
    // on screen while DU is sent.
    m_textLocation = label;
    m_textRoute = SELECT_ROUTE;
    emit fieldsChanged();
    request(QStringLiteral("route"), &Route::routesArrived);
}

void Route::routePicked(int index, const QString& label, const QVariant& value)
{
    // Row N of the picker has its class at N in m_tempClassId; an index outside the list keeps the
    // current class. This comes before the label check, so picking a row with the shown label
    // still takes that row's class.
    m_classId = m_tempClassId.value(index, m_classId);
    if (label == m_textRoute)
        return;
    m_textRoute = label;
    m_routeId = value.toString();
    emit fieldsChanged();
}

void Route::quantityPicked(int, const QString& label, const QVariant&)
{
    setTextQuantity(label);
}

// Sends one of four calls, each with the choices made before it: "city" the date alone, "location"
// also the city, "route" also the location, and "schedule" also the route and its class. The
// accepted reply goes to the given handler.
void Route::request(const QString& method, void (Route::*accepted)(const net::Reply&))
{
    const bool departures = method == QLatin1String("schedule");
    const bool locations = method == QLatin1String("location");
    const net::Rules::Call rule = departures  ? net::Rules::DepartureTimes
                                  : locations ? locationsRule()
                                              : net::Rules::CityAndRouteLists;
    // For "location" no place has been chosen yet for the new city, and m_fromId may still hold an
    // earlier one, so it is not sent.
    const bool sendsLocation = method != QLatin1String("city") && !locations;
    // The handlers of accepted replies begin with destroy() on the popup, which ends this loader.
    m_main.mainPopup()->showLoader();
    net::Connect::order(this, method, method == QLatin1String("city") ? QString() : m_originalId,
                        sendsLocation ? m_fromId : QString(), departures ? m_routeId : QString(),
                        departures ? m_classId : QString(), m_date, QString(),
                        {rule, [this, accepted](const net::Reply& ok) { (this->*accepted)(ok); }});
}

void Route::citiesArrived(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    // A reply without the list leaves m_dataCity empty, as datePicked() left it.
    if (reply.has(QStringLiteral("shelterCities")))
        m_dataCity =
            rowsOf(reply.list(QStringLiteral("shelterCities")), QStringLiteral("cityName"));
}

void Route::locationsArrived(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    if (reply.has(QStringLiteral("shelterDepartures")))
        m_dataLocation = rowsOf(reply.list(QStringLiteral("shelterDepartures")),
                                QStringLiteral("shelterDepartureName"));
}

void Route::routesArrived(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    if (!reply.has(QStringLiteral("routes")))
        return;
    const QJsonArray routes = reply.list(QStringLiteral("routes"));
    m_dataRoute = rowsOf(routes, QStringLiteral("routeDescription"));
    // Old classes must go first; otherwise the new ones would be appended behind them and the
    // indexes would no longer fit m_dataRoute. With classes A and B for two routes, picking index
    // 1 gives B.
    m_tempClassId.clear();
    for (const QJsonValue& route : routes)
        m_tempClassId.append(net::Reply::textOf(route.toObject().value(u"routeClass")));
}

void Route::next()
{
    bool complete = true;
    // Marks each field instead of stopping at the first gap, so the customer sees at once what is
    // missing.
    const auto check = [&complete](InputFieldAlert* marker, const QString& text,
                                   const QString& placeholder) {
        if (text == placeholder) {
            marker->invalid();
            complete = false;
        } else {
            marker->valid();
        }
    };
    check(m_alertDate, m_textDate, SELECT_DATE);
    check(m_alertCity, m_textCity, DEPARTURE_CITY);
    check(m_alertLocation, m_textLocation, DEPARTURE_LOCATION);
    check(m_alertRoute, m_textRoute, SELECT_ROUTE);
    // The quantity has no placeholder to compare with, so it counts as valid.
    m_alertQuantity->valid();
    if (!complete)
        return;
    // Once the fields are complete the markers are hidden again, before the loader comes up.
    for (InputFieldAlert* marker :
         {m_alertDate, m_alertCity, m_alertLocation, m_alertRoute, m_alertQuantity})
        marker->setVisible(false);
    request(QStringLiteral("schedule"), &Route::departuresArrived);
}

void Route::departuresArrived(const net::Reply& reply)
{
    m_main.mainPopup()->destroy();
    // Both writes come before switchTo(), so the schedule screen finds the trip and its departures
    // in place. Until this reply is accepted the trip keeps its earlier choices.
    writeTrip(reply);
    writeRouteMemory();
    m_flow.switchTo(QStringLiteral("schedule"));
}

// The ids identify the choice to the server and the labels are for display. tempRouteLabel does
// more than that: the payment screen reads it to decide whether pay later is offered.
void Route::writeTrip(const net::Reply& reply)
{
    TripState& trip = m_flow.trip();
    trip.originalId = m_originalId;
    trip.fromId = m_fromId;
    trip.routeId = m_routeId;
    trip.classId = m_classId;
    trip.date = m_date;
    trip.tempQty = m_textQuantity;
    trip.tempCityLabel = m_textCity;
    trip.tempRouteLabel = m_textRoute;
    trip.tempDateLabel = m_textDate;
    trip.tempSchedule = reply.list(QStringLiteral("manifests"));
}

void Route::writeRouteMemory()
{
    // Replaces the whole memory, so nothing of an earlier search stays behind. The named fields
    // must keep the order in which RouteMemory declares them, or this does not compile.
    m_flow.trip().routeMemory = RouteMemory{
        .isTempRouteDataReady = true,
        .tempRouteDate = m_date,
        .tempRouteDateLabel = m_textDate,
        .tempRouteCity = m_originalId,
        .tempRouteCityLabel = m_textCity,
        .tempRouteDataCity = m_dataCity,
        .tempRouteLocation = m_fromId,
        .tempRouteLocationLabel = m_textLocation,
        .tempRouteDataLocation = m_dataLocation,
        .tempRouteRoute = m_routeId,
        .tempRouteRouteLabel = m_textRoute,
        .tempRouteDataRoute = m_dataRoute,
        .tempRouteClassId = m_classId,
        .tempRouteDataClass = m_tempClassId,
        .tempRouteQty = m_choosesQuantity ? m_textQuantity : QString(),
    };
}

} // namespace movieclips::application::order
