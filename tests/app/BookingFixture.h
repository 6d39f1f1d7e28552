#pragma once

#include "SignedInFixture.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "net/Connect.h"

#include <QUrlQuery>

#include <memory>

namespace testing {

// A signed-in customer's booking section on a 480 by 800 display, its
// requests answered by the test.
class BookingFixture : public SignedInFixture
{
public:
    BookingFixture() { order = std::make_unique<movieclips::application::Order>(*main, 800); }
    ~BookingFixture() { order.reset(); }

    QString label() const { return order->screens()->label(); }
    template <typename T> T* shown() const { return qobject_cast<T*>(order->screens()->screen()); }
    template <typename T> T* open(const QString& label)
    {
        order->switchTo(label);
        return shown<T>();
    }
    QUrlQuery lastQuery() const { return QUrlQuery(t.http.last().url); }

    std::unique_ptr<movieclips::application::Order> order;
};

} // namespace testing
