/*
 * Builds the frame around the five sections and their bar, and keeps a path that names the current
 * section and the page inside it. A path change within a section and a switch of section both lead
 * to updatePath(), which emits only when the resulting text differs. Back keys go to the current
 * section.
 */
#include "movieclips/MainApplication.h"

#include "Main.h"
#include "movieclips/application/Location.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/MyOrder.h"
#include "movieclips/application/MyProfile.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/Other.h"

namespace movieclips {

using namespace application;

namespace {

// Converts the display height to design units: 1600 at a scale of 2 gives 800, of which the
// sections get what is left below areaTop().
double visibleHeightOf(const Main& main)
{
    return main.screenHeight() / main.screenScale();
}

} // namespace

double MainApplication::areaTop()
{
    return TOP_BAR_HEIGHT + MenuTopBar::BAR_HEIGHT;
}

MainApplication::MainApplication(Main& main, QObject* parent)
    : Screen(parent), m_main(main), m_userName(main.userName())
{
    const double areaHeight = visibleHeightOf(main) - areaTop();
    m_orderMc = new Order(main, areaHeight, this);
    m_locationMc = new Location(main, areaHeight, this);
    m_myProfileMc = new MyProfile(main, areaHeight, this);
    m_myOrderMc = new MyOrder(main, areaHeight, this);
    m_otherMc = new Other(main, areaHeight, this);
    m_menuTopBar = new MenuTopBar(
        main, {m_orderMc, m_locationMc, m_myProfileMc, m_myOrderMc, m_otherMc}, this);

    for (Section* section : sections()) {
        section->init();
        connect(section, &Section::pathChanged, this, &MainApplication::updatePath);
    }
    m_menuTopBar->init();
    connect(m_menuTopBar, &MenuTopBar::currentChanged, this, &MainApplication::updatePath);
    // Set directly once the bar is initialised, so that updatePath() has a starting value to
    // compare later changes with.
    m_path = path();
    connect(main.language(), &platform::Language::changed, this, &MainApplication::textsChanged);
}

QString MainApplication::textWelcome() const
{
    //: The greeting over the sections; %1 is the customer's name.
    return tr("Welcome, %1").arg(m_userName);
}

double MainApplication::screenScale() const
{
    return m_main.screenScale();
}

double MainApplication::visibleHeight() const
{
    return visibleHeightOf(m_main);
}

QString MainApplication::path() const
{
    const Section* current = m_menuTopBar->current();
    if (!current)
        return {};
    const QString inner = current->path();
    // A section named "a" with the inner path "b" gives "a/b"; with no inner path it gives just
    // "a".
    return inner.isEmpty() ? current->name() : current->name() + QLatin1Char('/') + inner;
}

QList<Section*> MainApplication::sections() const
{
    return {m_orderMc, m_locationMc, m_myProfileMc, m_myOrderMc, m_otherMc};
}

void MainApplication::updatePath()
{
    const QString now = path();
    if (now == m_path)
        return;
    m_path = now;
    emit pathChanged();
}

void MainApplication::tap(const QString& name)
{
    if (!m_listening || name != QLatin1String("vantoraBtn"))
        return;
    // Cleared before the switch, so that a second tap cannot ask for the main menu again.
    m_listening = false;
    m_main.show(QStringLiteral("mainMenu"));
}

void MainApplication::destroy()
{
    m_listening = false;
    m_menuTopBar->destroy();
    for (Section* section : sections())
        section->destroy();
}

bool MainApplication::backKey()
{
    application::Section* current = m_menuTopBar->current();
    // False when there is no current section or the section leaves the key unused.
    return current && current->backKey();
}

} // namespace movieclips
