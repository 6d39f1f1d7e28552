#include "movieclips/application/order/PassengerSummary.h"

#include "Main.h"
#include "movieclips/application/TripFlow.h"
#include "platform/TextFieldPart.h"
#include "utils/FormatText.h"

namespace movieclips::application::order {

PassengerSummary::PassengerSummary(Main& main, TripFlow& flow, QObject* parent)
    : FlowScreen(main, flow, parent), m_textName(main.userName()), m_textPhoneNumber(main.mobile()),
      m_textRoute(flow.trip().tempRouteLabel), m_textDate(flow.trip().tempDateLabel),
      m_textTime(flow.trip().tempTimeLabel),
      m_textSeat(flow.trip().seatsJoinedBy(QLatin1Char('&'))),
      m_textPrice(moneyText(flow.trip().price.toDouble())),
      m_textTotal(moneyText(flow.trip().price.toDouble() * flow.trip().tempQty.toInt())),
      m_textPromoCode(new platform::TextFieldPart(this))
{
    scrollInStandardWindow();
}

QString PassengerSummary::moneyText(double amount)
{
    return utils::FormatText::rupiah(amount);
}

void PassengerSummary::togglePromoPanel()
{
    if (!m_addShown)
        return;
    m_panelOpen = !m_panelOpen;
    if (m_panelOpen)
        watchInput();
    else
        m_textPromoCode->disconnect(this);
    emit promoChanged();
}

void PassengerSummary::watchInput()
{
    connect(m_textPromoCode, &platform::TextFieldPart::textChanged, this, [this] {
        const bool hint = m_textPromoCode->text().isEmpty();
        if (hint == m_hintShown)
            return;
        m_hintShown = hint;
        emit promoChanged();
    });
}

void PassengerSummary::showPromoResult(const QString& code, const QString& discount,
                                       const QString& payment, bool free)
{
    m_textPromoCode->disconnect(this);
    m_addShown = false;
    m_panelOpen = false;
    m_resultShown = true;
    m_textValidPromoCode = code;
    m_textTotalDiscount = discount;
    m_textTotalPayment = payment;
    m_isFree = free;
    emit promoChanged();
    emit barChanged();
}

void PassengerSummary::destroy()
{
    FlowScreen::destroy();
    m_textPromoCode->disconnect(this);
}

} // namespace movieclips::application::order
