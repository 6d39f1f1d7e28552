#pragma once

#include "movieclips/Screen.h"
#include "platform/Clock.h"
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips {

// The logo on a full-display background while start-up runs.
class MainSplashScreen : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainSplashScreenController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double bgWidth READ bgWidth CONSTANT)
    Q_PROPERTY(double bgHeight READ bgHeight CONSTANT)
    Q_PROPERTY(double logoScale READ logoScale CONSTANT)
    Q_PROPERTY(double logoCenterX READ logoCenterX CONSTANT)
    Q_PROPERTY(double logoCenterY READ logoCenterY CONSTANT)
    Q_PROPERTY(QString logoPicture READ logoPicture NOTIFY logoPictureChanged)
public:
    static constexpr double DESIGN_WIDTH = 480;
    static constexpr qint64 LOGIN_DELAY_MS = 1000;

    explicit MainSplashScreen(Main& main, QObject* parent = nullptr);

    // Unlike other screens the splash is not scaled as a whole: the
    // background fills the display and the logo follows its width.
    double bgWidth() const;
    double bgHeight() const;
    double logoScale() const { return bgWidth() / DESIGN_WIDTH; }
    double logoCenterX() const { return bgWidth() / 2; }
    double logoCenterY() const { return bgHeight() / 2; }
    // The logo with its line in the app's language, painted, so the first
    // frame needs no font.
    QString logoPicture() const;

    Q_INVOKABLE void tap(const QString&) {}
    void destroy() override;

signals:
    void logoPictureChanged();

private:
    Main& m_main;
    platform::Clock::CallId m_login = 0;
};

} // namespace movieclips
