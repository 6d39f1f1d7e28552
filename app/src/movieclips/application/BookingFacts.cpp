/*
 * Reads five named fields of a reply into a plain struct, each on its own, so a missing deadline
 * or ticket does not keep the other facts from being filled in.
 */
#include "movieclips/application/BookingFacts.h"

#include "net/Reply.h"
#include "utils/TripTime.h"

namespace movieclips::application {

BookingFacts BookingFacts::read(const net::Reply& reply)
{
    BookingFacts facts;
    facts.bookingId = reply.text(QStringLiteral("bookingId"));
    facts.bookingNumber = reply.text(QStringLiteral("bookingNumber"));
    facts.totalPayment = net::Reply::amountOf(reply.field(QStringLiteral("totalPayment")));
    facts.payBefore = utils::TripTime::readIso(reply.text(QStringLiteral("payBefore")));
    facts.ticket = reply.text(QStringLiteral("ticket"));
    return facts;
}

} // namespace movieclips::application
