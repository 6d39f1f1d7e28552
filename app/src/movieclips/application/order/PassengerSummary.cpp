/*
 * Builds the texts of the summary screen from the trip and runs its promo code panel. Name, phone
 * number, route, time and seats are copied once in the constructor, while amounts are formatted at
 * each read, so a change of language only has to emit the signals. The panel opens and closes
 * through togglePromoPanel() until showPromoResult() puts an accepted code in its place.
 */
#include "movieclips/application/order/PassengerSummary.h"

#include "Main.h"
#include "movieclips/application/TripFlow.h"
#include "platform/TextFieldPart.h"
#include "utils/FormatText.h"

namespace movieclips::application::order {

PassengerSummary::PassengerSummary(Main& main, TripFlow& flow, QObject* parent)
    : FlowScreen(main, flow, parent), m_textName(main.userName()), m_textPhoneNumber(main.mobile()),
      m_textRoute(flow.trip().tempRouteLabel), m_textTime(flow.trip().tempTimeLabel),
      m_textSeat(flow.trip().seatsJoinedBy(QLatin1Char('&'))),
      m_textPromoCode(new platform::TextFieldPart(this))
{
    scrollInStandardWindow();
}

QString PassengerSummary::moneyText(double amount, platform::Language::Code language)
{
    return utils::FormatText::amount(amount, language);
}

QString PassengerSummary::textPrice() const
{
    return moneyText(m_flow.trip().price.toDouble(), language());
}

QString PassengerSummary::textTotal() const
{
    const TripState& trip = m_flow.trip();
    // With a price of 135000 and a quantity of 2 the total is 270000, before any promo discount.
    return moneyText(trip.price.toDouble() * trip.tempQty.toInt(), language());
}

QString PassengerSummary::textTotalDiscount() const
{
    return m_resultShown ? moneyText(double(m_totalDiscount), language()) : QString();
}

QString PassengerSummary::textTotalPayment() const
{
    return m_resultShown ? moneyText(double(m_totalPayment), language()) : QString();
}

void PassengerSummary::languageChanged()
{
    emit textsChanged();
    emit promoChanged();
    emit barChanged();
}

void PassengerSummary::togglePromoPanel()
{
    if (!m_addShown)
        return;
    m_panelOpen = !m_panelOpen;
    // Opening connects once and closing disconnects, so the handler never runs twice for one
    // change of the text.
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
        // Signals only when the text becomes empty or stops being empty, not at each letter.
        if (hint == m_hintShown)
            return;
        m_hintShown = hint;
        emit promoChanged();
    });
}

void PassengerSummary::showPromoResult(const QString& code, qint64 discount, qint64 payment,
                                       bool free)
{
    m_textPromoCode->disconnect(this);
    // With this false togglePromoPanel() returns at once, so the panel cannot open again after an
    // accepted code.
    m_addShown = false;
    m_panelOpen = false;
    m_resultShown = true;
    m_textValidPromoCode = code;
    m_totalDiscount = discount;
    m_totalPayment = payment;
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
