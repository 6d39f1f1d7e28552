/*
 * Builds a compact JSON booking list for tests. One loop appends to a set of parallel arrays, so
 * entry i of each describes the same booking, and every array must grow on each pass.
 */
#include "BookingLists.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testing {

QByteArray bookingList(int pending, int paid, const QString& from, const QString& to)
{
    QJsonArray status, time, fromList, toList, quantity, id, yes;
    for (int i = 0, p = 0, q = 0; p < pending || q < paid; ++i) {
        // Even positions go to pending bookings until one kind runs out, then the other fills the
        // rest. One pending and three paid give 1, 2, 2, 2; three pending and one paid give 1, 2,
        // 1, 1.
        const bool pendingTurn = p < pending && (i % 2 == 0 || q >= paid);
        status.append(pendingTurn ? 1 : 2);
        (pendingTurn ? p : q) += 1;
        time.append(QStringLiteral("2026-12-24 08:30:00.0"));
        fromList.append(from);
        toList.append(to);
        quantity.append(1);
        id.append(i + 1);
        yes.append(1);
    }
    return QJsonDocument(QJsonObject{{"bookingStatus", status},
                                     {"bookingTime", time},
                                     {"shelterDepartureName", fromList},
                                     {"shelterDestinationName", toList},
                                     {"bookingQuantity", quantity},
                                     {"bookingId", id},
                                     {"canReschedule", yes},
                                     {"canRefund", yes},
                                     {"payment", QJsonArray()}})
        .toJson(QJsonDocument::Compact);
}

} // namespace testing
