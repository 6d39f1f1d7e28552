/*
 * Drives a reschedule container built on the base fixture's Main, so that a test can start a run,
 * fill in the new trip, move between screens and read back what was shown and sent. The trip
 * fields are written straight into the container's trip(), without going through the choice
 * screens. Screens are reached through the container's ScreenSwitcher, dialogs through Main's
 * popup, and requests through the fake HTTP layer that the base attached.
 */
#pragma once

#include "SignedInFixture.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Reschedule.h"
#include "net/Connect.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <memory>

namespace testing {

// A signed-in customer's reschedule container on a 480 by 800 display, its
// requests answered by the test.
class RescheduleFixture : public SignedInFixture
{
public:
    RescheduleFixture()
    {
        reschedule = std::make_unique<movieclips::application::Reschedule>(*main, 700);
    }
    // The container was built on *main, so it goes before the base destructor resets main.
    ~RescheduleFixture() { reschedule.reset(); }

    // A run for a paid booking, as My bookings starts it.
    void start(const QString& bookingId, const QString& qty)
    {
        // The booking and its quantity are in place before show(), so they are set by the time the
        // run begins.
        reschedule->bookingId = bookingId;
        reschedule->trip().tempQty = qty;
        reschedule->show();
    }
    // The new trip as the choice screens leave it.
    void chooseTrip(const QString& qty)
    {
        auto& r = *reschedule;
        r.trip().tempQty = qty;
        r.trip().tempCityLabel = QStringLiteral("Jakarta");
        r.trip().tempRouteLabel = QStringLiteral("Blok M - Pasteur");
        r.trip().tempDateLabel = QStringLiteral("28 December 2026");
        r.trip().tempTimeLabel = QStringLiteral("13:00");
        r.trip().manifestsId = QStringLiteral("77");
        r.trip().fromId = QStringLiteral("BL");
        r.trip().price = QStringLiteral("150000");
        r.trip().p1SeatId = QStringLiteral("3");
        // Only a quantity of "2" gets a second seat; any other leaves p2SeatId a null string.
        r.trip().p2SeatId = qty == QLatin1String("2") ? QStringLiteral("4") : QString();
    }

    QString label() const { return reschedule->screens()->label(); }
    template <typename T> T* shown() const
    {
        // The cast gives null when the current screen is of another type.
        return qobject_cast<T*>(reschedule->screens()->screen());
    }
    template <typename T> T* open(const QString& label)
    {
        reschedule->switchTo(label);
        return shown<T>();
    }
    mobile::popup::ConfirmationDialog* dialog() const
    {
        return main->mainPopup()->state() == QLatin1String("confirmationDialog")
                   ? main->mainPopup()->confirmationDialog()
                   : nullptr;
    }
    QString dialogText() const { return dialog() ? dialog()->message() : QStringLiteral("<none>"); }
    void ok()
    {
        if (auto* d = dialog())
            d->tap(QStringLiteral("okBtn"));
    }
    QString lastPath() const { return t.http.last().url.path(); }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(t.http.last().body).object(); }
    int requestsTo(const QString& path) const
    {
        int n = 0;
        for (const FakeHttp::Exchange& exchange : t.http.exchanges())
            n += exchange.request.url.path() == path;
        return n;
    }

    std::unique_ptr<movieclips::application::Reschedule> reschedule;
};

} // namespace testing
