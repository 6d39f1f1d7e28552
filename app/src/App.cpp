#include "App.h"

#include "net/Connect.h"
#include "utils/LoadImage.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickWindow>

// Register the QML types of the static libraries: the window's and the
// splash's, and the app's own, which the first frame does without.
extern void qml_register_types_VantoraStart();
extern void qml_register_types_Vantora();

App::App(const net::Setup& setup, const QString& storageDir, QSize displaySize,
         platform::Device* device)
    : m_size(displaySize),
      m_storage(storageDir), m_platform{m_clock, m_http, m_tokenHttp, device ? *device : m_device,
                                        m_storage},
      m_root(m_platform)
{
    for (platform::QtHttpClient* http : {&m_http, &m_tokenHttp}) {
        http->setMaxBodyBytes(setup.maxReplyBytes);
        http->setDeadline(setup.requestDeadlineMs);
    }
    utils::LoadImage::setLimits({setup.maxPictureBytes, utils::LoadImage::DEFAULT_MAX_PIXELS});
    utils::LoadImage::setDecodeOffThread(true);
    m_root.bannerSaver().setOffThread(true);
    net::Connect::attach(setup, m_http, m_tokenHttp);
    // The views' texts follow a switch at once; the shown screen and popup stay.
    QObject::connect(m_root.language(), &platform::Language::changed, &m_engine,
                     &QQmlEngine::retranslate);
}

App::~App()
{
    net::Connect::detach();
    utils::LoadImage::attach(nullptr, nullptr);
    utils::LoadImage::setDecodeOffThread(false);
}

bool App::load()
{
    qml_register_types_VantoraStart();
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent window(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/VantoraStart/Main.qml")));
    m_windowObject.reset(
        window.createWithInitialProperties({{QStringLiteral("main"), QVariant::fromValue(&m_root)},
                                            {QStringLiteral("width"), m_size.width()},
                                            {QStringLiteral("height"), m_size.height()}}));
    if (!m_windowObject) {
        for (const QQmlError& error : window.errors())
            qWarning().noquote() << error.toString();
        return false;
    }
    m_window = qobject_cast<QQuickWindow*>(m_windowObject.get());
    if (!m_window)
        return false;
    m_clock.followFrames(m_window);
    // Queued: a threaded render loop signals the swap on its own thread. The
    // shell that the window then loads needs the app's types.
    QObject::connect(
        m_window, &QQuickWindow::frameSwapped, &m_root,
        [this] {
            qml_register_types_Vantora();
            m_root.setFirstFrameDrawn();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

void App::start()
{
    m_root.start(m_size.width(), m_size.height());
}
