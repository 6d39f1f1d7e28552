#pragma once

#include "Main.h"
#include "TestPlatform.h"
#include "movieclips/MainApplication.h"
#include "movieclips/application/Location.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/MyOrder.h"
#include "movieclips/application/MyProfile.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/Other.h"
#include "net/Connect.h"
#include "platform/SlidePosition.h"

#include <QCoreApplication>

#include <memory>

namespace testing {

// A signed-in customer on the main menu, about to open the application frame.
class FrameFixture
{
public:
    static inline const QString SERVICE_PHONE = QStringLiteral("+62215550123");
    static inline const QString SERVICE_EMAIL = QStringLiteral("care@shuttle.test");

    explicit FrameFixture(double width = 480, double height = 800)
    {
        net::Connect::attach({QStringLiteral("https://api.test.example"), "client", "secret",
                              "0800", SERVICE_PHONE, SERVICE_EMAIL},
                             t.http, t.tokenHttp);
        main = std::make_unique<Main>(t.platform);
        main->start(width, height);
        main->setMobile(QStringLiteral("081200000001"));
        main->setUserName(QStringLiteral("Dewi Lestari"));
        main->email = QStringLiteral("dewi@mail.test");
        main->show(QStringLiteral("mainMenu"));
    }
    ~FrameFixture()
    {
        main.reset();
        net::Connect::detach();
    }
    FrameFixture(const FrameFixture&) = delete;
    FrameFixture& operator=(const FrameFixture&) = delete;

    // What a section button of the main menu does.
    movieclips::MainApplication* open(const QString& selectMenu)
    {
        main->selectMenu = selectMenu;
        main->show(QStringLiteral("main"));
        return frame();
    }
    movieclips::MainApplication* frame() const
    {
        return qobject_cast<movieclips::MainApplication*>(main->screen());
    }
    movieclips::application::MenuTopBar& bar() const { return *frame()->menuTopBar(); }
    // A tap on a section's control by a finger that moved `dy` root units
    // between press and release.
    template <class Section>
    void tap(Section& section, const QString& name, double dy = 0, double y = 400)
    {
        main->stage()->press(QPointF(240, y));
        main->stage()->move(QPointF(240, y + dy));
        main->stage()->release(QPointF(240, y + dy));
        section.tap(name);
    }
    // Lets every slide of the bar arrive.
    void settle() { t.clock.advance(movieclips::application::MenuTopBar::SLIDE_MS); }
    void dropDeleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    TestPlatform t;
    std::unique_ptr<Main> main;
};

} // namespace testing
