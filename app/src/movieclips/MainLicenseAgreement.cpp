/*
 * Sets up the scrolling agreement text and acts on the first answer only: declining quits through
 * the device, accepting opens registration.
 */
#include "movieclips/MainLicenseAgreement.h"

#include "Main.h"
#include "platform/Device.h"
#include "utils/ScrollList.h"

namespace movieclips {

MainLicenseAgreement::MainLicenseAgreement(Main& main, QObject* parent)
    : Screen(parent), m_main(main),
      m_licenseAgreementMc(new utils::ScrollContent(main.platform().clock, this))
{
    // The viewport takes the height the frame leaves free: a visible height of 800 gives 800 - 420
    // = 380, starting at 196.
    utils::ScrollList::init(*m_licenseAgreementMc, QRectF(0, MASK_TOP, 480, maskHeight()));
}

double MainLicenseAgreement::screenScale() const
{
    return m_main.screenScale();
}

double MainLicenseAgreement::visibleHeight() const
{
    return m_main.visibleHeight();
}

void MainLicenseAgreement::tap(const QString& name)
{
    if (!m_listening)
        return;
    if (name == QLatin1String("declineBtn")) {
        m_listening = false;
        m_main.platform().device.quit();
    } else if (name == QLatin1String("acceptBtn")) {
        m_listening = false;
        m_main.show(QStringLiteral("registration"));
    }
}

} // namespace movieclips
