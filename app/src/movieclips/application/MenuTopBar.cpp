/*
 * Switches between the sections and moves the indicators that mark the choice. Each tap goes
 * through select, which hides the old section and records the new one, then shows it and starts
 * the slides. The current section changes at once while the bars are still moving, so the button
 * names come from m_current and not from positions. The one choice read from a position is which
 * section of the profile group was last in use. Call init before any tap, since it picks the first
 * section and turns listening on.
 */
#include "movieclips/application/MenuTopBar.h"

#include "Main.h"
#include "movieclips/application/Other.h"
#include "movieclips/application/Section.h"
#include "platform/SlidePosition.h"
#include "platform/Tween.h"

namespace movieclips::application {

using platform::Easing;
using platform::SlidePosition;
using platform::Tween;

MenuTopBar::MenuTopBar(Main& main, const Sections& sections, QObject* parent)
    : QObject(parent), m_main(main), m_sections(sections), m_selectedBar(new SlidePosition(this)),
      m_menuProfileBar(new SlidePosition(this)), m_menuProfileSelectedBar(new SlidePosition(this)),
      m_selectedBarSlide(new Tween(main.platform().clock, m_selectedBar, "x")),
      m_menuProfileBarSlide(new Tween(main.platform().clock, m_menuProfileBar, "y")),
      m_menuProfileSelectedBarSlide(new Tween(main.platform().clock, m_menuProfileSelectedBar, "x"))
{
    m_selectedBar->setX(ORDER_X);
    // Starting at 120, left of the limit of 240, makes the first tap on the profile button open
    // the profile and not My bookings.
    m_menuProfileSelectedBar->setX(MY_PROFILE_X);
}

QString MenuTopBar::currentButton() const
{
    // The guarded pointer turns null when its section is deleted, and a null section matches no
    // button, so the result is then empty.
    const Section* section = m_current;
    if (section == m_sections.order)
        return QStringLiteral("orderBtn");
    if (section == m_sections.location)
        return QStringLiteral("locationBtn");
    if (section == m_sections.myProfile || section == m_sections.myOrder)
        return QStringLiteral("profileBtn");
    if (section == m_sections.other)
        return QStringLiteral("otherBtn");
    return {};
}

QString MenuTopBar::currentSubButton() const
{
    const Section* section = m_current;
    if (section == m_sections.myProfile)
        return QStringLiteral("myProfileBtn");
    if (section == m_sections.myOrder)
        return QStringLiteral("myOrderBtn");
    return {};
}

bool MenuTopBar::isSliding() const
{
    return m_selectedBarSlide->isRunning() || m_menuProfileBarSlide->isRunning() ||
           m_menuProfileSelectedBarSlide->isRunning();
}

void MenuTopBar::init()
{
    // The sub-bar is put away first because initCurrent may bring it back for the profile.
    // Listening starts last, so no tap arrives before there is a current section.
    setMenuProfileBarVisible(false);
    m_menuProfileBar->setY(-SUB_BAR_HEIGHT);
    initCurrent(m_main.selectMenu);
    m_current->show();
    m_listening = true;
}

void MenuTopBar::initCurrent(const QString& selectMenu)
{
    if (selectMenu == QLatin1String("location")) {
        select(m_sections.location);
        m_selectedBar->setX(LOCATION_X);
    } else if (selectMenu == QLatin1String("myProfile")) {
        select(m_sections.myProfile);
        m_selectedBar->setX(PROFILE_X);
        setMenuProfileBarVisible(true);
        // On entry the bars are put straight in place. This slide's target counts at once in
        // myOrderChosenLast, so a profile tap right after entry stays with the profile.
        m_menuProfileBar->setY(0);
        m_menuProfileSelectedBarSlide->startTo(MY_PROFILE_X, SLIDE_MS, Easing::StrongOut);
    } else if (selectMenu == QLatin1String("about") || selectMenu == QLatin1String("contactUs")) {
        select(m_sections.other);
        // The page is chosen before init calls show on the section.
        m_sections.other->goTo(selectMenu);
        m_selectedBar->setX(OTHER_X);
    } else {
        // "order", and a frame entered without a choice, which still needs a
        // section to show.
        select(m_sections.order);
        m_selectedBar->setX(ORDER_X);
    }
}

void MenuTopBar::tap(const QString& name)
{
    if (!m_listening)
        return;
    if (name == QLatin1String("orderBtn"))
        selectOutsideProfileGroup(m_sections.order, ORDER_X);
    else if (name == QLatin1String("locationBtn"))
        selectOutsideProfileGroup(m_sections.location, LOCATION_X);
    else if (name == QLatin1String("otherBtn"))
        selectOutsideProfileGroup(m_sections.other, OTHER_X);
    else if (name == QLatin1String("profileBtn"))
        selectProfileGroup();
    else if (name == QLatin1String("myProfileBtn"))
        selectInProfileGroup(m_sections.myProfile, MY_PROFILE_X);
    else if (name == QLatin1String("myOrderBtn"))
        selectInProfileGroup(m_sections.myOrder, MY_ORDER_X);
}

// Hides the old section but doesn't show the new one; the caller calls show right after, or no
// section would be in view.
void MenuTopBar::select(Section* section)
{
    if (m_current)
        m_current->setVisible(false);
    m_current = section;
    emit currentChanged();
}

void MenuTopBar::selectOutsideProfileGroup(Section* section, double buttonX)
{
    if (section->isVisible())
        return;
    select(section);
    section->show();
    slideSubBarOut();
    m_selectedBarSlide->startTo(buttonX, SLIDE_MS, Easing::StrongOut);
}

void MenuTopBar::selectProfileGroup()
{
    // There is no visibility test here, so a second tap on the profile button hides the current
    // section and shows it again. For My bookings that asks the server for the list anew, because
    // its show returns early only while it is visible.
    select(myOrderChosenLast() ? m_sections.myOrder : m_sections.myProfile);
    m_current->show();
    slideSubBarIn();
    m_selectedBarSlide->startTo(PROFILE_X, SLIDE_MS, Easing::StrongOut);
}

void MenuTopBar::selectInProfileGroup(Section* section, double buttonX)
{
    if (section->isVisible())
        return;
    select(section);
    section->show();
    m_menuProfileSelectedBarSlide->startTo(buttonX, SLIDE_MS, Easing::StrongOut);
}

bool MenuTopBar::myOrderChosenLast() const
{
    // Where the indicator is headed, not where it is on the way: a choice
    // made a moment ago counts even before the slide has ended.
    const double x = m_menuProfileSelectedBarSlide->isRunning()
                         ? m_menuProfileSelectedBarSlide->targetValue()
                         : m_menuProfileSelectedBar->x();
    // A target of 360 gives true and one of 120 gives false.
    return x >= MY_ORDER_FROM;
}

void MenuTopBar::slideSubBarIn()
{
    // The bar must be visible before it moves, or the slide in would go unseen; on the way out it
    // is hidden only at the end.
    setMenuProfileBarVisible(true);
    m_menuProfileBarSlide->startTo(0, SLIDE_MS, Easing::StrongOut);
}

void MenuTopBar::slideSubBarOut()
{
    if (!m_menuProfileBarVisible)
        return;
    m_menuProfileBarSlide->startTo(-SUB_BAR_HEIGHT, SLIDE_MS, Easing::StrongOut,
                                   [this] { setMenuProfileBarVisible(false); });
}

void MenuTopBar::setMenuProfileBarVisible(bool visible)
{
    if (visible == m_menuProfileBarVisible)
        return;
    m_menuProfileBarVisible = visible;
    emit menuProfileBarVisibleChanged();
}

void MenuTopBar::destroy()
{
    m_listening = false;
    m_selectedBarSlide->stop();
    m_menuProfileBarSlide->stop();
    m_menuProfileSelectedBarSlide->stop();
}

} // namespace movieclips::application
