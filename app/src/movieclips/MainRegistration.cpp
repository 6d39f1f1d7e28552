/*
 * Runs the registration steps inside one root screen by handing each requested label to a
 * ScreenSwitcher. The switcher calls the table's function for that label, and the new step gets
 * this container, through which it can reach the root. Scale and height come straight from the
 * root.
 */
#include "movieclips/MainRegistration.h"

#include "Main.h"
#include "movieclips/registration/Complete.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"

namespace movieclips {

MainRegistration::MainRegistration(Main& main, QObject* parent)
    : Screen(parent), m_main(main),
      m_screens(new ScreenSwitcher(
          {
              {FIRST_STATE,
               [this](QObject* owner) { return new registration::SendSMS(*this, owner); }},
              {QStringLiteral("verifyCode"),
               [this](QObject* owner) { return new registration::VerifyCode(*this, owner); }},
              {QStringLiteral("userProfile"),
               [this](QObject* owner) { return new registration::UserProfile(*this, owner); }},
              {QStringLiteral("complete"),
               [this](QObject* owner) { return new registration::Complete(*this, owner); }},
          },
          FIRST_STATE, this))
{
    // One switch feeds two signals, as the label is both a property and this screen's path.
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &MainRegistration::screenChanged);
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &Screen::pathChanged);
}

double MainRegistration::screenScale() const
{
    return m_main.screenScale();
}

double MainRegistration::visibleHeight() const
{
    return m_main.visibleHeight();
}

void MainRegistration::show(const QString& label)
{
    m_screens->show(label);
}

void MainRegistration::destroy()
{
    // A step can get destroy again from the switcher's destructor, so it must bear a second call.
    if (Screen* shown = m_screens->screen())
        shown->destroy();
}

} // namespace movieclips
