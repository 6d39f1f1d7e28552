#include "movieclips/application/MyProfile.h"

#include "Main.h"
#include "core/Message.h"
#include "movieclips/application/MenuTopBar.h"
#include "net/Connect.h"
#include "utils/SaveData.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"
#include "utils/TicketStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace movieclips::application {

namespace {

// A value the server sent as null, or never sent, shows as a dash.
QString shown(const QString& value)
{
    return value.isEmpty() || value == QLatin1String("null") ? QStringLiteral("-") : value;
}

QString translated(const char* context, const QString& source)
{
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

} // namespace

MyProfile::MyProfile(Main& main, double areaHeight, QObject* parent)
    : Section(main, QStringLiteral("myProfile"), areaHeight, parent),
      m_contentMc(new utils::ScrollContent(main.platform().clock, this))
{
    connect(main.language(), &platform::Language::changed, this, &MyProfile::languageChanged);
}

bool MyProfile::isIndonesian() const
{
    return m_main.language()->current() == platform::Language::Indonesian;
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
    if (!isListening())
        return;
    if (name == QLatin1String("languageIdBtn"))
        return choose(platform::Language::Indonesian);
    if (name == QLatin1String("languageEnBtn"))
        return choose(platform::Language::English);
    if (name != QLatin1String("reRegistrasiBtn"))
        return;
    QPointer<MyProfile> self(this);
    const QString yes = translated("MyProfile", YES);
    m_main.mainPopup()->showMessageAlert(
        translated("MyProfile", ALERT_TITLE),
        translated("core::Message", core::Message::ALERT_RE_REGISTRASI), yes,
        translated("MyProfile", NO), [self, yes](const QString& label) {
            if (self && label == yes)
                self->reRegister();
        });
}

void MyProfile::choose(platform::Language::Code language)
{
    const QString error = m_main.language()->choose(language);
    if (!error.isEmpty())
        m_main.mainPopup()->showConfirmationDialog(
            QString(), tr("The language is changed for now, but this phone could not keep the "
                          "choice for the next start."));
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
