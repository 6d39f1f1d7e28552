/*
 * Pays one existing booking with the same kind of trip state and screen switcher as a new one.
 * show() copies the booking into a fresh trip and fetches the pay-now methods behind the loader;
 * the overlay appears on the payment screen only when the reply is handled. finish() hides it,
 * drops the screens and tells the owner.
 */
#include "movieclips/application/PayBooking.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/pay/PayBookingMethod.h"
#include "movieclips/application/pay/PayBookingSuccess.h"
#include "net/Connect.h"
#include "net/Reply.h"

namespace movieclips::application {

PayBooking::PayBooking(Main& main, double areaHeight, QObject* parent)
    : QObject(parent), m_main(main), m_areaHeight(areaHeight),
      m_screens(new ScreenSwitcher(
          {
              {QStringLiteral("paymentMethod"),
               [this](QObject* owner) { return new pay::PayBookingMethod(m_main, *this, owner); }},
              {QStringLiteral("orderSuccess"),
               [this](QObject* owner) { return new pay::PayBookingSuccess(m_main, *this, owner); }},
          },
          QStringLiteral("blank"), this))
{
    connect(m_screens, &ScreenSwitcher::screenChanged, this, &PayBooking::pathChanged);
}

PayBooking::~PayBooking() = default;

void PayBooking::show(const Booking& booking)
{
    m_booking = booking;
    // Starting from an empty trip keeps the previous booking's payment choice and tokens out of
    // this one; only the three labels and the seat quantity are then filled in.
    m_trip = TripState();
    m_trip.tempRouteLabel = booking.routeLabel;
    m_trip.tempDateLabel = booking.dateLabel;
    m_trip.tempTimeLabel = booking.timeLabel;
    m_trip.tempQty = booking.seatQty;
    m_main.mainPopup()->showLoader();
    requestPayNowMethods(this, [this](const net::Reply& reply) {
        // Set here without the payment check that PayNowStep makes, and stored with the list
        // before the switch, so the payment screen finds both.
        m_trip.showPayNow = 1;
        m_trip.payNowList = reply.list();
        m_main.mainPopup()->destroy();
        setVisible(true);
        switchTo(QStringLiteral("paymentMethod"));
    });
}

void PayBooking::hide()
{
    setVisible(false);
    m_screens->clear();
}

void PayBooking::finish()
{
    // Hidden first, so whoever handles finished() already sees isVisible() as false.
    hide();
    emit finished();
}

QString PayBooking::path() const
{
    return m_screens->isOnFirstState() ? QString() : QStringLiteral("pay/") + m_screens->label();
}

void PayBooking::switchTo(const QString& label)
{
    m_screens->show(label);
}

void PayBooking::requestPayNowMethods(QObject* context, net::Handling handling)
{
    net::Connect::getPaymentNowMethod(context, m_main.mobile(), QString(), std::move(handling));
}

void PayBooking::setVisible(bool visible)
{
    // Repeated calls are dropped: hide() on a hidden overlay emits no visibleChanged.
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

} // namespace movieclips::application
