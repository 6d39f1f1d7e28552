/*
 * Drives the information section by its state text: empty is the menu, "about" and "contactUs" are
 * pages that share one scroll content. Taps come in by control name through tap(), which reads the
 * state to decide which names count, then changes the state or starts a call or an e-mail. Both of
 * these go through the platform's device, and the outcome of a mail comes back later as a dialog.
 */
#include "movieclips/application/Other.h"

#include "Main.h"
#include "net/Connect.h"
#include "platform/Device.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QUrl>

namespace movieclips::application {

using platform::Device;

namespace {

// The context "Other" must match the one in the header's QT_TRANSLATE_NOOP marks, or the lookup
// finds nothing and the English source is shown. Translating here, not where the constants are
// defined, gives the language in use when the dialog opens.
QString shown(const QString& source)
{
    return QCoreApplication::translate("Other", source.toUtf8().constData());
}

} // namespace

Other::Other(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("other"), areaHeight, parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
}

QRectF Other::pageArea() const
{
    // The bottom bar is taken off the height: an area of 800 leaves 726 for the page.
    return {0, 0, 480, areaHeight() - BOTTOM_MENU_HEIGHT};
}

void Other::init()
{
    Section::init();
    m_contentMc->setViewport(pageArea());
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
    // An unknown name leaves state and scroll position as they are. The empty name is refused too,
    // so the way back to the menu is setState({}), not goTo().
    if (state != QLatin1String("about") && state != QLatin1String("contactUs"))
        return;
    setState(state);
    // Both pages use the same scroll content, so a page just entered would otherwise start from
    // the other's position.
    scrollFromTop(*m_contentMc, pageArea());
}

void Other::show()
{
    Section::show();
    // The page keeps its place while the section was hidden; the menu does not scroll.
    if (!state().isEmpty())
        utils::ScrollList::init(*m_contentMc, pageArea());
}

void Other::tap(const QString& name)
{
    if (!isListening())
        return;
    // Each state's own controls act in it.
    if (state().isEmpty()) {
        if (name == QLatin1String("aboutBtn"))
            goTo(QStringLiteral("about"));
        else if (name == QLatin1String("contactUsBtn"))
            goTo(QStringLiteral("contactUs"));
        // On the menu the tap ends here, so a "backBtn" or "callBtn" arriving in that state does
        // nothing.
        return;
    }
    if (name == QLatin1String("backBtn"))
        setState({});
    else if (state() == QLatin1String("contactUs") && name == QLatin1String("callBtn"))
        call();
    else if (state() == QLatin1String("contactUs") && name == QLatin1String("emailBtn"))
        email();
}

void Other::call()
{
    // The page shows the number as the setting writes it ("+62 21 555 0123");
    // a tel: link holds no blanks.
    QString number = customerServicePhone();
    // "+62 21 555 0123" becomes "+62215550123", and the link "tel:+62215550123".
    number.remove(QRegularExpression(QStringLiteral("\\s")));
    m_main.platform().device.openUrl(QUrl(QStringLiteral("tel:") + number));
}

void Other::email()
{
    Device& device = m_main.platform().device;
    mobile::popup::MainPopup& popup = *m_main.mainPopup();
    if (!device.isMailAvailable()) {
        popup.showConfirmationDialog({}, shown(MAIL_NOT_ENABLED));
        return;
    }
    // The composer answers later; by then the frame may have been left.
    QPointer<Other> self(this);
    device.composeMail(MAIL_SUBJECT, customerServiceEmail(), MAIL_BODY,
                       [self, &popup](Device::MailResult result) {
                           // The guarded pointer turns null once the section is deleted, and the
                           // result is then dropped without a dialog.
                           if (!self)
                               return;
                           // Results other than Sent and Failed pass without a dialog.
                           if (result == Device::MailResult::Sent)
                               popup.showConfirmationDialog({}, shown(MAIL_SENT));
                           else if (result == Device::MailResult::Failed)
                               popup.showConfirmationDialog({}, shown(MAIL_FAILED));
                       });
}

bool Other::backKey()
{
    return backFromAPage();
}

} // namespace movieclips::application
