/*
 * Turns a ticket's source into display fields, once, in the constructor: the code is checked with
 * the public key, then drawn as a QR picture, and only when both succeed are the fields filled and
 * the card marked valid. A failure leaves just a message. Texts that depend on the language are
 * worked out at each read instead, and textsChanged tells readers to ask again.
 */
#include "movieclips/application/TicketCard.h"

#include "utils/FormatText.h"
#include "utils/TicketCode.h"
#include "utils/TicketQr.h"
#include "utils/TripTime.h"

#include <QCoreApplication>

namespace movieclips::application {

TicketCard::TicketCard(const Source& source, const QString& publicKey, double screenScale,
                       QObject* parent)
    : QObject(parent)
{
    const utils::TicketCode checker(publicKey);
    const utils::TicketCode::Result result = checker.checkFor(source.code, source.bookingId);
    if (!result.ok()) {
        // Kept untranslated; textMessage translates it on each read, so it follows a language
        // change.
        m_textMessage = result.message();
        return;
    }
    const utils::TicketQr::Picture qr = utils::TicketQr::make(source.code, screenScale);
    if (qr.image.isNull()) {
        m_textMessage = utils::TicketCode::NOT_CHECKED;
        return;
    }
    const utils::TicketCode::Fields& fields = result.fields;
    m_valid = true;
    m_textRoute = source.from + QStringLiteral(" - ") + source.to;
    m_departure = fields.departure;
    m_textPlace = source.from;
    // Empty parts are dropped, so "3,,4" reads "3, 4".
    m_textSeats =
        fields.seats.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QStringLiteral(", "));
    m_textPassenger = fields.passengerName;
    m_amountPaid = source.amountPaid;
    m_textBookingNumber = fields.bookingNumber;
    m_qrImage = qr.image;
    m_qrWidth = qr.designWidth;
}

void TicketCard::setLanguage(const platform::Language* language)
{
    // The earlier language is disconnected first, or its changes would keep refreshing this card.
    if (m_language)
        disconnect(m_language.data(), nullptr, this, nullptr);
    m_language = language;
    if (language)
        connect(language, &platform::Language::changed, this, &TicketCard::textsChanged);
    emit textsChanged();
}

platform::Language::Code TicketCard::language() const
{
    // The QPointer turns null when the language object is destroyed, and the card then falls back
    // to English.
    return m_language ? m_language->current() : platform::Language::English;
}

QString TicketCard::textMessage() const
{
    return m_textMessage.isEmpty() ? QString()
                                   : QCoreApplication::translate(
                                         "utils::TicketCode", m_textMessage.toUtf8().constData());
}

QString TicketCard::textDate() const
{
    return utils::TripTime::date(m_departure, language());
}

QString TicketCard::textTime() const
{
    return utils::TripTime::time(m_departure, language());
}

QString TicketCard::textAmountPaid() const
{
    // An unknown amount is kept apart from zero: no value gives "", while 0 gives the amount
    // marked free.
    if (!m_amountPaid)
        return {};
    const QString amount = utils::FormatText::amount(double(*m_amountPaid), language());
    //: A ticket's paid amount when the booking cost nothing; %1 is the amount, such as IDR 0.
    return *m_amountPaid == 0 ? tr("%1 (free)").arg(amount) : amount;
}

} // namespace movieclips::application
