#pragma once

#include "movieclips/Screen.h"
#include "movieclips/ScreenSwitcher.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips {

// Holds the registration screens while the root shows "registration": the
// phone-number screen first, then "verifyCode", "userProfile", "complete".
// Each label shown creates its screen anew.
class MainRegistration : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainRegistrationController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(QString label READ label NOTIFY screenChanged)
    Q_PROPERTY(QObject* screen READ screen NOTIFY screenChanged)
public:
    // The first state, the phone-number screen, has no label of its own.
    static inline const QString FIRST_STATE;

    explicit MainRegistration(Main& main, QObject* parent = nullptr);

    void show(const QString& label);
    Main& main() const { return m_main; }

    double screenScale() const;
    double visibleHeight() const;
    const QString& label() const { return m_screens->label(); }
    QObject* screen() const { return m_screens->screen(); }
    QString path() const override { return label(); }

    Q_INVOKABLE void tap(const QString&) {}
    void destroy() override;

signals:
    void screenChanged();

private:
    Main& m_main;
    ScreenSwitcher* m_screens;
};

} // namespace movieclips
