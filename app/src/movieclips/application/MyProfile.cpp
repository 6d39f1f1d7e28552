#include "movieclips/application/MyProfile.h"

#include "Main.h"
#include "core/Message.h"
#include "movieclips/application/MenuTopBar.h"
#include "net/Connect.h"
#include "utils/SaveData.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"
#include "utils/TicketStore.h"

#include <QPointer>

namespace movieclips::application {

namespace {

// A value the server sent as null, or never sent, shows as a dash.
QString shown(const QString& value)
{
    return value.isEmpty() || value == QLatin1String("null") ? QStringLiteral("-") : value;
}

} // namespace

MyProfile::MyProfile(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("myProfile"), areaHeight, parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
}

QRectF MyProfile::contentArea() const
{
    const double top = MenuTopBar::SUB_BAR_HEIGHT;
    return {0, top, 480, areaHeight() - top - BOTTOM_MENU_HEIGHT};
}

void MyProfile::init()
{
    Section::init();
    m_textUserName = shown(m_main.userName());
    m_textPhoneNumber = shown(m_main.mobile());
    m_textEmail = shown(m_main.email);
    emit textsChanged();
    m_contentMc->setViewport(contentArea());
}

void MyProfile::show()
{
    Section::show();
    // Where the customer left it, when coming back from another section.
    utils::ScrollList::init(*m_contentMc, contentArea());
}

void MyProfile::tap(const QString& name)
{
    if (!isListening() || name != QLatin1String("reRegistrasiBtn"))
        return;
    QPointer<MyProfile> self(this);
    m_main.mainPopup()->showMessageAlert(ALERT_TITLE, core::Message::ALERT_RE_REGISTRASI, YES, NO,
                                         [self](const QString& label) {
                                             if (self && label == YES)
                                                 self->reRegister();
                                         });
}

void MyProfile::reRegister()
{
    // The token, the customer id and the rest of the session stay: the new
    // registration moves this customer's record to the new number with them.
    net::Connect::keepTokenForMove();
    m_main.setMobile({});
    // The tickets were the last customer's.
    utils::TicketStore(m_main.platform().storage, m_main.platform().clock).clear();
    // A failed write is not reported: `mobile` is already empty, so the
    // splash leads to the agreement either way.
    utils::SaveData::save({}, m_main.mySessionMobileFile, [this](const std::optional<QString>&) {
        m_main.show(QStringLiteral("splashScreen"));
    });
}

} // namespace movieclips::application
