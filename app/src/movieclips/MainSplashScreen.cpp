#include "movieclips/MainSplashScreen.h"

#include "Main.h"
#include "platform/Clock.h"

namespace movieclips {

MainSplashScreen::MainSplashScreen(Main& main, QObject* parent) : QObject(parent), m_main(main)
{
    main.platform().clock.callLater(LOGIN_DELAY_MS, [this] { m_main.getToken(); }, this);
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
