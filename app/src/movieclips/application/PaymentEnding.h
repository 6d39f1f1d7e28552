#pragma once

#include "movieclips/application/BookingFacts.h"

#include <QString>

#include <optional>

class Main;

namespace movieclips::application {

class TripFlow;
struct TripState;

// How a payment request ends for the customer: a transfer to a virtual
// account keeps its token and company code for the success screen, any
// other payment made now opens its payment page in the browser; then the
// success screen, without waiting for the browser. A booking paid at once
// (made free by a promo) has its ticket kept there and then.
class PaymentEnding
{
public:
    static inline const QString ATM_TRANSFER = QStringLiteral("2");

    PaymentEnding(Main& main, TripFlow& flow);

    // No `token` when nothing is paid now; `facts` are kept for the success screen.
    void end(const std::optional<QString>& token, const QString& companyCode,
             const BookingFacts& facts = {});

private:
    static inline const QString ROUTE_DASH = QStringLiteral(" - ");
    void keepTicket(const TripState& trip);

    Main& m_main;
    TripFlow& m_flow;
};

} // namespace movieclips::application
