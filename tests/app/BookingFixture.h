#pragma once

#include "Main.h"
#include "TestPlatform.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"

#include <QUrlQuery>

#include <memory>

namespace testing {

// A signed-in customer's booking section on a 480 by 800 display, its
// requests answered by the test.
class BookingFixture
{
public:
    BookingFixture()
    {
        t.clock.setDateTime(QDateTime(QDate(2026, 12, 23), QTime(10, 30)));
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t.http, t.tokenHttp);
        main = std::make_unique<Main>(t.platform);
        main->start(480, 800);
        main->setMobile(QStringLiteral("081200000001"));
        main->setUserName(QStringLiteral("Dewi Lestari"));
        order = std::make_unique<movieclips::application::Order>(*main, 800);
    }
    ~BookingFixture()
    {
        order.reset();
        main.reset();
        net::Connect::detach();
    }
    BookingFixture(const BookingFixture&) = delete;
    BookingFixture& operator=(const BookingFixture&) = delete;

    QString label() const { return order->screens()->label(); }
    template <typename T> T* shown() const { return qobject_cast<T*>(order->screens()->screen()); }
    template <typename T> T* open(const QString& label)
    {
        order->switchTo(label);
        return shown<T>();
    }
    QUrlQuery lastQuery() const { return QUrlQuery(t.http.last().url); }

    TestPlatform t;
    std::unique_ptr<Main> main;
    std::unique_ptr<movieclips::application::Order> order;
};

} // namespace testing
