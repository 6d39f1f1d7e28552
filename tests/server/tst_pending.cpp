// Paying what is pending: a pending booking in the list says what is due, by when and into
// which virtual account; it can be paid later from My bookings, only by its owner and only
// while it is pending; a booking being moved stays listed as paid until the move is paid.
#include "ServerProcess.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTest>

using nlohmann::json;

// Each test makes its bookings through bookPending, changes them by payment, cancellation or the
// clock, and reads the result back through row. The server and both customers are shared, and
// freeSeat keeps the bookings apart. The last test moves the server's clock forward, so a test
// added after it would start at a later time.
class PendingTest : public QObject
{
    Q_OBJECT

    const std::string phone = "081277200001";
    const std::string rivalPhone = "081277200002";
    std::string token;
    std::string rival;
    // Counts the seats handed out over all tests and data rows; freeSeat turns it into a departure
    // and a seat.
    int nextSeat = 0;

    // A fresh seat on the 12-seat route from Blok M.
    std::pair<long long, std::string> freeSeat()
    {
        // Twelve seats are used up before the next departure is taken: n = 0 gives 4 and seat 1, n
        // = 11 gives 4 and seat 12, n = 12 gives 5 and seat 1.
        const int n = nextSeat++;
        return {server.departure(token, 3, 4 + n / 12), std::to_string(n % 12 + 1)};
    }
    // With the default method "0" no payment is opened, so the reply has no token; "1" and "2"
    // open one at once.
    json bookPending(const std::string& method = "0", const std::string& promo = "")
    {
        const auto [manifest, seat] = freeSeat();
        return server.book(token, phone, manifest, seat, method, promo).json;
    }
    // The booking and method go both into the query and into the JSON body. An empty "as" means
    // the usual customer; the rival's token is passed to pay as somebody else.
    json payBooking(long long booking, const std::string& method, const std::string& as = "")
    {
        const ServerProcess::Query q = {{"bookingId", std::to_string(booking)},
                                        {"paymentMethod", method}};
        return server
            .post("/mobile/payment/booking", q,
                  json{{"bookingId", std::to_string(booking)}, {"paymentMethod", method}}.dump(),
                  as.empty() ? token : as)
            .json;
    }
    // Gathers one booking from the parallel arrays of the list into a single object, so tests can
    // read its fields by name.
    json row(long long booking)
    {
        const json list = server.bookings(token, phone);
        // Starting from an object means a booking that is not listed comes back as {}, which the
        // move test relies on to see that a lapsed move has gone.
        json out = json::object();
        for (size_t i = 0; i < list["bookingId"].size(); ++i)
            if (list["bookingId"][i].get<long long>() == booking)
                for (const auto& [key, values] : list.items())
                    if (key != "payment")
                        out[key] = values[i];
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.newCustomer(phone);
        // The rival needs a valid token, so that a refusal is about whose booking it is and not
        // about signing in.
        rival = server.newCustomer(rivalPhone);
        QVERIFY(!token.empty() && !rival.empty());
    }

    // What the list says of a pending booking is what the booking reply said.
    void aPendingBookingSaysWhatIsDueAndByWhen()
    {
        // ATM transfer together with a promo code: the amount due must be the reduced total, and
        // there is a virtual account to compare.
        const json booked = bookPending("2", "HEMAT20");
        QVERIFY2(booked.contains("token"), booked.dump().c_str());
        const long long id = booked["bookingId"].get<long long>();
        const json listed = row(id);
        QCOMPARE(listed["bookingStatus"].get<int>(), 1);
        QCOMPARE(listed["amountDue"], booked["totalPayment"]);
        // The account to pay into is the company code followed by the payment token, joined
        // without a separator.
        QCOMPARE(listed["virtualAccount"].get<std::string>(),
                 "10081" + booked["token"].get<std::string>());
        QCOMPARE(listed["bookingNumber"], booked["token"]);
        QCOMPARE(booked["bookingNumber"], booked["token"]);
        QCOMPARE(listed["payBefore"], booked["payBefore"]);
        // Parsed from the text as sent, so that the offset checked next is the one written in it.
        const QDateTime deadline = QDateTime::fromString(text(listed["payBefore"]), Qt::ISODate);
        QVERIFY(deadline.isValid());
        // 7 * 3600 = 25200 seconds, that is UTC+07:00.
        QCOMPARE(deadline.offsetFromUtc(), 7 * 3600);
        // The database keeps the deadline in seconds since the epoch, so both sides are compared
        // as the same instant, whatever the offset.
        QCOMPARE(deadline.toSecsSinceEpoch(),
                 std::stoll(server.dbText("SELECT deadline FROM booking WHERE id = ?", id)));
        // The older local form of the deadline is as it was.
        QCOMPARE(text(booked["paymentDeadline"]),
                 deadline.toOffsetFromUtc(7 * 3600).toString("yyyy-MM-dd HH:mm:ss"));
        // A paid booking has none of these.
        QVERIFY(server.markPaid(booked["token"].get<std::string>()));
        const json paid = row(id);
        QVERIFY(paid["amountDue"].is_null() && paid["payBefore"].is_null() &&
                paid["virtualAccount"].is_null());
        // The booking number outlives the virtual account: it is still the token once the booking
        // is paid.
        QCOMPARE(paid["bookingNumber"], booked["token"]);
    }

    void payingAPendingBookingLater_data()
    {
        QTest::addColumn<QString>("method");
        QTest::newRow("by ATM transfer") << "2";
        QTest::newRow("on the payment page") << "1";
    }
    void payingAPendingBookingLater()
    {
        QFETCH(QString, method);
        // Booked without a payment, so neither a token nor a virtual account may exist until
        // payBooking opens one.
        const json booked = bookPending();
        const long long id = booked["bookingId"].get<long long>();
        QVERIFY(!booked.contains("token"));
        QVERIFY(row(id)["virtualAccount"].is_null());

        const json paying = payBooking(id, method.toStdString());
        // Success is told by the absence of errorMessage; the reply is shown if one is there.
        QVERIFY2(!paying.contains("errorMessage"), paying.dump().c_str());
        QCOMPARE(paying["bookingId"].get<long long>(), id);
        // Choosing a method later changes neither the price nor the deadline given when booking.
        QCOMPARE(paying["totalPayment"], booked["totalPayment"]);
        QCOMPARE(paying["payBefore"], booked["payBefore"]);
        const QString token = text(paying["token"]);
        // The two methods give different tokens: 12 digits for an ATM transfer, 48 hexadecimal
        // digits for the payment page. Only the first doubles as the booking number; for the page,
        // the number is the booking id.
        if (method == "2") {
            QCOMPARE(text(paying["companyCode"]), QString("10081"));
            QVERIFY(QRegularExpression("^[0-9]{12}$").match(token).hasMatch());
            QCOMPARE(text(row(id)["virtualAccount"]), "10081" + token);
            QCOMPARE(text(row(id)["bookingNumber"]), token);
        } else {
            QVERIFY(!paying.contains("companyCode"));
            QVERIFY(QRegularExpression("^[0-9a-f]{48}$").match(token).hasMatch());
            QCOMPARE(text(row(id)["bookingNumber"]), QString::number(id));
        }
        // Asked again, the same payment: a lost reply opens no second one.
        QCOMPARE(payBooking(id, method.toStdString()), paying);
        // The receipt page is found by the payment token, for either method, and is read before
        // markPaid because its text depends on the payment still being awaited.
        const auto page = server.get("/receipt/payment/" + token.toStdString());
        QCOMPARE(page.status, 200);
        QVERIFY(QString::fromStdString(page.body).contains("Awaiting payment"));
        QVERIFY(server.markPaid(token.toStdString()));
        QCOMPARE(row(id)["bookingStatus"].get<int>(), 2);
        // A paid booking must carry a ticket in the list as well as the changed status.
        QVERIFY(row(id)["ticket"].is_string());
    }

    // What the list says was paid is what the customer paid, after any promo; nothing before.
    void theListSaysWhatWasPaid_data()
    {
        QTest::addColumn<QString>("promo");
        QTest::newRow("full fare") << "";
        QTest::newRow("20 % off") << "HEMAT20";
        QTest::newRow("free") << "GRATIS";
    }
    void theListSaysWhatWasPaid()
    {
        QFETCH(QString, promo);
        const json booked = bookPending("0", promo.toStdString());
        const long long id = booked["bookingId"].get<long long>();
        const long long due = booked["totalPayment"].get<long long>();
        // Compares two truths, so it fails both when the free code leaves something to pay and
        // when another row costs nothing.
        QCOMPARE(due == 0, promo == "GRATIS");
        // A free booking skips the payment, so it must have reached status 2 by the booking alone.
        if (due > 0) {
            QVERIFY(row(id)["amountPaid"].is_null());
            const json paying = payBooking(id, "2");
            QVERIFY(server.markPaid(paying["token"].get<std::string>()));
        }
        const json paid = row(id);
        QCOMPARE(paid["bookingStatus"].get<int>(), 2);
        // For the free booking this expects the number 0; a null would throw here, so "paid
        // nothing" and "not paid yet" stay distinct.
        QCOMPARE(paid["amountPaid"].get<long long>(), due);
    }

    void payingWhatIsNotPending_data()
    {
        // "kind" selects what is done to the booking or to the request, and "reason" must occur in
        // the refusal, with the same letter case.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("paid") << "paid"
                              << "already paid";
        QTest::newRow("cancelled") << "cancelled"
                                   << "cancelled";
        QTest::newRow("past its deadline") << "lapsed"
                                           << "cancelled";
        QTest::newRow("another customer's") << "rival"
                                            << "not found";
        QTest::newRow("no such method") << "method"
                                        << "payment method";
    }
    void payingWhatIsNotPending()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The paid case needs method "1", since markPaid takes a token and method "0" gives none.
        json booked = bookPending(kind == "paid" ? "1" : "0");
        long long id = booked["bookingId"].get<long long>();
        std::string method = "2";
        std::string as;
        if (kind == "paid")
            QVERIFY(server.markPaid(booked["token"].get<std::string>()));
        if (kind == "cancelled")
            server.post("/mobile/manifest/cancel", {{"bookingId", std::to_string(id)}}, "{}",
                        token);
        // Sets the deadline one second before the server's own time. The server is asked for it
        // because its clock can be moved apart from the local one.
        if (kind == "lapsed")
            server.execSql("UPDATE booking SET deadline = ? WHERE id = ?",
                           {server.serverNow() - 1, id});
        if (kind == "rival")
            as = rival;
        // The booking stays pending and belongs to the asker, so the method is the one thing left
        // to refuse.
        if (kind == "method")
            method = "99";
        // Taken after the preparation, so the comparison below sees just the effect of the refused
        // payment.
        const std::string before = server.snapshot();
        const json refused = payBooking(id, method, as);
        QVERIFY2(text(refused["errorMessage"]).contains(reason), refused.dump().c_str());
        QVERIFY(!refused.contains("token"));
        if (kind != "lapsed") // the lapsed one is cancelled on the way, as everywhere
            QCOMPARE(server.snapshot(), before);
    }

    // The booking being moved stands until the move is paid, and again when it lapses.
    void theOldBookingIsListedWhileItsMoveWaits()
    {
        // The move starts from a paid booking, so that its amount can count towards the new one.
        const json booked = bookPending("1");
        const long long old = booked["bookingId"].get<long long>();
        QVERIFY(server.markPaid(booked["token"].get<std::string>()));
        // Onto the dearer 8-seat route: something is left to pay.
        const long long target = server.departure(token, 6, 9);
        const json moved = server
                               .post("/mobile/manifest/reschedule",
                                     {{"bookingId", std::to_string(old)},
                                      {"manifestId", std::to_string(target)},
                                      {"shelterDepartureId", server.shelterOf(target)},
                                      {"seat", "1"}},
                                     "{}", token)
                               .json;
        // An object here means there is a difference to pay; without it the move would not be
        // waiting and the checks below would have nothing to test.
        QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
        const long long move = moved["booking"]["bookingId"].get<long long>();

        const json standing = row(old);
        QCOMPARE(standing["bookingStatus"].get<int>(), 2);
        QCOMPARE(standing["canReschedule"].get<int>(), 1);
        QCOMPARE(standing["canRefund"].get<int>(), 0); // not while the move may still be paid
        QVERIFY(standing["ticket"].is_string());
        QVERIFY(standing["replacesBookingId"].is_null());
        // Kept for the last check, where the new booking must show this amount plus the
        // difference: 100000 paid and 30000 still due would give 130000.
        const long long paidBefore = standing["amountPaid"].get<long long>();
        QCOMPARE(paidBefore, booked["totalPayment"].get<long long>());
        const json waiting = row(move);
        QVERIFY(waiting["amountPaid"].is_null());
        QCOMPARE(waiting["bookingStatus"].get<int>(), 1);
        // The link goes from the new booking to the old one; the old one has no such link of its
        // own.
        QCOMPARE(waiting["replacesBookingId"].get<long long>(), old);
        // Just the difference is due on the move, not its whole fare.
        QCOMPARE(waiting["amountDue"], moved["payment"]["insufficientPayment"]);

        // Lapsed unpaid: the move goes from the list, the old booking is still paid.
        server.advanceClock(3600 + 60);
        // The clock is now 61 minutes on, past the time the move could be paid. The old booking
        // can be refunded again because no move is waiting any more.
        QVERIFY(row(move).empty());
        QCOMPARE(row(old)["bookingStatus"].get<int>(), 2);
        QCOMPARE(row(old)["canRefund"].get<int>(), 1);

        // Moved again and paid: now the old booking has gone, replaced by the new one.
        const json again = server
                               .post("/mobile/manifest/reschedule",
                                     {{"bookingId", std::to_string(old)},
                                      {"manifestId", std::to_string(target)},
                                      {"shelterDepartureId", server.shelterOf(target)},
                                      {"seat", "2"}},
                                     "{}", token)
                               .json;
        // The lapsed move is not revived: the second attempt gets a booking of its own, on another
        // seat, and the checks below use its id.
        const long long second = again["booking"]["bookingId"].get<long long>();
        const json paying =
            server
                .post("/mobile/manifest/reschedule/payment",
                      {{"bookingId", std::to_string(second)}, {"paymentMethod", "1"}}, "{}", token)
                .json;
        // Choosing how to pay is not paying: the old booking still stands until markPaid on the
        // next line.
        QCOMPARE(row(old)["bookingStatus"].get<int>(), 2);
        QVERIFY(server.markPaid(paying["payment"]["token"].get<std::string>()));
        // Status 4 marks a booking replaced by a move, distinct from the 3 that a refunded booking
        // gets.
        QCOMPARE(server.statusOf(token, phone, old), 4);
        QCOMPARE(row(second)["bookingStatus"].get<int>(), 2);
        QCOMPARE(row(second)["replacesBookingId"].get<long long>(), old);
        // What was paid for the old booking and for the move, the move's fee included.
        QCOMPARE(row(second)["amountPaid"].get<long long>(),
                 paidBefore + again["payment"]["insufficientPayment"].get<long long>());
    }

private:
    ServerProcess server;
};

// No GUI is needed, so a core application is enough to run the tests.
QTEST_GUILESS_MAIN(PendingTest)
#include "tst_pending.moc"
