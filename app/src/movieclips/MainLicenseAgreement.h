#pragma once

#include "movieclips/Screen.h"
#include "utils/ScrollContent.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace movieclips {

// The end-user agreement, read before registration: accepting leads to the
// registration screens, declining ends the app. Nothing is stored either way.
class MainLicenseAgreement : public movieclips::Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MainLicenseAgreementController)
    QML_UNCREATABLE("Shown by the root")
    Q_PROPERTY(double screenScale READ screenScale CONSTANT)
    Q_PROPERTY(double visibleHeight READ visibleHeight CONSTANT)
    Q_PROPERTY(double maskTop READ maskTop CONSTANT)
    Q_PROPERTY(double maskHeight READ maskHeight CONSTANT)
    Q_PROPERTY(utils::ScrollContent* licenseAgreementMc READ licenseAgreementMc CONSTANT)
public:
    // What the logo, the title and the bottom bar take of the screen's height.
    static constexpr double FRAME_HEIGHT = 420;
    static constexpr double MASK_TOP = 196;

    explicit MainLicenseAgreement(Main& main, QObject* parent = nullptr);

    double screenScale() const;
    double visibleHeight() const;
    // The viewport the agreement text scrolls in.
    double maskTop() const { return MASK_TOP; }
    double maskHeight() const { return visibleHeight() - FRAME_HEIGHT; }
    utils::ScrollContent* licenseAgreementMc() const { return m_licenseAgreementMc; }

    Q_INVOKABLE void tap(const QString& name);
    void destroy() override { m_listening = false; }

private:
    Main& m_main;
    utils::ScrollContent* m_licenseAgreementMc;
    bool m_listening = true;
};

} // namespace movieclips
