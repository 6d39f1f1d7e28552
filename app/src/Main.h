#pragma once

#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "movieclips/MainMenu.h"
#include "movieclips/MainSplashScreen.h"
#include "movieclips/Screen.h"
#include "movieclips/ScreenSwitcher.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "platform/Stage.h"
#include "utils/ImageSaver.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace net {
class Reply;
}

// The application root: session state, display metrics, the popup host and
// the one top-level screen shown at a time, by label.
class Main : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainController)
    QML_UNCREATABLE("The root is created once by the app")
    Q_PROPERTY(double screenWidth READ screenWidth NOTIFY displayChanged)
    Q_PROPERTY(double screenHeight READ screenHeight NOTIFY displayChanged)
    Q_PROPERTY(double screenScale READ screenScale NOTIFY displayChanged)
    Q_PROPERTY(QString label READ label NOTIFY screenChanged)
    Q_PROPERTY(QObject* screen READ screen NOTIFY screenChanged)
    // The shown screen when it is the splash, else null.
    Q_PROPERTY(movieclips::MainSplashScreen* splash READ splash NOTIFY screenChanged)
    // Whether the window has drawn its first frame: what the splash does not
    // need is built after it.
    Q_PROPERTY(bool firstFrameDrawn READ firstFrameDrawn NOTIFY firstFrameDrawnChanged)
    // The main menu whose view is built: the shown one, or while the splash
    // waits for a login, one built ahead and hidden, whose view the shown one
    // takes over; else null.
    Q_PROPERTY(movieclips::MainMenu* menu READ menu NOTIFY menuChanged)
    Q_PROPERTY(mobile::popup::MainPopup* mainPopup READ mainPopup CONSTANT)
    Q_PROPERTY(platform::Stage* stage READ stage CONSTANT)
    Q_PROPERTY(platform::Language* language READ language CONSTANT)
    Q_PROPERTY(QString mobile READ mobile NOTIFY sessionChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY sessionChanged)
public:
    static inline const QString DEVICE = QStringLiteral("IOS");
    static inline const QString SESSION_FILE_NAME = QStringLiteral("mobile20");
    explicit Main(platform::Platform& platform, QObject* parent = nullptr);
    ~Main() override;

    // Start-up: display metrics, session file, e-mail composer, splash.
    void start(double screenWidth, double screenHeight);
    void show(const QString& label);

    void getToken();
    void refreshToken();
    bool isClicked() const;
    void getUserProfile();
    void getImageView();

    double screenWidth() const { return m_screenWidth; }
    double screenHeight() const { return m_screenHeight; }
    double screenScale() const { return m_screenScale; }
    // The display's height in design units: what a screen scaled to the
    // display's width has to fill.
    double visibleHeight() const { return m_screenHeight / m_screenScale; }
    const QString& label() const { return m_screens.label(); }
    // The label, then the shown screen's own path below it, joined by "/".
    QString screenPath() const;
    QObject* screen() const { return m_screens.screen(); }
    // The platform's back key or Escape: the popup shown takes it; with no
    // popup, the shown screen acts as its Back where it shows one.
    Q_INVOKABLE void back();
    movieclips::MainSplashScreen* splash() const;
    bool firstFrameDrawn() const { return m_firstFrameDrawn; }
    movieclips::MainMenu* menu() const;
    void setFirstFrameDrawn();
    mobile::popup::MainPopup* mainPopup() { return &m_mainPopup; }
    platform::Stage* stage() const { return m_stage; }
    platform::Platform& platform() const { return m_platform; }
    platform::Language* language() { return &m_language; }

    // Session state shared by the screens.
    const QString& mobile() const { return m_mobile; }
    void setMobile(const QString& mobile);
    const QString& userName() const { return m_userName; }
    QString userId;
    QString email;
    void setUserName(const QString& name);
    QList<QImage> imageView{QImage(), QImage()};
    QString selectMenu;
    QString mySessionMobileFile;

    // The banner cache file for a banner address.
    QString bannerCacheFile(const QString& url) const;
    // Writes the banners downloaded into the cache; the app's works on a
    // thread of its own.
    utils::ImageSaver& bannerSaver() { return m_bannerSaver; }

signals:
    void displayChanged();
    void screenChanged();
    // screenPath() changed: another screen, or the same one elsewhere inside.
    void screenPathChanged();
    void sessionChanged();
    void imageViewChanged();
    void firstFrameDrawnChanged();
    void menuChanged();

private:
    void readSessionFile();
    void storeToken(const net::Reply& reply);
    bool hasKeptTickets() const;
    // The connection-lost dialog with a way to the tickets kept on the phone.
    void offerKeptTickets();
    void nextBanner();
    void loadBanner();
    void bannerLoaded(const QString& file, bool cached, const QImage& image);

    platform::Platform& m_platform;
    platform::Language m_language;
    mobile::popup::MainPopup m_mainPopup;
    mobile::popup::Outcome m_outcome{m_mainPopup};
    platform::Stage* m_stage;
    double m_screenWidth = 480;
    double m_screenHeight = 800;
    double m_screenScale = 1;
    double m_pressY = 0;
    QString m_mobile;
    QString m_userName;
    QStringList m_bannerQueue;
    int m_bannerPosition = -1;
    bool m_firstFrameDrawn = false;
    QPointer<movieclips::MainMenu> m_menuAhead;
    utils::ImageSaver m_bannerSaver;
    // Last, so that the shown screen goes before the state it works on.
    movieclips::ScreenSwitcher m_screens;
};
