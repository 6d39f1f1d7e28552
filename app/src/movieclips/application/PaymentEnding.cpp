#include "movieclips/application/PaymentEnding.h"

#include "Main.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/application/TripFlow.h"
#include "net/Connect.h"
#include "platform/Device.h"

namespace movieclips::application {

PaymentEnding::PaymentEnding(Main& main, TripFlow& flow) : m_main(main), m_flow(flow) {}

void PaymentEnding::end(const std::optional<QString>& token, const QString& companyCode,
                        const BookingFacts& facts)
{
    TripState& trip = m_flow.trip();
    trip.booked = facts;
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

} // namespace movieclips::application
