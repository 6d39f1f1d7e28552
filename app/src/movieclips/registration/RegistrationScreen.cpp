/*
 * Gives the registration screens their scrolling form, access to the root and its popup, and a
 * one-way listening flag. The flag starts true and is cleared by destroy() or moveOn(); nothing
 * here sets it again, so a screen that has been left stays deaf to taps that check isListening().
 */
#include "movieclips/registration/RegistrationScreen.h"

#include "Main.h"
#include "movieclips/MainRegistration.h"
#include "utils/ScrollList.h"

namespace movieclips::registration {

RegistrationScreen::RegistrationScreen(MainRegistration& registration, QObject* parent)
    : Screen(parent), m_registration(registration),
      m_contentMc(new utils::ScrollContent(registration.main().platform().clock, this))
{
}

void RegistrationScreen::startScrolling()
{
    // With a visible height of 800, the scroll area is 480 by 740.
    utils::ScrollList::init(*m_contentMc,
                            QRectF(0, 0, 480, m_registration.visibleHeight() - BOTTOM_MENU_HEIGHT));
}

Main& RegistrationScreen::main() const
{
    return m_registration.main();
}

mobile::popup::MainPopup& RegistrationScreen::popup() const
{
    // The root's popup must exist by now, as the pointer is dereferenced unchecked.
    return *m_registration.main().mainPopup();
}

void RegistrationScreen::moveOn(const QString& label)
{
    // Cleared before the next screen is shown, so a tap arriving during the switch is already
    // ignored.
    m_listening = false;
    m_registration.show(label);
}

} // namespace movieclips::registration
