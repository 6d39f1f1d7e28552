// My bookings and refunds: a booking is refunded once, only when it is paid and refundable
// and only by its own customer, each refusal saying why; the refund is kept and the list
// shows the booking as cancelled; the list carries the virtual accounts.
#include "ServerProcess.h"

#include <QTest>

#include <thread>

using nlohmann::json;

namespace {

// The six fields of a refund request, with just the booking varying between callers. The account
// number has dashes here; refundIsKeptAndListedAsCancelled expects it stored as 1234567890.
ServerProcess::Query refundQuery(long long booking)
{
    return {{"bookingId", std::to_string(booking)},
            {"refundMethodId", "1"},
            {"bankId", "2"},
            {"reasonId", "1"},
            {"accountName", "Budi Santoso"},
            {"accountNumber", "1234-5678-90"}};
}

// The entry of one booking in the parallel lists of the booking list.
json entryOf(const json& list, long long bookingId)
{
    // Index i stands for the same booking in each array, so the place found in bookingId picks the
    // other values. The arrays must keep one order and be as long as bookingId.
    for (size_t i = 0; i < list["bookingId"].size(); ++i)
        if (list["bookingId"][i].get<long long>() == bookingId) {
            json entry;
            for (const char* key : {"bookingStatus", "canReschedule", "canRefund"})
                entry[key] = list[key][i];
            return entry;
        }
    // A booking that is not listed gives a null value, which dumps as "null" and so fails the
    // comparison with an expected entry.
    return json();
}

} // namespace

// The tests share one server, one customer and one departure, set up in initTestCase, which Qt
// Test runs first. Each test then makes its own bookings on fresh seats, so what one test refunds
// or cancels does not disturb the next.
class MyBookingsTest : public QObject
{
    Q_OBJECT

    std::string phone;
    std::string token;
    // Raised before use, so the first seat is 1. It is not reset between tests or data rows,
    // because the seats taken by earlier ones may still be held.
    int nextSeat = 0;

    // A departure of the test's own, far enough ahead for every change.
    long long manifest = 0;

    json book(const std::string& method, const std::string& promo = "")
    {
        return server.book(token, phone, manifest, std::to_string(++nextSeat), method, promo).json;
    }
    // A reply object without a token asks to pay "none" instead of throwing, so a failed booking
    // shows up as a failed payment.
    bool pay(const json& booked) { return server.markPaid(booked.value("token", "none")); }
    // Books and pays in one step. The result is 0 when the payment does not go through, which is
    // why callers check that the id is above 0.
    long long paidBooking(const std::string& method = "1")
    {
        const json booked = book(method);
        return pay(booked) ? booked["bookingId"].get<long long>() : 0;
    }
    // The booking and the asking customer are given separately, so a refund can be asked for a
    // booking that belongs to someone else.
    json refund(long long booking, const std::string& as)
    {
        const auto query = refundQuery(booking);
        return server.post("/mobile/manifest/refund", query, "{}", as).json;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        phone = "081255550001";
        token = server.newCustomer(phone);
        QVERIFY(!token.empty());
        // This departure is shared by the bookings made through book(), so seat numbers must not
        // repeat on it.
        manifest = server.departure(token, 2, 6);
        QVERIFY(manifest > 0);
    }

    void refusalsSayWhy_data()
    {
        // "kind" selects how the booking is prepared, and "says" is a piece of the message the
        // refusal must contain.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("says");
        QTest::newRow("refunded already") << "refunded"
                                          << "already";
        QTest::newRow("not paid yet") << "pending"
                                      << "paid";
        QTest::newRow("cancelled") << "cancelled"
                                   << "cancelled";
        QTest::newRow("free by a promo code") << "free"
                                              << "promo";
        QTest::newRow("moved to another trip") << "rescheduled"
                                               << "moved";
        QTest::newRow("another customer's") << "foreign"
                                            << "not found";
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, says);
        long long id = 0;
        if (kind == "refunded") {
            id = paidBooking();
            // The first refund has to succeed, or the second one below would be refused for
            // another reason than being a repeat.
            QCOMPARE(text(refund(id, token)["errorCode"]), QString("0"));
        } else if (kind == "pending" || kind == "cancelled") {
            // Method "0" leaves the booking unpaid. The pending case stops there, while the
            // cancelled case takes the same booking one step further.
            id = book("0")["bookingId"].get<long long>();
            if (kind == "cancelled")
                server.post("/mobile/manifest/cancel", {{"bookingId", std::to_string(id)}}, "{}",
                            token);
        } else if (kind == "free") {
            // No payment step follows: the promo code alone settles the fare, so there is no money
            // to give back.
            id = book("", "GRATIS")["bookingId"].get<long long>();
        } else if (kind == "rescheduled") {
            // The id stays that of the first booking after the move, so the refund below is asked
            // for the one that was left behind.
            id = paidBooking();
            const long long target = server.departure(token, 2, 7);
            const auto moved = server.post("/mobile/manifest/reschedule",
                                           {{"bookingId", std::to_string(id)},
                                            {"manifestId", std::to_string(target)},
                                            {"shelterDepartureId", "DU"},
                                            {"seat", std::to_string(++nextSeat)}},
                                           "{}", token);
            QVERIFY2(text(moved.json["errorCode"]) == "0", moved.body.c_str());
        } else {
            ServerProcess::Reply booked;
            // The second customer books and pays with their own token; the refund is then asked
            // with the first customer's token. Seat 40 is far above what nextSeat reaches, so the
            // two do not collide.
            const std::string rival = server.newCustomer("081255550002");
            booked = server.book(rival, "081255550002", manifest, "40", "1");
            QVERIFY(pay(booked.json));
            id = booked.json["bookingId"].get<long long>();
        }
        QVERIFY(id > 0);
        // Taken after the preparation and compared after the refusal, so a refused refund that
        // still changed something is caught.
        const std::string before = server.snapshot();
        const json reply = refund(id, token);
        QCOMPARE(text(reply["errorCode"]), QString("1"));
        QVERIFY2(text(reply["errorMessage"]).contains(says, Qt::CaseInsensitive),
                 reply.dump().c_str());
        QCOMPARE(server.snapshot(), before);
    }

    // Requests for one booking at the same moment: exactly one refund.
    void refundedOnceUnderRace()
    {
        const long long id = paidBooking();
        QVERIFY(id > 0);
        constexpr int kClients = 8;
        // One slot for each thread, sized beforehand. Each thread writes its own slot, so no lock
        // is needed.
        std::vector<std::string> codes(kClients);
        {
            // The inner block matters: leaving it destroys the jthreads, which joins them, so the
            // codes are complete before they are counted. The captured references also stay valid
            // until then.
            std::vector<std::jthread> clients;
            // The loop variable is captured by value because it changes while the threads run; by
            // reference, threads could write to the wrong slot.
            for (int i = 0; i < kClients; ++i)
                clients.emplace_back([&, i] {
                    // A client for each thread lets the requests overlap, where a shared one would
                    // send them one after another.
                    httplib::Client client("127.0.0.1", server.port());
                    std::string path = "/mobile/manifest/refund";
                    char sep = '?';
                    // Builds the query by hand: "?" before the first pair and "&" before the rest.
                    // Values are encoded because the account name has a space in it.
                    for (const auto& [key, value] : refundQuery(id)) {
                        path += sep + key + "=" + percentEncode(value);
                        sep = '&';
                    }
                    const auto result = client.Post(path, {{"Authorization", "Bearer " + token}},
                                                    "{}", "application/json");
                    // A request that got no answer leaves its code empty. That counts as neither
                    // "0" nor "1", so the totals of 1 and 7 below cannot both hold by accident.
                    if (result)
                        codes[static_cast<size_t>(i)] =
                            json::parse(result->body, nullptr, false).value("errorCode", "");
                });
        }
        QCOMPARE(std::count(codes.begin(), codes.end(), "0"), 1);
        QCOMPARE(std::count(codes.begin(), codes.end(), "1"), kClients - 1);
        // The replies alone could hide a second row, so the table is counted too.
        QCOMPARE(server.dbText("SELECT COUNT(*) FROM refund WHERE booking_id = ?", id),
                 std::string("1"));
    }

    void refundIsKeptAndListedAsCancelled()
    {
        const long long id = paidBooking();
        QVERIFY(id > 0);
        const json before = entryOf(server.bookings(token, phone), id);
        // Compared as text; the JSON library keeps object keys sorted, so the order in which they
        // are written here does not matter. Status 2 is a paid booking.
        QCOMPARE(before.dump(),
                 json({{"bookingStatus", 2}, {"canReschedule", 1}, {"canRefund", 1}}).dump());
        const json reply = refund(id, token);
        QCOMPARE(text(reply["errorCode"]), QString("0"));
        const json after = entryOf(server.bookings(token, phone), id);
        QCOMPARE(after.dump(),
                 json({{"bookingStatus", 3}, {"canReschedule", 0}, {"canRefund", 0}}).dump());
        // Nine tenths of the fare, to the account typed without its dashes.
        const std::string fare = server.dbText("SELECT amount_paid FROM booking WHERE id = ?", id);
        // Whole-number arithmetic, multiplied first and then rounded down: a fare of 45005 gives
        // 405045 / 10 = 40504, whereas dividing first would give 40500.
        QCOMPARE(server.dbText("SELECT amount FROM refund WHERE booking_id = ?", id),
                 std::to_string(std::stoll(fare) * 9 / 10));
        QCOMPARE(server.dbText("SELECT state FROM refund WHERE booking_id = ?", id),
                 std::string("requested"));
        QCOMPARE(server.dbText("SELECT account_number FROM refund WHERE booking_id = ?", id),
                 std::string("1234567890"));
    }

    // Virtual accounts of bookings that are open or paid are listed; a cancelled one is not.
    void listCarriesTheVirtualAccounts()
    {
        // Three bookings alike in method; what happens to them afterwards makes the difference:
        // one is left open, one is paid and one is cancelled.
        const json open = book("2");
        const json paid = book("2");
        const json gone = book("2");
        QVERIFY(pay(paid));
        server.post("/mobile/manifest/cancel",
                    {{"bookingId", text(gone["bookingId"]).toStdString()}}, "{}", token);
        const json payments = server.bookings(token, phone)["payment"];
        // The payment list has records of its own rather than parallel arrays, so it is searched
        // by booking id. An empty string means no record was found, which is what the cancelled
        // booking must give.
        const auto listed = [&](const json& booked) {
            for (const auto& record : payments)
                if (record["bookingId"] == booked["bookingId"])
                    return text(record["companyCode"]) + text(record["paymentToken"]);
            return QString();
        };
        QCOMPARE(listed(open), "10081" + text(open["token"]));
        QCOMPARE(listed(paid), "10081" + text(paid["token"]));
        QCOMPARE(listed(gone), QString());
    }

private:
    ServerProcess server;
};

// Runs the tests with a core application and no GUI, so no display is needed.
QTEST_GUILESS_MAIN(MyBookingsTest)
#include "tst_mybookings.moc"
