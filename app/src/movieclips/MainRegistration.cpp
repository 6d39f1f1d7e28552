#include "movieclips/MainRegistration.h"

#include "Main.h"
#include "movieclips/registration/Complete.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"

namespace movieclips {

MainRegistration::MainRegistration(Main& main, QObject* parent) : Screen(parent), m_main(main)
{
    m_screen = createScreen(FIRST_STATE);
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
    dropScreen();
    m_label = label;
    m_screen = createScreen(label);
    emit screenChanged();
    emit pathChanged();
}

Screen* MainRegistration::createScreen(const QString& label)
{
    using namespace registration;
    if (label == FIRST_STATE)
        return new SendSMS(*this, this);
    if (label == QLatin1String("verifyCode"))
        return new VerifyCode(*this, this);
    if (label == QLatin1String("userProfile"))
        return new UserProfile(*this, this);
    if (label == QLatin1String("complete"))
        return new Complete(*this, this);
    return nullptr;
}

void MainRegistration::dropScreen()
{
    if (!m_screen)
        return;
    m_screen->destroy();
    // Later: the screen's own handler may be what is switching.
    m_screen->deleteLater();
    m_screen = nullptr;
}

void MainRegistration::destroy()
{
    if (m_screen)
        m_screen->destroy();
}

} // namespace movieclips
