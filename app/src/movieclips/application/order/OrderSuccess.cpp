#include "movieclips/application/order/OrderSuccess.h"

#include "Main.h"
#include "movieclips/application/PaymentEnding.h"
#include "movieclips/application/TripFlow.h"
#include "utils/FormatText.h"

namespace movieclips::application::order {

namespace {

const QString LEAD = QStringLiteral(": ");

} // namespace

OrderSuccess::OrderSuccess(Main& main, TripFlow& flow, QObject* parent)
    : FlowScreen(main, flow, parent),
      m_atmTransfer(flow.trip().paymentMethod == PaymentEnding::ATM_TRANSFER)
{
    const TripState& trip = flow.trip();
    m_textCity = LEAD + trip.tempCityLabel;
    m_textRoute = LEAD + trip.tempRouteLabel;
    m_textDate = LEAD + trip.tempDateLabel;
    m_textTime = LEAD + trip.tempTimeLabel;
    m_textSeat = LEAD + trip.seatsJoinedBy(QLatin1Char('&'));
    m_textPrice = QStringLiteral(": IDR ") +
                  utils::FormatText::money(trip.price.toDouble() * trip.tempQty.toInt());
    if (m_atmTransfer) {
        m_textNoBooking = LEAD + trip.ATMToken;
        m_textCode = LEAD + trip.ATMCompanyCode;
        m_textNoVa = trip.ATMCompanyCode + trip.ATMToken;
    }
    scrollInStandardWindow();
}

QString OrderSuccess::textNext() const
{
    return m_atmTransfer && m_contentState == 1 ? QStringLiteral("Next") : QStringLiteral("Done");
}

void OrderSuccess::tap(const QString& name)
{
    if (!isListening())
        return;
    if (name == QLatin1String("nextBtn")) {
        if (m_atmTransfer && m_contentState == 1)
            setPage(2);
        else
            m_main.show(QStringLiteral("mainMenu"));
    } else if (name == QLatin1String("backBtn")) {
        if (isBackShown())
            setPage(1);
    }
}

void OrderSuccess::setPage(int state)
{
    m_contentState = state;
    scrollToTop();
    emit pageChanged();
}

} // namespace movieclips::application::order
