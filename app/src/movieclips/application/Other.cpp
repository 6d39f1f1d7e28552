#include "movieclips/application/Other.h"

#include "Main.h"
#include "net/Connect.h"
#include "platform/Device.h"

#include <QPointer>
#include <QUrl>

namespace movieclips::application {

using platform::Device;

Other::Other(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("other"), areaHeight, parent)
{
}

QString Other::customerServicePhone() const
{
    return net::Connect::setup().customerServicePhone;
}

QString Other::customerServiceEmail() const
{
    return net::Connect::setup().customerServiceEmail;
}

void Other::goTo(const QString& state)
{
    if (state == QLatin1String("about") || state == QLatin1String("contactUs"))
        setState(state);
}

void Other::show()
{
    Section::show();
}

void Other::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("aboutBtn"))
        goTo(QStringLiteral("about"));
    else if (name == QLatin1String("contactUsBtn"))
        goTo(QStringLiteral("contactUs"));
    else if (name == QLatin1String("backBtn"))
        setState({});
    else if (name == QLatin1String("callBtn"))
        call();
    else if (name == QLatin1String("emailBtn"))
        email();
}

void Other::setState(const QString& state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
    emit pathChanged();
}

void Other::call()
{
    m_main.platform().device.openUrl(QUrl(QStringLiteral("tel:") + customerServicePhone()));
}

void Other::email()
{
    Device& device = m_main.platform().device;
    mobile::popup::MainPopup& popup = *m_main.mainPopup();
    if (!device.isMailAvailable()) {
        popup.showConfirmationDialog({}, MAIL_NOT_ENABLED);
        return;
    }
    // The composer answers later; by then the frame may have been left.
    QPointer<Other> self(this);
    device.composeMail(MAIL_SUBJECT, customerServiceEmail(), MAIL_BODY,
                       [self, &popup](Device::MailResult result) {
                           if (!self)
                               return;
                           if (result == Device::MailResult::Sent)
                               popup.showConfirmationDialog({}, MAIL_SENT);
                           else if (result == Device::MailResult::Failed)
                               popup.showConfirmationDialog({}, MAIL_FAILED);
                       });
}

} // namespace movieclips::application
