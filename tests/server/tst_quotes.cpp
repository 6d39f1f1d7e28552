// Prices before commitment: what a refund or a move is quoted is what it then pays back or
// charges, and a booking that cannot be refunded or moved is refused by the quote in the
// very words of the operation.
#include "ServerProcess.h"

#include <QDateTime>
#include <QTest>

#include <map>
#include <set>

using nlohmann::json;

namespace {

// Rupiah added for each seat when a booking is moved within a day of its departure, so two seats
// cost 50,000. A later refund does not give it back: the moved row expects this amount as kept.
constexpr long long kFeePerSeat = 25000;

// Seven hours are added to UTC before the date is cut off, so the day changes at midnight UTC+7.
// At 18:00 UTC on a Friday, isWeekend(0) is already true, because there it is 01:00 on Saturday.
// Qt numbers Saturday 6 and Sunday 7.
bool isWeekend(int daysAhead)
{
    return QDateTime::currentDateTimeUtc()
               .addSecs(7 * 3600)
               .date()
               .addDays(daysAhead)
               .dayOfWeek() >= 6;
}

} // namespace

// Each test comes as a _data method with named rows and a body that runs once per row. A body
// brings a booking into the state its row names, asks for the quote, then performs the real
// operation and compares the two answers. All rows talk to one server and leave their bookings
// behind, so the helpers hand out departures and seats that earlier rows have not touched. Amounts
// are worked out here from the listed fares instead of being copied from the quote, so a mistake
// shared by quote and operation still shows.
class QuotesTest : public QObject
{
    Q_OBJECT

    const std::string phone = "081277100001";
    const std::string rivalPhone = "081277100002";
    std::string token;
    std::string rival;
    // Filled by freshDeparture alone. Rows rewrite the price, the time or the open flag of their
    // departure, which would upset another row using the same one.
    std::set<long long> used;            // departures a row has taken for itself
    // A departure not seen before starts at zero, so its first seat is number 1.
    std::map<long long, int> seatsTaken; // seats handed out per departure

    // Builds the comma-separated seat list the server takes and moves the counter on, so calling
    // it twice gives different seats: a call for 2 returns "1,2" and the next call for 1 returns
    // "3". Seats are not given back after a refund or a move, and nothing here checks the size of
    // the vehicle.
    std::string seatsOn(long long manifest, int count)
    {
        std::string seats;
        for (int i = 0; i < count; ++i)
            seats += (i ? "," : "") + std::to_string(++seatsTaken[manifest]);
        return seats;
    }
    // An open departure of the route that no other row uses, on a weekday or a weekend day,
    // or of a given fare on any day.
    json freshDeparture(int route, bool weekend, long long price = 0)
    {
        // Starting three days ahead keeps these departures clear of the one-day fee and the
        // two-hour cut-off. Eleven days in a row contain both weekdays and a weekend.
        for (int day = 3; day <= 13; ++day) {
            // A given fare switches the weekday filter off, so the weekend argument has no effect
            // then.
            if (price == 0 && isWeekend(day) != weekend)
                continue;
            // The fare is compared before the insert, so a departure of the wrong fare is not
            // marked as used. The insert reports false for an id that is already in the set, and
            // the search goes on.
            for (const json& trip : server.departures(token, route, day))
                if ((price == 0 || trip["price"].get<long long>() == price) &&
                    used.insert(trip["id"].get<long long>()).second)
                    return trip;
        }
        // A null value tells the caller that nothing was left; is_object() on it is false.
        return json();
    }
    // An open departure leaving in more than the change cut-off but within a day.
    json departureWithinADay(int route)
    {
        // The limits are measured on the server's clock, the one its departure times are compared
        // with.
        const long long now = server.serverNow();
        // A window of almost 24 hours usually runs past midnight, so today's list alone would not
        // do.
        for (int day = 0; day <= 2; ++day)
            for (const json& trip : server.departures(token, route, day)) {
                const long long left = server.departAt(trip["id"].get<long long>()) - now;
                // Accepts 7,800 to 85,800 seconds ahead. The ten minutes on either side keep the
                // departure inside both limits while the row is still running.
                if (left > 2 * 3600 + 600 && left < 24 * 3600 - 600)
                    return trip;
            }
        // Departures found here are not entered in the used set, so several late rows may share
        // one; the seat counter keeps their bookings apart.
        return json();
    }
    // Books seats and settles the payment, returning the booking id, or 0 when the booking is
    // refused or the payment fails. Callers check for a positive id before they go on.
    long long paidBooking(long long manifest, int seats, const std::string& promo = "")
    {
        const json booked =
            server.book(token, phone, manifest, seatsOn(manifest, seats), "1", promo).json;
        if (!booked.contains("bookingId"))
            qWarning("booking refused: %s", booked.dump().c_str());
        // An answer without a token has nothing to pay, and the payment step is skipped.
        if (booked.contains("token") && !server.markPaid(booked["token"].get<std::string>()))
            return 0;
        return booked.value("bookingId", 0LL);
    }
    // Sends the same fields twice, in the query and as a JSON body of strings. An empty last
    // argument means the main customer's token.
    json post(const std::string& path, const ServerProcess::Query& query,
              const std::string& as = "")
    {
        json body = json::object();
        for (const auto& [k, v] : query)
            body[k] = v;
        return server.post(path, query, body.dump(), as.empty() ? token : as).json;
    }
    json refundQuote(long long booking)
    {
        return post("/mobile/refund/quote", {{"bookingId", std::to_string(booking)}});
    }
    // Bank details and GoPay details exclude each other: a bank refund names method 1, a bank and
    // an account number, a GoPay refund names method 2, no bank and the phone number as the
    // account.
    json refund(long long booking, bool bank)
    {
        return post("/mobile/manifest/refund", {{"bookingId", std::to_string(booking)},
                                                {"refundMethodId", bank ? "1" : "2"},
                                                {"bankId", bank ? "1" : ""},
                                                {"reasonId", "1"},
                                                {"accountName", "Rina Putri"},
                                                {"accountNumber", bank ? "1234567890" : phone}});
    }
    json rescheduleQuote(long long booking, long long manifest)
    {
        return post("/mobile/reschedule/quote", {{"bookingId", std::to_string(booking)},
                                                 {"manifestId", std::to_string(manifest)}});
    }
    json reschedule(long long booking, long long manifest, const std::string& seats)
    {
        return post("/mobile/manifest/reschedule",
                    {{"bookingId", std::to_string(booking)},
                     {"manifestId", std::to_string(manifest)},
                     {"shelterDepartureId", server.shelterOf(manifest)},
                     {"seat", seats}});
    }
    // The statement must yield a number, since stoll throws on text without digits; a missing row
    // therefore cannot pass as zero.
    long long number(const char* sql, long long id) { return std::stoll(server.dbText(sql, id)); }
    // The list is a set of parallel arrays, one per field, so the position of the id in bookingId
    // is also the position of its value in the field asked for. An unlisted booking gives null, on
    // which a later get of a number throws.
    json listed(long long booking, const char* field)
    {
        const json list = server.bookings(token, phone);
        for (size_t i = 0; i < list["bookingId"].size(); ++i)
            if (list["bookingId"][i].get<long long>() == booking)
                return list[field][i];
        return json();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.newCustomer(phone, "Rina Putri");
        rival = server.newCustomer(rivalPhone);
        QVERIFY(!token.empty() && !rival.empty());
    }

    // The last two columns are fixed numbers for the odd fare alone. Elsewhere -1 makes the body
    // work them out, as those fares come from the server's timetable.
    void refundQuoteIsWhatTheRefundPays_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("bank");
        QTest::addColumn<long long>("expectedRefund"); // -1: 90 % of the fare paid
        QTest::addColumn<long long>("expectedFee");
        QTest::newRow("one seat, to a bank") << "one seat" << true << -1LL << -1LL;
        QTest::newRow("two seats, to GoPay") << "two seats" << false << -1LL << -1LL;
        QTest::newRow("20 % promo") << "promo" << true << -1LL << -1LL;
        // 90 % of 123,457 is 111,111.3: the refund is whole rupiah, the charge takes the rest.
        QTest::newRow("odd fare, rounded down") << "odd fare" << false << 111111LL << 12346LL;
        QTest::newRow("moved late, its fee kept") << "moved with a fee" << true << -1LL << -1LL;
    }
    // The quote has to agree with four things: the sum worked out here, the amount stored with the
    // booking, the answer of the refund and what the booking list shows afterwards.
    void refundQuoteIsWhatTheRefundPays()
    {
        QFETCH(QString, kind);
        QFETCH(bool, bank);
        QFETCH(long long, expectedRefund);
        QFETCH(long long, expectedFee);
        json trip = freshDeparture(3, false);
        QVERIFY(trip.is_object());
        long long manifest = trip["id"].get<long long>();
        long long booking = 0;
        long long fare = 0;
        long long feesKept = 0;
        if (kind == "one seat" || kind == "two seats") {
            const int seats = kind == "one seat" ? 1 : 2;
            booking = paidBooking(manifest, seats);
            fare = trip["price"].get<long long>() * seats;
        } else if (kind == "promo") {
            booking = paidBooking(manifest, 1, "HEMAT20");
            // The refund is nine tenths of the discounted fare, not of the full price: a fare of
            // 100,000 is paid as 80,000 and gives back 72,000.
            fare = trip["price"].get<long long>() * 80 / 100;
        } else if (kind == "odd fare") {
            // The price has to change before the booking is made, so that the booking is charged
            // the odd fare.
            server.execSql("UPDATE manifest SET price = ? WHERE id = ?", {123457, manifest});
            booking = paidBooking(manifest, 1);
            fare = 123457;
        } else {
            // Moves a booking late onto a dearer route, which leaves a payment open. The move has
            // to be paid before the new booking can be refunded.
            const json soon = departureWithinADay(3);
            QVERIFY(soon.is_object());
            const long long old = paidBooking(soon["id"].get<long long>(), 1);
            const json dearer = freshDeparture(6, false);
            const json moved = reschedule(old, dearer["id"].get<long long>(),
                                          seatsOn(dearer["id"].get<long long>(), 1));
            QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
            // From here on the row works with the id of the new booking, not the one that was
            // moved.
            booking = moved["booking"]["bookingId"].get<long long>();
            const json paying =
                post("/mobile/manifest/reschedule/payment",
                     {{"bookingId", std::to_string(booking)}, {"paymentMethod", "1"}});
            QVERIFY(server.markPaid(paying["payment"]["token"].get<std::string>()));
            // With a new fare of 200,000 the customer has paid 225,000 in all: 180,000 comes back,
            // 20,000 is the refund charge and 25,000 is the kept moving fee.
            fare = dearer["price"].get<long long>();
            feesKept = kFeePerSeat;
        }
        QVERIFY(booking > 0);
        if (expectedRefund < 0) {
            // Integer division drops the fraction, and taking the charge as the remainder makes
            // both parts add up to the fare exactly.
            expectedRefund = fare * 9 / 10;
            expectedFee = fare - expectedRefund;
        }
        // Read from the database before the refund, as a figure that does not depend on the quote.
        const long long paid = number("SELECT amount_paid FROM booking WHERE id = ?", booking);

        const json quote = refundQuote(booking);
        QCOMPARE(text(quote["errorCode"]), QString("0"));
        QCOMPARE(quote["amountPaid"].get<long long>(), paid);
        QCOMPARE(quote["refundAmount"].get<long long>(), expectedRefund);
        QCOMPARE(quote["refundFee"].get<long long>(), expectedFee);
        // The field may be missing for a booking that carries no such fee, which counts as zero.
        QCOMPARE(quote.value("rescheduleFeesKept", 0LL), feesKept);
        // The amounts add up to what was paid.
        QCOMPARE(quote["refundAmount"].get<long long>() + quote["refundFee"].get<long long>() +
                     quote.value("rescheduleFeesKept", 0LL),
                 paid);

        const json refunded = refund(booking, bank);
        QCOMPARE(text(refunded["errorCode"]), QString("0"));
        QCOMPARE(refunded["refundAmount"], quote["refundAmount"]);
        QCOMPARE(number("SELECT amount FROM refund WHERE booking_id = ?", booking), expectedRefund);
        // One period, whichever way the money goes, in the answer and in the quote.
        QCOMPARE(refunded["refundWorkingDays"], quote["refundWorkingDays"]);
        // The sentence shown to the customer has to name the same number of days as the field.
        QVERIFY2(
            text(refunded["errorMessage"])
                .endsWith(
                    QString(" within %1 working days.").arg(quote["refundWorkingDays"].get<int>())),
            refunded.dump().c_str());

        // The list still shows it cancelled, and tells what comes back, where and since when.
        QCOMPARE(listed(booking, "bookingStatus").get<int>(), 3);
        QCOMPARE(text(listed(booking, "refundState")), QString("requested"));
        QCOMPARE(listed(booking, "refundAmount").get<long long>(), expectedRefund);
        QCOMPARE(
            text(listed(booking, "refundTo")),
            bank ? QString::fromStdString(server.dbText("SELECT name FROM bank WHERE id = ?", 1))
                 : QString("GoPay"));
        const QDateTime at =
            QDateTime::fromString(text(listed(booking, "refundRequestedAt")), Qt::ISODate);
        QVERIFY(at.isValid());
        // Compared on the server's clock, with a minute allowed for the requests in between.
        QVERIFY(std::abs(at.toSecsSinceEpoch() - server.serverNow()) < 60);
    }

    // Each row names one reason for a refusal; the body sets up just that state.
    void refusedRefundQuotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("unpaid") << "unpaid";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("made free by a promo code") << "free";
        QTest::newRow("under 2 hours before departure") << "soon";
        QTest::newRow("already refunded") << "refunded";
        QTest::newRow("another customer's") << "rival";
        QTest::newRow("its move waits for payment") << "moving";
    }
    void refusedRefundQuotes()
    {
        QFETCH(QString, kind);
        const json trip = freshDeparture(3, false);
        const long long manifest = trip["id"].get<long long>();
        long long booking = 0;
        if (kind == "unpaid" || kind == "cancelled") {
            // The payment argument "0" leaves the booking unpaid, where "1" is used for bookings
            // that are then paid.
            booking = server.book(token, phone, manifest, seatsOn(manifest, 1), "0")
                          .json["bookingId"]
                          .get<long long>();
            if (kind == "cancelled")
                post("/mobile/manifest/cancel", {{"bookingId", std::to_string(booking)}});
        } else if (kind == "free") {
            booking = paidBooking(manifest, 1, "GRATIS");
        } else if (kind == "soon") {
            booking = paidBooking(manifest, 1);
            // The departure is pulled to one hour ahead after the payment, so booking and paying
            // succeed and the two-hour limit meets the refund alone.
            server.execSql("UPDATE manifest SET depart_at = ? WHERE id = ?",
                           {server.serverNow() + 3600, manifest});
        } else if (kind == "refunded") {
            booking = paidBooking(manifest, 1);
            QCOMPARE(text(refund(booking, true)["errorCode"]), QString("0"));
        } else if (kind == "rival") {
            // The rival's booking is paid and could be refunded by its owner. The later requests
            // carry the main customer's token, so ownership is the one thing wrong.
            const json booked =
                server.book(rival, rivalPhone, manifest, seatsOn(manifest, 1), "1").json;
            QVERIFY(server.markPaid(booked["token"].get<std::string>()));
            booking = booked["bookingId"].get<long long>();
        } else {
            // The old id is kept here on purpose: while the dearer move is unpaid, the original
            // booking may not be refunded, and the list has to say so too.
            booking = paidBooking(manifest, 1);
            const json dearer = freshDeparture(6, false);
            const json moved = reschedule(booking, dearer["id"].get<long long>(),
                                          seatsOn(dearer["id"].get<long long>(), 1));
            QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
            QCOMPARE(listed(booking, "canRefund").get<int>(), 0);
        }
        QVERIFY(booking > 0);
        const json quote = refundQuote(booking);
        QCOMPARE(text(quote["errorCode"]), QString("1"));
        QVERIFY(!quote.contains("refundAmount"));
        // Taken after the quote and right before the refund, so any trace of the refused refund
        // would show as a difference.
        const std::string before = server.snapshot();
        const json refused = refund(booking, true);
        QCOMPARE(text(refused["errorCode"]), QString("1"));
        QCOMPARE(refused["errorMessage"], quote["errorMessage"]);
        QCOMPARE(server.snapshot(), before);
    }

    // What is due is the rise in fare, never less than zero, plus the fee per seat when the old
    // departure is within a day. A cheaper move early costs nothing; the same move late costs
    // 25,000.
    void rescheduleQuoteIsWhatTheMoveCharges_data()
    {
        QTest::addColumn<int>("fromRoute");
        QTest::addColumn<int>("toRoute");
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("weekend");
        QTest::addColumn<int>("seats");
        // Route 3 is a 12-seat minibus, route 6 the dearer 8-seat one.
        QTest::newRow("dearer, early") << 3 << 6 << false << false << 1;
        QTest::newRow("cheaper, early") << 6 << 3 << false << false << 1;
        QTest::newRow("same fare, early") << 3 << 3 << false << false << 1;
        QTest::newRow("dearer, within a day") << 3 << 6 << true << false << 1;
        QTest::newRow("cheaper, within a day") << 6 << 3 << true << false << 1;
        QTest::newRow("same fare, within a day") << 3 << 3 << true << false << 1;
        QTest::newRow("to a weekend fare") << 3 << 3 << false << true << 1;
        // Two seats double both the fare difference and the fee, which shows that neither is
        // charged once per booking.
        QTest::newRow("two seats, within a day") << 3 << 6 << true << false << 2;
    }
    void rescheduleQuoteIsWhatTheMoveCharges()
    {
        QFETCH(int, fromRoute);
        QFETCH(int, toRoute);
        QFETCH(bool, late);
        QFETCH(bool, weekend);
        QFETCH(int, seats);
        // Only the departure being left decides the fee. The new one is at least three days away
        // in all rows.
        const json from = late ? departureWithinADay(fromRoute) : freshDeparture(fromRoute, false);
        QVERIFY(from.is_object());
        // The same fare is the same fare, whatever day the late departure falls on.
        const bool sameFare = fromRoute == toRoute && !weekend;
        // A price of 0 asks for no particular fare and leaves the choice to the weekend flag.
        const json to =
            freshDeparture(toRoute, weekend, sameFare ? from["price"].get<long long>() : 0);
        QVERIFY(to.is_object());
        const long long oldFare = from["price"].get<long long>() * seats;
        const long long newFare = to["price"].get<long long>() * seats;
        // A weekend departure of the same route costs 15,000 more per seat, so this row has a
        // known difference to charge.
        if (weekend)
            QCOMPARE(newFare, oldFare + 15000LL * seats);
        const long long fee = late ? kFeePerSeat * seats : 0;
        const long long due = std::max(0LL, newFare - oldFare) + fee;
        const long long booking = paidBooking(from["id"].get<long long>(), seats);
        QVERIFY(booking > 0);
        const long long target = to["id"].get<long long>();

        const json quote = rescheduleQuote(booking, target);
        QCOMPARE(text(quote["errorCode"]), QString("0"));
        QCOMPARE(quote["amountPaid"].get<long long>(), oldFare);
        QCOMPARE(quote["newFare"].get<long long>(), newFare);
        QCOMPARE(quote["rescheduleFee"].get<long long>(), fee);
        QCOMPARE(quote["amountDue"].get<long long>(), due);
        // The field is present just when the new fare is lower, and its absence is checked as
        // well.
        QCOMPARE(quote.contains("newFareLower"), newFare < oldFare);
        if (newFare < oldFare)
            QCOMPARE(quote["amountBack"].get<long long>(), 0LL); // nothing comes back

        const json moved = reschedule(booking, target, seatsOn(target, seats));
        QCOMPARE(text(moved["errorCode"]), QString("0"));
        const long long newId = moved["booking"]["bookingId"].get<long long>();
        // With nothing to pay the move is finished at once: the answer has a null payment, and
        // there is no payment step left to test.
        if (due == 0) {
            QVERIFY2(moved["payment"].is_null(), moved.dump().c_str());
            return;
        }
        QCOMPARE(moved["payment"]["insufficientPayment"].get<long long>(), due);
        QCOMPARE(moved["payment"].contains("rescheduleFee"), fee > 0);
        if (fee > 0)
            QCOMPARE(moved["payment"]["rescheduleFee"].get<long long>(), fee);
        // Asked again with the id of the waiting move, the quote is the same.
        QCOMPARE(rescheduleQuote(newId, target), quote);
        const json paying = post("/mobile/manifest/reschedule/payment",
                                 {{"bookingId", std::to_string(newId)}, {"paymentMethod", "1"}});
        QCOMPARE(paying["payment"]["amount"].get<long long>(), due);
        QVERIFY(server.markPaid(paying["payment"]["token"].get<std::string>()));
        // The old payment is carried over in full. Moving late from 200,000 to 150,000 leaves
        // 225,000 paid: the old fare plus the 25,000 fee, with the 50,000 difference not returned.
        QCOMPARE(number("SELECT amount_paid FROM booking WHERE id = ?", newId), oldFare + due);
    }

    void refusedRescheduleQuotes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("unpaid") << "unpaid";
        QTest::newRow("the same departure") << "same";
        QTest::newRow("under 2 hours before departure") << "soon";
        QTest::newRow("onto a closed departure") << "closed";
    }
    void refusedRescheduleQuotes()
    {
        QFETCH(QString, kind);
        // Two calls give two different departures because the first is already marked as used, so
        // the target differs from the origin unless the row makes them equal.
        const long long manifest = freshDeparture(3, false)["id"].get<long long>();
        long long target = freshDeparture(3, false)["id"].get<long long>();
        long long booking = 0;
        if (kind == "unpaid") {
            booking = server.book(token, phone, manifest, seatsOn(manifest, 1), "0")
                          .json["bookingId"]
                          .get<long long>();
        } else {
            booking = paidBooking(manifest, 1);
        }
        if (kind == "same")
            target = manifest;
        if (kind == "soon")
            server.execSql("UPDATE manifest SET depart_at = ? WHERE id = ?",
                           {server.serverNow() + 3600, manifest});
        // Closed after it was picked, since the search looks among departures that are still on
        // offer.
        if (kind == "closed")
            server.execSql("UPDATE manifest SET open = 0 WHERE id = ?", {target});
        QVERIFY(booking > 0);
        const json quote = rescheduleQuote(booking, target);
        QCOMPARE(text(quote["errorCode"]), QString("1"));
        QVERIFY(!quote.contains("amountDue"));
        // The seat is a new one even when the target is the departure already booked, so a taken
        // seat cannot be the cause of the refusal.
        const json moved = reschedule(booking, target, seatsOn(target, 1));
        QCOMPARE(text(moved["errorCode"]), QString("1"));
        QCOMPARE(moved["errorMessage"], quote["errorMessage"]);
    }

private:
    // One server for the whole run, which is why departures and seats have to be shared out
    // between rows.
    ServerProcess server;
};

QTEST_GUILESS_MAIN(QuotesTest)
#include "tst_quotes.moc"
