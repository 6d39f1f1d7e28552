/*
 * Runs the home screen: the constructor looks up the next trip, and after that pointer input moves
 * the carousel and button taps change the screen. A drag begins in press(), follows the stage's
 * moved signal and ends on released, when slideTo() animates the strip to one of its two pages.
 * The buttons share one listening flag, so only the first accepted tap leaves the screen.
 */
#include "movieclips/MainMenu.h"

#include "Main.h"
#include "movieclips/application/TicketCard.h"
#include "net/Connect.h"
#include "platform/Tween.h"
#include "utils/TicketStore.h"
#include "utils/TripTime.h"

#include <QHash>

#include <algorithm>

namespace movieclips {

namespace {

// Maps button names to the section names passed on through selectMenu; tap() ignores a name that
// is not in the table.
const QHash<QString, QString>& sections()
{
    static const QHash<QString, QString> byButton{
        {QStringLiteral("orderBtn"), QStringLiteral("order")},
        {QStringLiteral("locationBtn"), QStringLiteral("location")},
        {QStringLiteral("profileBtn"), QStringLiteral("myProfile")},
        {QStringLiteral("aboutBtn"), QStringLiteral("about")},
        {QStringLiteral("contactUsBtn"), QStringLiteral("contactUs")},
    };
    return byButton;
}

} // namespace

MainMenu::MainMenu(Main& main, QObject* parent)
    : Screen(parent), m_main(main), m_userName(main.userName()), m_image1(main.imageView.value(0)),
      m_image2(main.imageView.value(1)),
      m_slide(new platform::Tween(main.platform().clock, this, "stripX"))
{
    const utils::TicketStore store(main.platform().storage, main.platform().clock);
    if (const QList<utils::TicketStore::Ticket> tickets = store.tickets(); !tickets.isEmpty()) {
        // Only the first ticket is tried; if it does not check out, the trip fields stay empty and
        // no later ticket takes its place.
        const utils::TicketStore::Ticket& next = tickets.first();
        // Only a ticket that checks out is announced; it opens as it is shown.
        const application::TicketCard card({next.bookingId, next.code, next.from, next.to, {}},
                                           net::Connect::setup().ticketPublicKey, 1);
        if (card.isValid()) {
            m_textNextTripRoute = card.textRoute();
            m_nextTrip = card.departure();
            m_nextTripSeats = card.textSeats();
        }
    }
    connect(main.language(), &platform::Language::changed, this, &MainMenu::textsChanged);
    platform::Stage* stage = main.stage();
    connect(stage, &platform::Stage::moved, this, &MainMenu::follow);
    connect(stage, &platform::Stage::released, this, &MainMenu::release);
}

QString MainMenu::textWelcome() const
{
    //: The greeting at the top of the home screen; %1 is the customer's name.
    return tr("Welcome, %1").arg(m_userName);
}

QString MainMenu::textNextTripWhen() const
{
    const platform::Language::Code language = m_main.language()->current();
    return utils::TripTime::date(m_nextTrip, language) + QStringLiteral(", ") +
           utils::TripTime::time(m_nextTrip, language);
}

QString MainMenu::textNextTripSeats() const
{
    //: The seats of the next trip; %1 lists the seat numbers, such as "3, 4".
    return tr("Seats %1").arg(m_nextTripSeats);
}

double MainMenu::screenScale() const
{
    return m_main.screenScale();
}

double MainMenu::visibleHeight() const
{
    return m_main.screenHeight() / m_main.screenScale();
}

void MainMenu::setStripX(double x)
{
    if (x == m_stripX)
        return;
    m_stripX = x;
    emit stripXChanged();
}

bool MainMenu::isSliding() const
{
    return m_slide->isRunning();
}

double MainMenu::designX(QPointF rootPoint) const
{
    // Stage points are in display units and the strip is in design units: at a scale of 2, a move
    // of 100 shifts the strip by 50.
    return rootPoint.x() / m_main.screenScale();
}

void MainMenu::press(const QString& name)
{
    if (name != QLatin1String("imageViewMc"))
        return;
    // A slide still under way would pull against the finger, so it is stopped and the strip is
    // picked up where it stands.
    m_slide->stop();
    m_dragging = true;
    m_pressX = designX(m_main.stage()->pointer());
    m_stripAtPress = m_stripX;
}

void MainMenu::follow(QPointF rootPoint)
{
    if (!m_dragging)
        return;
    // Counted from the press, not step by step: a strip at -480, pressed at 100 and now at 220,
    // goes to -360. The clamp keeps it between the two pages.
    const double x = m_stripAtPress + designX(rootPoint) - m_pressX;
    setStripX(std::clamp(x, -PAGE_WIDTH, 0.0));
}

void MainMenu::release(QPointF rootPoint)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    const double p1 = designX(rootPoint);
    // A move of more than 75 picks the page by its direction. A shorter one goes to the nearer
    // page, which matters when a running slide was caught midway: -200 returns to 0, while exactly
    // -240 goes on to -480.
    if (p1 - m_pressX > SWIPE_DISTANCE)
        slideTo(0);
    else if (m_pressX - p1 > SWIPE_DISTANCE)
        slideTo(-PAGE_WIDTH);
    else
        slideTo(m_stripX > -PAGE_WIDTH / 2 ? 0 : -PAGE_WIDTH);
}

void MainMenu::slideTo(double target)
{
    m_slide->startTo(target, SLIDE_MS, platform::Easing::StrongOut, [this] {
        // The exact comparison relies on the tween ending on the target itself, which is 0 for the
        // first page.
        const int state = m_stripX == 0 ? 1 : 2;
        if (state != m_indicatorState) {
            m_indicatorState = state;
            emit indicatorStateChanged();
        }
    });
}

void MainMenu::tap(const QString& name)
{
    if (name == QLatin1String("nextTripBtn")) {
        if (m_listening && isNextTripShown()) {
            m_listening = false;
            m_main.show(QStringLiteral("tickets"));
        }
        return;
    }
    const auto section = sections().constFind(name);
    if (!m_listening || section == sections().constEnd())
        return;
    m_listening = false;
    // Set before show(), so that the choice is in place when the main screen is opened.
    m_main.selectMenu = *section;
    m_main.show(QStringLiteral("main"));
}

void MainMenu::destroy()
{
    m_listening = false;
    m_dragging = false;
    m_slide->stop();
    // Cuts every connection from the stage to this screen, so that later pointer moves cannot
    // reach the strip.
    m_main.stage()->disconnect(this);
}

} // namespace movieclips
