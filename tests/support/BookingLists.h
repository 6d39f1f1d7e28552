#pragma once

#include <QByteArray>
#include <QString>

namespace testing {

// A booking list reply of `pending` pending and `paid` paid bookings, taking
// turns from a pending one, with ids from 1 in the order of the reply: one
// seat each from `from` to `to`, every one movable and refundable, no payment
// records.
QByteArray bookingList(int pending, int paid = 0, const QString& from = QStringLiteral("Jakarta"),
                       const QString& to = QStringLiteral("Bandung"));

} // namespace testing
