// Reschedule: a request sent again after its reply was lost, by the id the app still
// holds, gets the first answer; the seats follow the move; another trip replaces a move
// still waiting for its payment; the fee is per seat; the pay-now methods are offered for
// the booking being moved.
#include "ServerProcess.h"

#include <QTest>

using nlohmann::json;

class RescheduleTest : public QObject
{
    Q_OBJECT

    const std::string phone = "081266660001";
    const std::string rivalPhone = "081266660002";
    std::string token;
    std::string rival;

    json reschedule(long long booking, long long manifest, const std::string& seats)
    {
        return server
            .post("/mobile/manifest/reschedule",
                  {{"bookingId", std::to_string(booking)},
                   {"manifestId", std::to_string(manifest)},
                   {"shelterDepartureId", server.shelterOf(manifest)},
                   {"seat", seats}},
                  "{}", token)
            .json;
    }
    long long paidBooking(long long manifest, const std::string& seats)
    {
        const json booked = server.book(token, phone, manifest, seats, "1").json;
        return server.markPaid(booked.value("token", "none")) ? booked["bookingId"].get<long long>()
                                                              : 0;
    }
    // Whether another customer can still book the seat (and then does).
    bool rivalGets(long long manifest, const std::string& seat)
    {
        return server.book(rival, rivalPhone, manifest, seat, "0").json.contains("bookingId");
    }
    json payMove(long long newBooking)
    {
        return server
            .post("/mobile/manifest/reschedule/payment",
                  {{"bookingId", std::to_string(newBooking)}, {"paymentMethod", "1"}}, "{}", token)
            .json;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.newCustomer(phone);
        rival = server.newCustomer(rivalPhone);
        QVERIFY(!token.empty() && !rival.empty());
    }

    void lostReplyRepeatedWithTheOldId_data()
    {
        QTest::addColumn<int>("toRoute");
        QTest::addColumn<bool>("toPay");
        // Route 2 is dearer than route 6; both leave from Dipati Ukur.
        QTest::newRow("nothing to pay") << 6 << false;
        QTest::newRow("a difference to pay") << 2 << true;
    }
    void lostReplyRepeatedWithTheOldId()
    {
        QFETCH(int, toRoute);
        QFETCH(bool, toPay);
        const long long from = server.departure(token, 6, 9);
        const long long to = server.departure(token, toRoute, 9, 1);
        const long long booking = paidBooking(from, toPay ? "1" : "2");
        QVERIFY(booking > 0);
        const json first = reschedule(booking, to, toPay ? "3" : "4");
        QVERIFY2(text(first["errorCode"]) == "0", first.dump().c_str());
        QCOMPARE(first["payment"].is_object(), toPay);
        const size_t listed = server.bookings(token, phone)["bookingId"].size();
        const json again = reschedule(booking, to, toPay ? "3" : "4");
        QCOMPARE(again.dump(), first.dump());
        QCOMPARE(server.bookings(token, phone)["bookingId"].size(), listed);
    }

    void seatsFollowTheMove_data()
    {
        QTest::addColumn<int>("toRoute");
        QTest::addColumn<int>("day");
        QTest::addColumn<bool>("toPay");
        QTest::newRow("a difference to pay") << 2 << 10 << true;
        QTest::newRow("nothing to pay") << 6 << 11 << false;
    }
    void seatsFollowTheMove()
    {
        QFETCH(int, toRoute);
        QFETCH(int, day);
        QFETCH(bool, toPay);
        const long long from = server.departure(token, 6, day);
        const long long to = server.departure(token, toRoute, day, 1);
        const long long booking = paidBooking(from, "5");
        const json moved = reschedule(booking, to, "6");
        QCOMPARE(moved["payment"].is_object(), toPay);
        if (toPay) {
            // While the difference is unpaid both seats are the customer's.
            QVERIFY(!rivalGets(to, "6"));
            QVERIFY(!rivalGets(from, "5"));
            const json payment = payMove(moved["booking"]["bookingId"].get<long long>());
            QVERIFY(server.markPaid(payment["payment"]["token"].get<std::string>()));
        }
        // Once the move is complete, the old seat is free and the new one stays held.
        QCOMPARE(server.statusOf(token, phone, moved["booking"]["bookingId"].get<long long>()), 2);
        QVERIFY(rivalGets(from, "5"));
        QVERIFY(!rivalGets(to, "6"));
    }

    void anotherTripReplacesThePendingMove()
    {
        const long long from = server.departure(token, 6, 12);
        const long long first = server.departure(token, 2, 12);
        const long long second = server.departure(token, 2, 12, 1);
        const long long booking = paidBooking(from, "3");
        const json pending = reschedule(booking, first, "9");
        QVERIFY2(pending["payment"].is_object(), pending.dump().c_str());
        // The reply was lost; the app asks with the id it holds, for another trip.
        const json replaced = reschedule(booking, second, "10");
        QVERIFY2(text(replaced["errorCode"]) == "0", replaced.dump().c_str());
        const long long firstMove = pending["booking"]["bookingId"].get<long long>();
        QVERIFY(replaced["booking"]["bookingId"].get<long long>() != firstMove);
        // The replaced move is not listed, as if cancelled by the customer; the booking stands.
        QCOMPARE(server.statusOf(token, phone, firstMove), 0);
        QCOMPARE(server.statusOf(token, phone, booking), 2);
        QVERIFY(rivalGets(first, "9"));
        QVERIFY(!rivalGets(from, "3"));
    }

    void payNowMethodsForTheBookingBeingMoved()
    {
        const long long booking = paidBooking(server.departure(token, 6, 13), "4");
        const json moved = reschedule(booking, server.departure(token, 2, 13), "11");
        QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
        const auto methods = server.post(
            "/mobile/reschedule/payment/method", {{"bookingId", std::to_string(booking)}},
            json{{"bookingId", std::to_string(booking)}}.dump(), token);
        QVERIFY2(methods.json.is_array() && !methods.json.empty(), methods.body.c_str());
        for (const auto& method : methods.json)
            for (const char* key : {"id", "paymentMethod", "description", "image"})
                QVERIFY2(method.contains(key), key);
    }

    // Less than a day before the old departure the fee is 25,000 a seat.
    void feeIsPerSeat()
    {
        ServerProcess own;
        QVERIFY(own.started());
        std::string t = own.newCustomer(phone);
        const long long from = own.departure(t, 2, 3);
        const long long to = own.departure(t, 2, 4);
        const json booked = own.book(t, phone, from, "1,2", "1").json;
        QVERIFY(own.markPaid(booked["token"].get<std::string>()));
        own.advanceClock(own.departAt(from) - own.serverNow() - 20 * 3600);
        t = own.tokenFor(phone);
        const json moved = own.post("/mobile/manifest/reschedule",
                                    {{"bookingId", text(booked["bookingId"]).toStdString()},
                                     {"manifestId", std::to_string(to)},
                                     {"shelterDepartureId", "DU"},
                                     {"seat", "3,4"}},
                                    "{}", t)
                               .json;
        QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
        QCOMPARE(moved["payment"]["rescheduleFee"].get<long long>(), 50000LL);
        QVERIFY(moved["payment"]["insufficientPayment"].get<long long>() >= 50000LL);
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(RescheduleTest)
#include "tst_reschedule.moc"
