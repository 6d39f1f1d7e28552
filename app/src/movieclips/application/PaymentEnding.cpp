#include "movieclips/application/PaymentEnding.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/TripFlow.h"
#include "net/Connect.h"
#include "platform/Device.h"
#include "utils/TicketStore.h"

namespace movieclips::application {

PaymentEnding::PaymentEnding(Main& main, TripFlow& flow) : m_main(main), m_flow(flow) {}

void PaymentEnding::end(const std::optional<QString>& token, const QString& companyCode,
                        const BookingFacts& facts)
{
    TripState& trip = m_flow.trip();
    trip.booked = facts;
    keepTicket(trip);
    if (token && trip.paymentMethod == ATM_TRANSFER) {
        trip.ATMToken = *token;
        trip.ATMCompanyCode = companyCode;
    } else if (token && !token->isEmpty()) {
        // Without a token there is no payment page to open.
        m_main.platform().device.openUrl(net::Connect::receiptPage(*token));
    }
    m_main.mainPopup()->destroy();
    m_flow.switchTo(QStringLiteral("orderSuccess"));
}

void PaymentEnding::keepTicket(const TripState& trip)
{
    const BookingFacts& facts = trip.booked;
    if (facts.ticket.isEmpty())
        return;
    // Paid at once: the ticket is there for the menu and offline before the next list,
    // which then replaces it with its own. The route reads "departure - destination".
    const QString route = trip.tempRouteLabel;
    const qsizetype dash = route.indexOf(ROUTE_DASH);
    const QString from = dash < 0 ? route : route.left(dash);
    const QString to = dash < 0 ? QString() : route.mid(dash + ROUTE_DASH.size());
    if (const auto ticket = utils::TicketStore::Ticket::make(facts.bookingId, facts.ticket, from,
                                                             to, facts.totalPayment))
        utils::TicketStore(m_main.platform().storage, m_main.platform().clock).keep(*ticket);
}

} // namespace movieclips::application
