#include "movieclips/application/TicketCard.h"

#include "utils/FormatText.h"
#include "utils/TicketCode.h"
#include "utils/TicketQr.h"
#include "utils/TripTime.h"

namespace movieclips::application {

TicketCard::TicketCard(const Source& source, const QString& publicKey, double screenScale,
                       QObject* parent)
    : QObject(parent)
{
    const utils::TicketCode checker(publicKey);
    const utils::TicketCode::Result result = checker.checkFor(source.code, source.bookingId);
    if (!result.ok()) {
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
    m_textDate = utils::TripTime::date(fields.departure);
    m_textTime = utils::TripTime::time(fields.departure);
    m_textPlace = source.from;
    m_textSeats =
        fields.seats.split(QLatin1Char(','), Qt::SkipEmptyParts).join(QStringLiteral(", "));
    m_textPassenger = fields.passengerName;
    if (source.amountPaid)
        m_textAmountPaid = QStringLiteral("IDR ") +
                           utils::FormatText::money(double(*source.amountPaid)) +
                           (*source.amountPaid == 0 ? QStringLiteral(" (free)") : QString());
    m_textBookingNumber = fields.bookingNumber;
    m_qrImage = qr.image;
    m_qrWidth = qr.designWidth;
}

} // namespace movieclips::application
