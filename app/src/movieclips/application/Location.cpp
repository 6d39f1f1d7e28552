/*
 * Runs a section that shows either the list of places or one place's page. The section's state is
 * the switch: empty means the list, any other value names the open page. That state also decides
 * which table a tap is looked up in, so a button name counts only where its control belongs.
 */
#include "movieclips/application/Location.h"

#include "Main.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "utils/ScrollContent.h"

#include <QHash>
#include <QUrlQuery>

namespace movieclips::application {

namespace {

// The values are the states that tap sets, so a tap on jakartaBtn leaves the state at "jakarta".
const QHash<QString, QString>& placePages()
{
    static const QHash<QString, QString> byButton{
        {QStringLiteral("jakartaBtn"), QStringLiteral("jakarta")},
        {QStringLiteral("bandungBtn"), QStringLiteral("bandung")},
        {QStringLiteral("soekarnoHattaBtn"), QStringLiteral("soekarnoHatta")},
    };
    return byButton;
}

// The map search each place's Directions control hands to the phone.
const QHash<QString, QString>& directions()
{
    static const QHash<QString, QString> byButton{
        {QStringLiteral("directionsBlokMBtn"),
         QStringLiteral("Terminal Blok M, Jl. Sultan Hasanudin, Kebayoran Baru, Jakarta Selatan")},
        {QStringLiteral("directionsKelapaGadingBtn"),
         QStringLiteral("Jl. Boulevard Raya, Kelapa Gading, Jakarta Utara")},
        {QStringLiteral("directionsDipatiUkurBtn"),
         QStringLiteral("Jl. Dipati Ukur, Coblong, Bandung")},
        {QStringLiteral("directionsPasteurBtn"),
         QStringLiteral("Jl. Dr. Djunjunan, Pasteur, Sukajadi, Bandung")},
        {QStringLiteral("directionsSoekarnoHattaBtn"),
         QStringLiteral("Terminal 3, Bandara Soekarno-Hatta, Tangerang")},
    };
    return byButton;
}

} // namespace

QUrl Location::mapAddress(const QString& place)
{
    QUrl url(QStringLiteral("https://www.openstreetmap.org/search"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("query"), place);
    url.setQuery(query);
    return url;
}

Location::Location(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("location"), areaHeight, parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this)),
      m_jakartaMc(new utils::ScrollContent(main.platform().clock, this))
{
}

QRectF Location::listArea() const
{
    return {0, 0, 480, areaHeight()};
}

// With an area 700 high, this window is 626 high, which keeps the end of the page clear of the
// bar.
QRectF Location::jakartaArea() const
{
    return {0, 0, 480, areaHeight() - BOTTOM_MENU_HEIGHT};
}

void Location::init()
{
    Section::init();
    m_contentMc->setViewport(listArea());
    m_jakartaMc->setViewport(jakartaArea());
}

void Location::show()
{
    Section::show();
    // Whatever page was open when the section was left, it comes back with the list, scrolled to
    // its top.
    setState({});
    scrollFromTop(*m_contentMc, listArea());
}

void Location::tap(const QString& name)
{
    if (!isListening() || !m_main.isClicked())
        return;
    // The list's controls act on the list, the back control on a page.
    if (!state().isEmpty()) {
        // A name found in neither this table nor the Back test does nothing, and the page stays
        // open.
        if (const auto place = directions().constFind(name); place != directions().constEnd())
            m_main.platform().device.openUrl(mapAddress(*place));
        else if (name == QLatin1String("backBtn")) {
            setState({});
            scrollFromTop(*m_contentMc, listArea());
        }
        return;
    }
    // The lookup guards the state: an unknown name must not reach setState, where any text that
    // isn't empty would count as an open page.
    const auto page = placePages().constFind(name);
    if (page == placePages().constEnd())
        return;
    setState(*page);
    // The Bandung and Soekarno-Hatta pages fit above their bottom bar.
    if (*page == QLatin1String("jakarta"))
        scrollFromTop(*m_jakartaMc, jakartaArea());
}

bool Location::backKey()
{
    return backFromAPage();
}

} // namespace movieclips::application
