/*
 * Shows the splash logo in the current language and asks the root for a token once LOGIN_DELAY_MS
 * has passed. The constructor keeps the id of that delayed call. destroy uses it to cancel the
 * call.
 */
#include "movieclips/MainSplashScreen.h"

#include "Main.h"
#include "net/Connect.h"
#include "platform/Clock.h"

namespace movieclips {

MainSplashScreen::MainSplashScreen(Main& main, QObject* parent) : Screen(parent), m_main(main)
{
    m_login = main.platform().clock.callLater(
        LOGIN_DELAY_MS, [this] { m_main.getToken(); }, this);
    // The login and the steps after it then find their connections open.
    if (!main.mobile().isEmpty())
        net::Connect::openConnections();
    connect(main.language(), &platform::Language::changed, this,
            &MainSplashScreen::logoPictureChanged);
}

QString MainSplashScreen::logoPicture() const
{
    return m_main.language()->current() == platform::Language::English
               ? QStringLiteral("splash-logo.png")
               : QStringLiteral("splash-logo-") + m_main.language()->code() +
                     QStringLiteral(".png");
}

void MainSplashScreen::destroy()
{
    // The object outlives this call for a while, so a login still pending could otherwise start
    // from a screen already left.
    m_main.platform().clock.cancel(m_login);
}

double MainSplashScreen::bgWidth() const
{
    return m_main.screenWidth();
}

double MainSplashScreen::bgHeight() const
{
    return m_main.screenHeight();
}

} // namespace movieclips
