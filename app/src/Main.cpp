/*
 * Takes the session from start-up to the main menu: it reads the stored number, gets a token, then
 * the profile, then the banner list and up to two banners, and shows the menu. Each network step
 * starts the next one from its success handler, so the order lies in the calls themselves. The
 * banner steps share a queue and a position and call one another until either runs out. show() is
 * the way from one top-level screen to another, and it also lets go of the menu built ahead during
 * the splash.
 */
#include "Main.h"

#include "core/Message.h"
#include "movieclips/MainApplication.h"
#include "movieclips/MainLicenseAgreement.h"
#include "movieclips/MainMenu.h"
#include "movieclips/MainRegistration.h"
#include "movieclips/MainSplashScreen.h"
#include "movieclips/MainTickets.h"
#include "movieclips/MainTutorial.h"
#include "net/Connect.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "platform/Storage.h"
#include "utils/LoadImage.h"
#include "utils/ReadData.h"
#include "utils/SaveImage.h"
#include "utils/TicketStore.h"

#include <QCryptographicHash>
#include <QFileInfo>

Main::Main(platform::Platform& platform, QObject* parent)
    : QObject(parent), m_platform(platform), m_language(&platform.storage),
      m_mainPopup(platform.clock), m_stage(new platform::Stage(this)),
      m_screens(
          {
              {QStringLiteral("splashScreen"),
               [this](QObject* owner) { return new movieclips::MainSplashScreen(*this, owner); }},
              {QStringLiteral("licenseAgreement"),
               [this](QObject* owner) {
                   return new movieclips::MainLicenseAgreement(*this, owner);
               }},
              {QStringLiteral("registration"),
               [this](QObject* owner) { return new movieclips::MainRegistration(*this, owner); }},
              {QStringLiteral("tutorial"),
               [this](QObject* owner) { return new movieclips::MainTutorial(*this, owner); }},
              {QStringLiteral("mainMenu"),
               [this](QObject* owner) { return new movieclips::MainMenu(*this, owner); }},
              {QStringLiteral("main"),
               [this](QObject* owner) { return new movieclips::MainApplication(*this, owner); }},
              {QStringLiteral("tickets"),
               [this](QObject* owner) { return new movieclips::MainTickets(*this, owner); }},
          },
          QString(), this)
{
    // m_language is declared before m_mainPopup, so it is destroyed after it and this pointer
    // stays valid as long as the popup host lives.
    m_mainPopup.setLanguage(&m_language);
    connect(&m_screens, &movieclips::ScreenSwitcher::screenChanged, this, &Main::screenChanged);
    // The label is the first part of the path, so a change of screen also changes the path. The
    // next connection covers moves inside one screen.
    connect(&m_screens, &movieclips::ScreenSwitcher::screenChanged, this, &Main::screenPathChanged);
    connect(&m_screens, &movieclips::ScreenSwitcher::screenPathChanged, this,
            &Main::screenPathChanged);
    utils::LoadImage::attach(&platform.clock, &platform.http);
    m_mainPopup.setRefreshToken([this] { refreshToken(); });
    net::Connect::setOutcomeView(&m_outcome);
    // Just the height of the press is kept; isClicked() compares the pointer with it later.
    connect(m_stage, &platform::Stage::pressed, this, [this](QPointF at) { m_pressY = at.y(); });
}

Main::~Main()
{
    // The view is shared by the whole program. A root made later may have put its own there, and
    // that one has to stay; this root's own must go, as m_outcome is about to be destroyed.
    if (net::Connect::outcomeView() == &m_outcome)
        net::Connect::setOutcomeView(nullptr);
}

void Main::start(double screenWidth, double screenHeight)
{
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
    // The design is 480 units wide: a display of 720 by 1280 gives a scale of 1.5 and a
    // visibleHeight() of about 853. The width must be above zero, since visibleHeight() divides by
    // the scale.
    m_screenScale = screenWidth / 480.0;
    m_mainPopup.place(m_screenWidth, m_screenHeight, m_screenScale);
    emit displayChanged();

    mySessionMobileFile = m_platform.storage.path(SESSION_FILE_NAME);
    // Comes before the splash is shown, because setFirstFrameDrawn() and getToken() both branch on
    // whether a number is known.
    readSessionFile();
    m_platform.device.initMailComposer();
    show(QStringLiteral("splashScreen"));
}

void Main::readSessionFile()
{
    // With no file m_mobile stays empty, and getToken() then leads to the licence agreement.
    if (!QFileInfo::exists(mySessionMobileFile))
        return;
    // A file that cannot be read counts as no number: registration follows.
    utils::ReadData::read(mySessionMobileFile, [this](const QString& text) {
        if (!text.isEmpty())
            setMobile(text);
    });
}

// Changes the number in memory and tells the views; the session file is not written here.
void Main::setMobile(const QString& mobile)
{
    m_mobile = mobile;
    emit sessionChanged();
}

void Main::setUserName(const QString& name)
{
    m_userName = name;
    emit sessionChanged();
}

void Main::show(const QString& label)
{
    m_screens.show(label);
    // The view built ahead now shows this menu, or is not wanted.
    if (m_menuAhead && label != QLatin1String("splashScreen")) {
        // menu() stops returning this one as soon as the pointer is cleared, while the object
        // itself lives until control is back in the event loop, so code still working with it can
        // finish.
        m_menuAhead->deleteLater();
        m_menuAhead = nullptr;
    }
    // Sent after the pointer is cleared, so that whoever reads menu() in answer gets the shown
    // menu or null.
    emit menuChanged();
}

movieclips::MainSplashScreen* Main::splash() const
{
    return qobject_cast<movieclips::MainSplashScreen*>(m_screens.screen());
}

void Main::setFirstFrameDrawn()
{
    if (m_firstFrameDrawn)
        return;
    m_firstFrameDrawn = true;
    emit firstFrameDrawnChanged();
    // A login is coming: its end finds the menu's view built. The menu ahead
    // only lends its view; it never listens, and the shown menu is a new one.
    if (label() == QLatin1String("splashScreen") && !m_mobile.isEmpty() && !m_menuAhead) {
        // Owned by this root until show() releases it.
        m_menuAhead = new movieclips::MainMenu(*this, this);
        m_menuAhead->destroy();
        emit menuChanged();
    }
}

movieclips::MainMenu* Main::menu() const
{
    if (auto* shown = qobject_cast<movieclips::MainMenu*>(m_screens.screen()))
        return shown;
    // While show() is switching, the new label may already be set with m_menuAhead not yet
    // cleared; the label check keeps that menu from being given out for another screen.
    return label() == QLatin1String("splashScreen") ? m_menuAhead.data() : nullptr;
}

QString Main::screenPath() const
{
    const movieclips::Screen* shown = m_screens.screen();
    const QString inner = shown ? shown->path() : QString();
    // An empty inner path adds no slash: "main" stays "main", and with the inner path "list" it
    // becomes "main/list".
    return inner.isEmpty() ? label() : label() + QLatin1Char('/') + inner;
}

void Main::back()
{
    if (m_mainPopup.back())
        return;
    if (movieclips::Screen* shown = m_screens.screen())
        shown->backKey();
}

void Main::storeToken(const net::Reply& reply)
{
    net::Connect::storeToken(reply.text(QStringLiteral("access_token")),
                             reply.text(QStringLiteral("token_type")));
}

void Main::getToken()
{
    // Without a number there is nothing to log in with.
    if (m_mobile.isEmpty()) {
        show(QStringLiteral("licenseAgreement"));
        return;
    }
    const net::Handling login(net::Rules::Login, [this](const net::Reply& accepted) {
        storeToken(accepted);
        getUserProfile();
    });
    net::Connect::token(this, m_mobile,
                        [this, login](const net::Reply& reply, const QString& status) {
                            // Status "0" is caught here just when there are tickets to offer. With
                            // none kept, it goes through the login handling like the other
                            // statuses.
                            if (status == QLatin1String("0") && hasKeptTickets()) {
                                offerKeptTickets();
                                return;
                            }
                            login.deliver(reply, status, net::Rules::of(net::Rules::Login),
                                          net::Connect::outcomeView());
                        });
}

bool Main::hasKeptTickets() const
{
    return !utils::TicketStore(m_platform.storage, m_platform.clock).tickets().isEmpty();
}

void Main::offerKeptTickets()
{
    // No connection, but the tickets kept on the phone open without one.
    m_mainPopup.showConfirmationDialog(
        core::Message::shown(core::Message::CONNECTION_LOST_TITLE),
        core::Message::shown(core::Message::INTERNET_CONNECTION_ERROR),
        {QStringLiteral("myTicketsBtn"), tr("My tickets"),
         [this] { show(QStringLiteral("tickets")); }});
}

// Renews the token alone: the profile and the banners are not fetched again, and the shown screen
// stays.
void Main::refreshToken()
{
    m_mainPopup.showLoader();
    net::Connect::token(this, m_mobile, {net::Rules::Login, [this](const net::Reply& accepted) {
                                             m_mainPopup.destroy();
                                             storeToken(accepted);
                                         }});
}

bool Main::isClicked() const
{
    const double y = m_stage->pointer().y();
    // Tells a tap from a vertical drag. The bounds are exclusive: after a press at 100, heights
    // between 75 and 125 count, but 75 and 125 do not. Sideways movement is ignored.
    return m_pressY - 25 < y && y < m_pressY + 25;
}

void Main::getUserProfile()
{
    // On success this loader stays up through the profile and the banners; nextBanner() closes it
    // when the menu is due.
    m_mainPopup.showLoaderCar();
    net::Connect::userProfile(
        this, m_mobile,
        net::Handling(net::Rules::StartupProfile, [this](const net::Reply& profile) {
            // The id and the e-mail have no signal of their own. They are set before
            // setUserName(), whose sessionChanged then finds all three in place.
            userId = profile.text(QStringLiteral("id"));
            email = profile.text(QStringLiteral("customerEmail"));
            setUserName(profile.text(QStringLiteral("customerName")));
            getImageView();
        }).onUnknownNumber([this] {
            m_mainPopup.destroy();
            show(QStringLiteral("licenseAgreement"));
        }));
}

void Main::getImageView()
{
    m_mainPopup.showLoaderCar();
    const auto showMenu = [this](const net::Reply& banners) {
        m_bannerQueue.clear();
        for (const QJsonValue& url : banners.list(QStringLiteral("bannerUrl")))
            m_bannerQueue.append(net::Reply::textOf(url));
        // One before the first slot, as nextBanner() counts up before it loads.
        m_bannerPosition = -1;
        nextBanner();
    };
    // A refused banner list only means a menu without banners.
    net::Connect::imageView(
        this, net::Handling(net::Rules::Banners, showMenu).onRefusal([showMenu](const net::Reply&) {
            showMenu(net::Reply());
        }));
}

void Main::nextBanner()
{
    // With three addresses, the calls give positions 0, 1 and 2: two banners are tried and the
    // third call shows the menu. A failed load uses up its position too, so its slot is left as it
    // was.
    ++m_bannerPosition;
    if (m_bannerQueue.isEmpty() || m_bannerPosition >= 2) {
        m_mainPopup.destroy();
        show(QStringLiteral("mainMenu"));
        return;
    }
    loadBanner();
}

void Main::loadBanner()
{
    // The queue must not be empty here; nextBanner() checks that first. The address stays at the
    // head until its load has ended.
    const QString url = m_bannerQueue.first();
    const QString file = bannerCacheFile(url);
    // A save of this file still being written decides whether it is cached.
    if (m_bannerSaver.isSaving(file)) {
        // Starts over once the saver is idle, so that the file's existence is checked again.
        m_bannerSaver.whenIdle([this] { loadBanner(); });
        return;
    }
    const bool cached = QFileInfo::exists(file);
    // `cached` is captured as it was when the load began: bannerLoaded() needs it to know whether
    // the picture still has to be saved.
    auto loaded = [this, file, cached](std::optional<QImage> image) {
        if (image)
            bannerLoaded(file, cached, *image);
        else {
            m_bannerQueue.removeFirst();
            nextBanner();
        }
    };
    // The address is the server's: a web picture only, never a file here.
    if (cached)
        utils::LoadImage::load(file, std::move(loaded));
    else
        utils::LoadImage::loadRemote(url, std::move(loaded));
}

void Main::bannerLoaded(const QString& file, bool cached, const QImage& image)
{
    // The position is 0 or 1 here, within the two entries of imageView, because nextBanner() stops
    // at 2.
    imageView[m_bannerPosition] = image;
    emit imageViewChanged();
    if (!cached) {
        // Shown even when the save fails; it is downloaded again next time.
        // The next banner and the menu do not wait for the file.
        m_bannerSaver.save(image, file);
    }
    m_bannerQueue.removeFirst();
    nextBanner();
}

QString Main::bannerCacheFile(const QString& url) const
{
    // An address made of this prefix and "promo.jpg" is kept as "promo.jpg". Any other address
    // leaves the name empty and gets a hashed one below.
    const QString prefix =
        net::Connect::setup().HOST_NAME + QStringLiteral("/static/image/banner/");
    QString name;
    if (url.startsWith(prefix))
        name = url.mid(prefix.size());
    // The name comes from the server: it may only ever name a plain file
    // directly inside the storage directory.
    const bool plain = !name.isEmpty() && !name.contains(QLatin1Char('/')) &&
                       !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
                       name != QLatin1String("..") &&
                       // Case-insensitive file systems take "Mobile20" for it.
                       name.compare(SESSION_FILE_NAME, Qt::CaseInsensitive) != 0;
    // The hash gives 64 hex digits, whatever the address contains, and the same address gives the
    // same name on the next run, so its file is found again.
    if (!plain)
        name = QStringLiteral("banner-") +
               QString::fromLatin1(
                   QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex()) +
               QStringLiteral(".jpg");
    return m_platform.storage.path(name);
}
