// Seats under contention, freed seats, payment deadlines and the reschedule rules.
#include "ServerProcess.h"

#include <QTest>

#include <atomic>
#include <thread>

using nlohmann::json;

// Books, cancels, pays for and reschedules seats on two server processes and checks who holds a
// seat at each stage. Tests that step the clock use the server with the short payment time; the
// others use the default one. Bookings remain after a test, so the tests keep apart by route, day
// and seat number, and a new test needs a combination that is still free. The statuses checked are
// 1 while payment is open, 2 once paid, 3 after the deadline and 4 for a booking that was moved
// away from; statusOf gives 0 for one that is not listed.
class SeatsTest : public QObject
{
    Q_OBJECT

    const std::string demo = ServerProcess::kDemoPhone;
    const std::string other = "081260000001";
    std::string demoToken;
    std::string otherToken;
    // Deadline tests run on a server of their own with a short payment time, so stepping
    // its clock leaves the other tests' departures where they were.
    static constexpr long long kPaymentTtl = 600;
    // Each process has its own sessions, so the same two phones need a second pair of tokens here.
    std::string lateDemoToken;
    std::string lateOtherToken;

    // Books without paying now and leaves the result to the caller: bookingId in the reply means
    // the seat was won, errorMessage that it was refused. It is static and keeps its client local,
    // so two threads can run it without sharing anything but the server object.
    static ServerProcess::Reply bookFrom(ServerProcess& on, const std::string& token,
                                         const std::string& phone, long long manifest,
                                         const std::string& seats)
    {
        // A client of its own, so that racing requests really run side by side.
        httplib::Client client("127.0.0.1", on.port());
        const auto query = "/mobile/manifest/book?phone=" + phone +
                           "&manifestId=" + std::to_string(manifest) +
                           "&shelterDepartureId=" + on.shelterOf(manifest) + "&seat=" + seats +
                           "&payNow=0&paymentMethod=0&promoCode=";
        const auto res = client.Post(query.c_str(), {{"Authorization", "Bearer " + token}}, "{}",
                                     "application/json");
        ServerProcess::Reply reply;
        // Without a response the reply keeps its initial values, and the checks on it fail in the
        // calling test.
        if (res) {
            reply.status = res->status;
            reply.body = res->body;
            // With exceptions turned off, a body that is not JSON gives a discarded value, for
            // which contains() is false. A throw here would end the whole program when it happens
            // in one of the racing threads.
            reply.json = json::parse(res->body, nullptr, false);
        }
        return reply;
    }

    static json reschedule(ServerProcess& on, const std::string& token, long long booking,
                           long long manifest, const std::string& seats)
    {
        const ServerProcess::Query q = {{"bookingId", std::to_string(booking)},
                                        {"manifestId", std::to_string(manifest)},
                                        {"shelterDepartureId", on.shelterOf(manifest)},
                                        {"seat", seats}};
        // The same fields go out both in the query and as a JSON body.
        json body;
        for (const auto& [k, v] : q)
            body[k] = v;
        return on.post("/mobile/manifest/reschedule", q, body.dump(), token).json;
    }

    // The payment token in the path identifies the payment, so no bearer is sent. Success is a
    // redirect, 303, not 200.
    static int pay(ServerProcess& on, const std::string& token)
    {
        return on
            .post("/receipt/payment/" + token + "/pay", {}, "", "",
                  "application/x-www-form-urlencoded")
            .status;
    }

    // Books for the demo phone whatever token is passed, so the token must belong to that customer
    // on the given server. It returns 0 when the booking is refused or the payment is not answered
    // with 303; callers check for that before going on.
    long long paidBooking(ServerProcess& on, const std::string& token, long long manifest,
                          const std::string& seats)
    {
        const auto booked = on.book(token, demo, manifest, seats, "1");
        if (!booked.json.contains("token")) {
            qWarning("booking refused: %s", booked.body.c_str());
            return 0;
        }
        if (pay(on, booked.json["token"].get<std::string>()) != 303)
            return 0;
        return booked.json["bookingId"].get<long long>();
    }

    // An open departure of the route that leaves in more than the change cut-off but in
    // less than a day, whatever the time of day the test runs.
    json departureWithinADay(int route)
    {
        const long long now = server.serverNow();
        for (int day = 0; day <= 2; ++day)
            for (const auto& trip : server.departures(demoToken, route, day)) {
                const long long left = server.departAt(trip["id"].get<long long>()) - now;
                // The window runs from 7,800 to 85,800 seconds, 2 h 10 min to 23 h 50 min. The ten
                // minutes at either end keep the trip inside the limits while the test books, pays
                // and reschedules.
                if (left > 2 * 3600 + 600 && left < 24 * 3600 - 600)
                    return trip;
            }
        // A null value says that no trip fits; the caller's is_object() check turns it into a
        // failure.
        return json();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        QVERIFY(late.started());
        demoToken = server.tokenFor(demo);
        otherToken = server.newCustomer(other);
        lateDemoToken = late.tokenFor(demo);
        lateOtherToken = late.newCustomer(other);
        QVERIFY(!demoToken.empty() && !otherToken.empty());
        QVERIFY(!lateDemoToken.empty() && !lateOtherToken.empty());
    }

    void twoClientsOneSeat()
    {
        const long long manifest = server.departure(demoToken, 3, 6);
        // The twelve rounds use up seats 1 to 12 of this one departure, so no other test may book
        // on it.
        QVERIFY(manifest > 0);
        // Several rounds, each two new customers racing for one seat.
        for (int round = 1; round <= 12; ++round) {
            // Round 1 gives 081270001001 and 081270002001. The two ranges stay 1000 apart, so no
            // customer takes part twice.
            const std::string phoneA = "08127000" + std::to_string(1000 + round);
            const std::string phoneB = "08127000" + std::to_string(2000 + round);
            const std::string tokenA = server.newCustomer(phoneA);
            const std::string tokenB = server.newCustomer(phoneB);
            QVERIFY(!tokenA.empty() && !tokenB.empty());
            const std::string seat = std::to_string(round);
            std::atomic<int> ready{0};
            ServerProcess::Reply a, b;
            const auto race = [&](ServerProcess::Reply& out, const std::string& token,
                                  const std::string& phone) {
                ++ready;
                // Both threads spin here until the second has arrived. Without this, the first
                // could have its answer before the second had even started, and there would be no
                // race.
                while (ready < 2) {
                }
                out = bookFrom(server, token, phone, manifest, seat);
            };
            std::thread ta(race, std::ref(a), tokenA, phoneA);
            std::thread tb(race, std::ref(b), tokenB, phoneB);
            // Both joins must come before a and b are read, since each thread writes its reply
            // into one of them.
            ta.join();
            tb.join();
            QCOMPARE(a.status, 200);
            QCOMPARE(b.status, 200);
            // The two booleans add up to 0, 1 or 2. Two would mean the seat was sold twice, none
            // that the customers shut each other out.
            const int won = a.json.contains("bookingId") + b.json.contains("bookingId");
            QCOMPARE(won, 1);
            const auto& loser = a.json.contains("bookingId") ? b : a;
            QVERIFY(loser.json["errorMessage"].is_string());
        }
        // Each seat is held once, and the full departure is closed.
        QVERIFY(server.departure(demoToken, 3, 6) != manifest);
        const auto seats = server.post("/mobile/manifest/picker",
                                       {{"shelterCityId", "1"},
                                        {"shelterDepartureId", "BL"},
                                        {"routeId", "3"},
                                        {"vehicleClassId", "2"},
                                        {"date", ServerProcess::wibDate(6)},
                                        {"manifestId", std::to_string(manifest)}},
                                       "{}", demoToken);
        // One winner in each of twelve rounds makes twelve taken seats.
        QVERIFY2(seats.json["bookingSeats"].size() == 12, seats.body.c_str());
    }

    void cancelledSeatCanBeBookedAgain()
    {
        const long long manifest = server.departure(demoToken, 3, 7);
        const auto first = bookFrom(server, demoToken, demo, manifest, "4");
        QVERIFY2(first.json.contains("bookingId"), first.body.c_str());
        // Shows that the seat really was held; without it, the last booking would prove nothing
        // about the cancellation.
        QVERIFY(bookFrom(server, otherToken, other, manifest, "4").json.contains("errorMessage"));
        const auto cancelled =
            server.post("/mobile/manifest/cancel",
                        {{"bookingId", std::to_string(first.json["bookingId"].get<long long>())}},
                        "{}", demoToken);
        QVERIFY2(!cancelled.json.contains("errorMessage"), cancelled.body.c_str());
        QVERIFY(bookFrom(server, otherToken, other, manifest, "4").json.contains("bookingId"));
    }

    void unpaidBookingFreesItsSeatAtTheDeadline()
    {
        const long long manifest = late.departure(lateDemoToken, 3, 8);
        const auto first = bookFrom(late, lateDemoToken, demo, manifest, "5");
        QVERIFY2(first.json.contains("bookingId"), first.body.c_str());
        const long long id = first.json["bookingId"].get<long long>();
        // At 590 of the 600 seconds the seat is still held and the booking open. The next step
        // brings the total to 610, just past the deadline.
        late.advanceClock(kPaymentTtl - 10);
        QVERIFY(bookFrom(late, lateOtherToken, other, manifest, "5").json.contains("errorMessage"));
        QCOMPARE(late.statusOf(lateDemoToken, demo, id), 1);
        late.advanceClock(20);
        // The rival books before the status is asked for, so the seat has to come free without a
        // status request first.
        QVERIFY(bookFrom(late, lateOtherToken, other, manifest, "5").json.contains("bookingId"));
        QCOMPARE(late.statusOf(lateDemoToken, demo, id), 3);
    }

    void paymentAfterTheDeadlineIsRefused()
    {
        const long long manifest = late.departure(lateDemoToken, 3, 8);
        const auto booked = late.book(lateDemoToken, demo, manifest, "6", "1");
        QVERIFY2(booked.json["token"].is_string(), booked.body.c_str());
        late.advanceClock(kPaymentTtl + 10);
        // Sent directly instead of through pay(), because the message in the body is checked along
        // with the status.
        const auto paid =
            late.post("/receipt/payment/" + booked.json["token"].get<std::string>() + "/pay", {},
                      "", "", "application/x-www-form-urlencoded");
        QCOMPARE(paid.status, 409);
        QVERIFY(paid.json["message"].is_string());
        QCOMPARE(late.statusOf(lateDemoToken, demo, booked.json["bookingId"].get<long long>()), 3);
    }

    // Each row gives the fee expected for one seat. Early moves cost nothing extra, while a move
    // within a day of departure costs 25,000 even when the new trip is cheaper.
    void rescheduleRules_data()
    {
        QTest::addColumn<int>("fromRoute");
        QTest::addColumn<int>("toRoute");
        QTest::addColumn<bool>("withinADay");
        QTest::addColumn<long long>("expectedFee");
        // Dipati Ukur serves a 40-seat (route 2) and an 8-seat (route 6) route; prices differ.
        QTest::newRow("to a cheaper trip, early") << 2 << 6 << false << 0LL;
        QTest::newRow("to a dearer trip, early") << 6 << 2 << false << 0LL;
        QTest::newRow("to a dearer trip, late") << 6 << 2 << true << 25000LL;
        QTest::newRow("to a cheaper trip, late") << 2 << 6 << true << 25000LL;
    }
    void rescheduleRules()
    {
        QFETCH(int, fromRoute);
        QFETCH(int, toRoute);
        QFETCH(bool, withinADay);
        QFETCH(long long, expectedFee);
        // The early rows leave from day 9 and go to day 10, the late ones go to day 3. With the
        // routes swapped between rows, no row meets the trips of another, so seats 7 and 8 are
        // free every time.
        const json from = withinADay ? departureWithinADay(fromRoute)
                                     : server.departures(demoToken, fromRoute, 9).back();
        QVERIFY(from.is_object());
        const auto toTrips = server.departures(demoToken, toRoute, withinADay ? 3 : 10);
        QVERIFY(!toTrips.empty());
        const auto& to = toTrips.back();
        const long long booking = paidBooking(server, demoToken, from["id"].get<long long>(), "7");
        QVERIFY(booking > 0);
        const long long oldPrice = from["price"].get<long long>();
        const long long newPrice = to["price"].get<long long>();
        const json reply = reschedule(server, demoToken, booking, to["id"].get<long long>(), "8");
        QCOMPARE(text(reply["errorCode"]), QString("0"));
        const long long newId = reply["booking"]["bookingId"].get<long long>();
        // A cheaper trip counts as no shortfall rather than as credit against the fee. If the new
        // trip costs 20,000 less and the fee is 25,000, the customer still owes 25,000, not 5,000.
        const long long shortfall = std::max(0LL, newPrice - oldPrice);
        // With nothing to pay, the move is complete in the same request: the old booking is
        // already 4 and the new one 2.
        if (shortfall + expectedFee == 0) {
            QVERIFY(reply["payment"].is_null());
            QCOMPARE(server.statusOf(demoToken, demo, booking), 4);
            QCOMPARE(server.statusOf(demoToken, demo, newId), 2);
            return;
        }
        // The old booking stands until the difference is paid.
        QCOMPARE(server.statusOf(demoToken, demo, booking), 2);
        // The amount due already includes the fee; rescheduleFee only shows its share.
        QCOMPARE(reply["payment"]["insufficientPayment"].get<long long>(), shortfall + expectedFee);
        // Without a fee the field is left out, not sent as 0.
        QCOMPARE(reply["payment"].contains("rescheduleFee"), expectedFee > 0);
        if (expectedFee > 0)
            QCOMPARE(reply["payment"]["rescheduleFee"].get<long long>(), expectedFee);
        QCOMPARE(server.statusOf(demoToken, demo, newId), 1);
        // Paying the difference completes the move.
        const auto payment = server.post(
            "/mobile/manifest/reschedule/payment",
            {{"bookingId", std::to_string(newId)}, {"paymentMethod", "2"}}, "{}", demoToken);
        QCOMPARE(text(payment.json["errorCode"]), QString("0"));
        QCOMPARE(text(payment.json["payment"]["companyCode"]), QString("10081"));
        // This payment switches both bookings at once: the new one goes from 1 to 2 and the old
        // one from 2 to 4.
        QCOMPARE(pay(server, payment.json["payment"]["token"].get<std::string>()), 303);
        QCOMPARE(server.statusOf(demoToken, demo, newId), 2);
        QCOMPARE(server.statusOf(demoToken, demo, booking), 4);
    }

    void unpaidRescheduleGivesTheOldBookingBack()
    {
        const auto fromTrip = late.departures(lateDemoToken, 6, 10).front();
        const auto toTrip = late.departures(lateDemoToken, 2, 10).front();
        const long long fromId = fromTrip["id"].get<long long>();
        const long long toId = toTrip["id"].get<long long>();
        // Paid first, so the clock step further down lets only the move lapse and not this
        // booking.
        const long long booking = paidBooking(late, lateDemoToken, fromId, "3");
        QVERIFY(booking > 0);
        const json moved = reschedule(late, lateDemoToken, booking, toId, "9");
        QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
        const long long newId = moved["booking"]["bookingId"].get<long long>();
        // Asking again for the same trip answers the same, without a second booking.
        const size_t listed = late.bookings(lateDemoToken, demo)["bookingId"].size();
        // Asks with the id of the pending move, not with that of the original booking.
        const json again = reschedule(late, lateDemoToken, newId, toId, "9");
        QCOMPARE(again["booking"]["bookingId"].get<long long>(), newId);
        QVERIFY(again["payment"] == moved["payment"]);
        QCOMPARE(late.bookings(lateDemoToken, demo)["bookingId"].size(), listed);
        // Both seats stay held while the payment is open.
        QVERIFY(bookFrom(late, lateOtherToken, other, fromId, "3").json.contains("errorMessage"));
        // Refused attempts leave the seats as they were, so they can serve as probes before the
        // deadline and again after it.
        QVERIFY(bookFrom(late, lateOtherToken, other, toId, "9").json.contains("errorMessage"));
        QCOMPARE(late.statusOf(lateDemoToken, demo, booking), 2);
        late.advanceClock(kPaymentTtl + 10);
        // The lapsed move is no cancelled booking of the customer's: it is not listed.
        QCOMPARE(late.statusOf(lateDemoToken, demo, newId), 0);
        QCOMPARE(late.statusOf(lateDemoToken, demo, booking), 2);
        // The new seat is free again; the old one is still the customer's.
        QVERIFY(bookFrom(late, lateOtherToken, other, toId, "9").json.contains("bookingId"));
        QVERIFY(bookFrom(late, lateOtherToken, other, fromId, "3").json.contains("errorMessage"));
    }

    // The rows share the same two departures, so each needs its own held seat; a repeated one
    // would make paidBooking return 0. Seat 5 is still free when the same-departure row asks for
    // it, because the last row books it later. Seat 9 is one more than the eight seats of route 6.
    void rescheduleRefusals_data()
    {
        QTest::addColumn<QString>("seats");
        QTest::addColumn<bool>("sameTrip");
        QTest::addColumn<QString>("held");
        QTest::newRow("wrong seat count") << "1,2" << false << "2";
        QTest::newRow("same departure") << "5" << true << "3";
        QTest::newRow("taken seat") << "TAKEN" << false << "4";
        QTest::newRow("seat past the vehicle") << "9" << false << "5";
    }
    void rescheduleRefusals()
    {
        QFETCH(QString, seats);
        QFETCH(bool, sameTrip);
        QFETCH(QString, held);
        const long long fromTrip = server.departure(demoToken, 6, 11);
        const long long toTrip = server.departure(demoToken, 6, 11, 1);
        const long long booking = paidBooking(server, demoToken, fromTrip, held.toStdString());
        QVERIFY(booking > 0);
        std::string seat = seats.toStdString();
        // TAKEN is a marker, not a seat: the other customer books seat 6 on the target trip first,
        // and the move then asks for it.
        if (seat == "TAKEN") {
            const auto taken = bookFrom(server, otherToken, other, toTrip, "6");
            QVERIFY2(taken.json.contains("bookingId"), taken.body.c_str());
            seat = "6";
        }
        // Taken once the bookings of the setup are in place, so the comparison covers the refused
        // request alone.
        const std::string before = server.snapshot();
        const json reply =
            reschedule(server, demoToken, booking, sameTrip ? fromTrip : toTrip, seat);
        QCOMPARE(text(reply["errorCode"]), QString("1"));
        QVERIFY(reply["errorMessage"].is_string());
        QCOMPARE(server.snapshot(), before);
        QCOMPARE(server.statusOf(demoToken, demo, booking), 2);
    }

private:
    ServerProcess server;
    // Built from the same constant as the clock steps, so the deadline and the tests cannot drift
    // apart.
    ServerProcess late{{"--payment-ttl", QString::number(kPaymentTtl)}};
};

QTEST_GUILESS_MAIN(SeatsTest)
#include "tst_seats.moc"
