#include "App.h"

#include "net/Connect.h"
#include "utils/LoadImage.h"

#include <QQuickWindow>

// Registers the app's QML types, which live in its static library.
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
    qml_register_types_Vantora();
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine.setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(&m_root)},
                                   {QStringLiteral("width"), m_size.width()},
                                   {QStringLiteral("height"), m_size.height()}});
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Vantora/src/Main.qml")));
    if (m_engine.rootObjects().isEmpty())
        return false;
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
    if (!m_window)
        return false;
    m_clock.followFrames(m_window);
    // Queued: a threaded render loop signals the swap on its own thread.
    QObject::connect(
        m_window, &QQuickWindow::frameSwapped, &m_root, [this] { m_root.setFirstFrameDrawn(); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    return true;
}

void App::start()
{
    m_root.start(m_size.width(), m_size.height());
}
