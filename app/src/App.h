#pragma once

#include "Main.h"
#include "net/Setup.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/QtHttpClient.h"
#include "platform/Storage.h"

#include <QQmlEngine>
#include <QSize>

#include <memory>

class QQuickWindow;

// The app as a phone runs it: the real runtime, the root and its window.
class App
{
public:
    // `device` stands in for the phone's services when given (tests); the
    // desktop's own are used otherwise.
    App(const net::Setup& setup, const QString& storageDir, QSize displaySize,
        platform::Device* device = nullptr);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Loads the window; false when the views failed to load.
    bool load();
    // Start-up of the root: shows the splash.
    void start();

    Main& root() { return m_root; }
    QQuickWindow* window() const { return m_window; }

private:
    QSize m_size;
    platform::RealClock m_clock;
    platform::QtHttpClient m_http;
    platform::QtHttpClient m_tokenHttp;
    platform::DesktopDevice m_device;
    platform::Storage m_storage;
    platform::Platform m_platform;
    Main m_root;
    // A plain engine: an application engine also looks for translations
    // beside the window's file and puts a file selector before every URL it
    // loads, neither of which the app uses.
    QQmlEngine m_engine;
    // Goes before the engine.
    std::unique_ptr<QObject> m_windowObject;
    QQuickWindow* m_window = nullptr;
};
