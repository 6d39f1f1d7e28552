#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace net {
class Reply;
}

namespace movieclips::application {

// What a booking or payment reply says about the booking beside its payment
// token, each part only when the server sends it and it reads.
struct BookingFacts
{
    QString bookingId;
    QString bookingNumber;
    std::optional<qint64> totalPayment; // whole rupiah, after any promo
    QDateTime payBefore;                // invalid: no deadline that reads
    QString ticket;                     // set once the booking is paid

    static BookingFacts read(const net::Reply& reply);
    void reset() { *this = BookingFacts(); }
};

} // namespace movieclips::application
