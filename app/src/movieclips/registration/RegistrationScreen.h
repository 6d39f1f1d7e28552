#pragma once

#include "movieclips/Screen.h"
#include "utils/ScrollContent.h"

#include <QtQml/qqmlregistration.h>

class Main;

namespace mobile::popup {
class MainPopup;
} // namespace mobile::popup

namespace movieclips {
class MainRegistration;
}

namespace movieclips::registration {

// What the registration screens share: their container, the root, and the
// tap listener they drop before they move on.
class RegistrationScreen : public movieclips::Screen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(utils::ScrollContent* contentMc READ contentMc CONSTANT)
public:
    // The form scrolls above the bottom bar.
    static constexpr double BOTTOM_MENU_HEIGHT = 60;

    RegistrationScreen(MainRegistration& registration, QObject* parent);

    utils::ScrollContent* contentMc() const { return m_contentMc; }

    bool isListening() const { return m_listening; }
    void destroy() override { m_listening = false; }

protected:
    Main& main() const;
    mobile::popup::MainPopup& popup() const;
    // The form drag-scrolls within the whole screen less the bottom bar.
    void startScrolling();
    // Drops the tap listener and shows the container's next screen.
    void moveOn(const QString& label);

    MainRegistration& m_registration;

private:
    utils::ScrollContent* m_contentMc;
    bool m_listening = true;
};

} // namespace movieclips::registration
