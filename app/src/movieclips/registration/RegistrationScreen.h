#pragma once

#include "movieclips/Screen.h"
#include "utils/ScrollContent.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Main;

namespace mobile::popup {
class MainPopup;
class Outcome;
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
    // The rules of the SMS code request, sent from two screens: success is
    // `statusCode` 1, a refusal shows `statusMessage`, a 401 refreshes nothing.
    static mobile::popup::Outcome codeRequestOutcome();
    // Drops the tap listener and shows the container's next screen.
    void moveOn(const QString& label);
    // A reply handler that runs only while this screen still exists.
    template <typename Handler> auto whileAlive(Handler handler)
    {
        return [self = QPointer<RegistrationScreen>(this), handler](auto&&... args) {
            if (self)
                handler(std::forward<decltype(args)>(args)...);
        };
    }

    MainRegistration& m_registration;

private:
    utils::ScrollContent* m_contentMc;
    bool m_listening = true;
};

} // namespace movieclips::registration
