// Refund lists and refunds, and the pay-now side of a reschedule.
#include "ServerProcess.h"

#include <QScopeGuard>
#include <QTest>

using nlohmann::json;

// Checks the refund lists, refunds with good and bad details, and the two requests about paying
// for a reschedule. Most bookings sit on a single departure of the shared server, and the tests
// divide its seats: refund takes 1 to 9, refundNeedsAPaidBooking 20 to 22, rescheduleMethods 30
// and 31, reschedulePaymentRefusals 33 onwards. A new row or test needs seats outside these
// ranges. Refusals are checked with a snapshot of the server before and after, which must be
// equal. The test that moves the clock starts a server of its own.
class RefundTest : public QObject
{
    Q_OBJECT

    const std::string phone = ServerProcess::kDemoPhone;
    std::string token;
    const std::string rival = "081240000000";
    std::string rivalToken;

    // Pays by posting to the receipt page of the booking's token and returns the HTTP status;
    // callers take 303 as success. The server is a parameter because one test pays on its own
    // instance. Without a token the path contains "none", so the failure shows in the status and
    // not as an exception.
    static int pay(ServerProcess& on, const ServerProcess::Reply& booked)
    {
        return on
            .post("/receipt/payment/" + booked.json.value("token", std::string("none")) + "/pay",
                  {}, "", "", "application/x-www-form-urlencoded")
            .status;
    }

    // A seat on one 40-seat departure, paid by card, pending, or free by a promo code.
    json bookOne(const std::string& seat, bool paid, const std::string& promo = "")
    {
        // The refund test asks for route 2, day 9 again to find this same departure, so the two
        // calls have to stay alike.
        const long long manifest = server.departure(token, 2, 9);
        // A promo booking is sent without a payment method, any other with method "1".
        const auto booked =
            server.book(token, phone, manifest, seat, promo.empty() ? "1" : "", promo);
        if (paid && !promo.empty())
            return booked.json;
        // A failed payment gives null, in which the callers' check for bookingId fails, so a row
        // does not go on with an unpaid booking.
        if (paid && pay(server, booked) != 303)
            return json();
        return booked.json;
    }

    // All values are text, so rows can send blanks, letters and unknown ids just as a client
    // might.
    static ServerProcess::Query refundQuery(long long booking, const std::string& method,
                                            const std::string& bank, const std::string& reason,
                                            const std::string& name, const std::string& number)
    {
        return {{"bookingId", std::to_string(booking)},
                {"refundMethodId", method},
                {"bankId", bank},
                {"reasonId", reason},
                {"accountName", name},
                {"accountNumber", number}};
    }

    // Repeats the query fields as a JSON object, so the requests carry the same values in both
    // places.
    static std::string bodyOf(const ServerProcess::Query& query)
    {
        json body = json::object();
        for (const auto& [key, value] : query)
            body[key] = value;
        return body.dump();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.tokenFor(phone);
        rivalToken = server.newCustomer(rival);
        QVERIFY(!token.empty() && !rivalToken.empty());
    }

    // The last column holds the exact ids in the order the server must list them, which also fixes
    // how many there are.
    void lists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("textFields");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("methods") << "/mobile/manifest/refund/method"
                                 << QStringList{"refundMethod", "refundMethodDescription"}
                                 << QStringList{"1", "2"};
        QStringList bankIds;
        // Banks are numbered 1 to 42 without a gap; the refund row that uses 99 as an unknown bank
        // relies on that range.
        for (int id = 1; id <= 42; ++id)
            bankIds << QString::number(id);
        QTest::newRow("banks") << "/mobile/manifest/refund/bank" << QStringList{"bankName"}
                               << bankIds;
        QTest::newRow("reasons") << "/mobile/manifest/refund/reason"
                                 << QStringList{"refundName", "refundDescription"}
                                 << QStringList{"1", "2", "3", "4"};
    }
    void lists()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, textFields);
        QFETCH(QStringList, ids);
        const auto reply = server.post(path.toStdString(), {}, "{}", token);
        QCOMPARE(reply.status, 200);
        QCOMPARE(text(reply.json["errorCode"]), QString("0"));
        const json& list = reply.json["refund"];
        QVERIFY(list.is_array());
        QStringList got;
        for (const auto& item : list) {
            // Ids must be JSON integers. They are turned into text afterwards just to compare them
            // with the string list of the row.
            QVERIFY(item["id"].is_number_integer());
            got << text(item["id"]);
            for (const QString& field : textFields)
                QVERIFY2(item[field.toStdString()].is_string(), qPrintable(field));
        }
        // Comparing whole lists catches a missing, extra or reordered entry at once.
        QCOMPARE(got, ids);
    }

    // The other tests send 1 and 2 as bare numbers; this ties those numbers to the names a
    // customer sees.
    void refundMethodsAreBankAndGoPay()
    {
        const auto reply = server.post("/mobile/manifest/refund/method", {}, "{}", token);
        QCOMPARE(text(reply.json["refund"][0]["refundMethod"]), QString("Bank Transfer"));
        QCOMPARE(text(reply.json["refund"][1]["refundMethod"]), QString("GoPay"));
    }

    // Two rows are accepted, and each of the others spoils a single field of an otherwise good
    // request, so the refusal can be put down to that field.
    void refund_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("accepted");
        // The spaces in the account number and the ampersand in the name are meant to be accepted.
        QTest::newRow("bank") << "1"
                              << "2"
                              << "1"
                              << "Dewi & Sons"
                              << "1234 5678 90" << true;
        // A GoPay refund goes to a phone number, so the empty bank is no error here, unlike in the
        // next row.
        QTest::newRow("gopay, no bank") << "2"
                                        << ""
                                        << "3"
                                        << "Dewi"
                                        << "081200000001" << true;
        QTest::newRow("bank without a bank") << "1"
                                             << ""
                                             << "1"
                                             << "Dewi"
                                             << "1234567890" << false;
        QTest::newRow("unknown bank") << "1"
                                      << "99"
                                      << "1"
                                      << "Dewi"
                                      << "1234567890" << false;
        QTest::newRow("account with letters") << "1"
                                              << "1"
                                              << "1"
                                              << "Dewi"
                                              << "12ab5678" << false;
        QTest::newRow("gopay, not a phone") << "2"
                                            << ""
                                            << "1"
                                            << "Dewi"
                                            << "12" << false;
        QTest::newRow("unknown reason") << "1"
                                        << "1"
                                        << "42"
                                        << "Dewi"
                                        << "1234567890" << false;
        QTest::newRow("unknown method") << "3"
                                        << "1"
                                        << "1"
                                        << "Dewi"
                                        << "1234567890" << false;
        // Three spaces are not an empty string, so this row fails unless the server looks past the
        // blanks.
        QTest::newRow("blank name") << "1"
                                    << "1"
                                    << "1"
                                    << "   "
                                    << "1234567890" << false;
    }
    void refund()
    {
        QFETCH(QString, method);
        QFETCH(QString, bank);
        QFETCH(QString, reason);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, accepted);
        // Counts the rows across calls, giving each its own seat. A refused row keeps its paid
        // booking, so its seat could not be booked again.
        static int seat = 0;
        ++seat;
        const json booked = bookOne(std::to_string(seat), true);
        QVERIFY2(booked.contains("bookingId"), booked.dump().c_str());
        const long long id = booked["bookingId"].get<long long>();
        const long long paid = booked["totalPayment"].get<long long>();
        // Taken after booking and payment, so that it covers nothing but the effect of the refund
        // request.
        const std::string before = server.snapshot();
        const auto query =
            refundQuery(id, method.toStdString(), bank.toStdString(), reason.toStdString(),
                        name.toStdString(), number.toStdString());
        const auto reply = server.post("/mobile/manifest/refund", query, bodyOf(query), token);
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json["errorMessage"].is_string());
        if (!accepted) {
            QCOMPARE(text(reply.json["errorCode"]), QString("1"));
            QCOMPARE(server.snapshot(), before);
            // Status 2 is what a paid booking shows. A refused refund must leave it there, while
            // an accepted one ends in 3, cancelled.
            QCOMPARE(server.statusOf(token, phone, id), 2);
            return;
        }
        QCOMPARE(text(reply.json["errorCode"]), QString("0"));
        // Nine tenths of what was paid come back, and the message says how much.
        QString amount = QString::number(paid * 9 / 10);
        amount.insert(amount.size() - 3, ',');
        QVERIFY2(text(reply.json["errorMessage"]).contains("IDR " + amount),
                 qPrintable(text(reply.json["errorMessage"])));
        QCOMPARE(server.statusOf(token, phone, id), 3);
        // The seat is free again, and the booking cannot be refunded twice.
        const long long manifest = server.departure(token, 2, 9);
        // Another customer books the seat just given up, which works only if the refund has
        // released it.
        QVERIFY(server.book(rivalToken, rival, manifest, std::to_string(seat))
                    .json.contains("bookingId"));
        // The very request that was accepted before is sent again, so nothing but the state of the
        // booking has changed.
        const auto again = server.post("/mobile/manifest/refund", query, bodyOf(query), token);
        QCOMPARE(text(again.json["errorCode"]), QString("1"));
    }

    // The details sent are good in all rows; what is wrong is the booking itself.
    void refundNeedsAPaidBooking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pending") << "pending";
        QTest::newRow("free by promo") << "free";
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("unknown") << "unknown";
    }
    void refundNeedsAPaidBooking()
    {
        QFETCH(QString, kind);
        // An id taken to belong to no booking, used as it stands by the unknown row.
        long long id = 987654;
        if (kind != "unknown") {
            // None of these bookings is paid through the receipt page. The free one costs nothing
            // because of its promo code, and so has nothing to give back.
            const json booked = bookOne(kind == "pending" ? "20"
                                        : kind == "free"  ? "21"
                                                          : "22",
                                        false, kind == "free" ? "GRATIS" : "");
            QVERIFY2(booked.contains("bookingId"), booked.dump().c_str());
            id = booked["bookingId"].get<long long>();
            if (kind == "cancelled")
                server.post("/mobile/manifest/cancel", {{"bookingId", std::to_string(id)}}, "{}",
                            token);
        }
        const std::string before = server.snapshot();
        // Method, reason, name and phone number match the accepted GoPay kind of request, so the
        // refusal cannot come from them.
        const auto query = refundQuery(id, "2", "", "1", "Dewi", "081200000001");
        const auto reply = server.post("/mobile/manifest/refund", query, bodyOf(query), token);
        QCOMPARE(text(reply.json["errorCode"]), QString("1"));
        QVERIFY(reply.json["errorMessage"].is_string());
        QCOMPARE(server.snapshot(), before);
    }

    // Shows the same paid booking on both sides of the cut-off: first it may be refunded and
    // moved, and after the clock has moved on it may not.
    void noChangeCloseToDeparture()
    {
        // Advancing the clock of the shared server would bring its departures closer and age its
        // tokens for the tests that follow.
        ServerProcess own;
        QVERIFY(own.started());
        std::string t = own.tokenFor(phone);
        const long long manifest = own.departure(t, 3, 2);
        const auto booked = own.book(t, phone, manifest, "1", "1");
        QCOMPARE(pay(own, booked), 303);
        const long long id = booked.json["bookingId"].get<long long>();
        // Fetches the list afresh on each call and uses the token by reference, so it picks up
        // both the new time and the new token later on. It gives -1 for an unlisted booking, which
        // matches neither 0 nor 1.
        const auto row = [&](const char* key) {
            auto list = own.bookings(t, phone);
            for (size_t i = 0; i < list["bookingId"].size(); ++i)
                if (list["bookingId"][i].get<long long>() == id)
                    return list[key][i].get<int>();
            return -1;
        };
        // Checked before the clock moves, as otherwise the zeros below could have been there from
        // the start.
        QCOMPARE(row("canRefund"), 1);
        QCOMPARE(row("canReschedule"), 1);
        // An hour before the departure the booking can neither be refunded nor moved.
        own.advanceClock(own.departAt(manifest) - own.serverNow() - 3600);
        t = own.tokenFor(phone); // the first token did not live that long
        QCOMPARE(row("canRefund"), 0);
        QCOMPARE(row("canReschedule"), 0);
        const auto query = refundQuery(id, "2", "", "1", "Dewi", "081200000001");
        const auto reply = own.post("/mobile/manifest/refund", query, bodyOf(query), t);
        QCOMPARE(text(reply.json["errorCode"]), QString("1"));
        // The refusal leaves the booking paid, so the customer still holds the seat.
        QCOMPARE(own.statusOf(t, phone, id), 2);
    }

    // A paid booking gets the list of payment methods; pending, unknown and malformed ids get an
    // error message.
    void rescheduleMethods_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("listed");
        QTest::newRow("paid booking") << "paid" << true;
        QTest::newRow("pending booking") << "pending" << false;
        QTest::newRow("unknown booking") << "unknown" << false;
        QTest::newRow("id with letters") << "letters" << false;
    }
    void rescheduleMethods()
    {
        QFETCH(QString, kind);
        QFETCH(bool, listed);
        // "12x" starts with digits, so reading just the leading number would turn it into booking
        // 12 instead of refusing it.
        std::string id = kind == "letters" ? "12x" : "987654";
        if (kind == "paid" || kind == "pending") {
            const json booked = bookOne(kind == "paid" ? "30" : "31", kind == "paid");
            QVERIFY2(booked.contains("bookingId"), booked.dump().c_str());
            id = std::to_string(booked["bookingId"].get<long long>());
        }
        const auto reply = server.post("/mobile/reschedule/payment/method", {{"bookingId", id}},
                                       json{{"bookingId", id}}.dump(), token);
        QCOMPARE(reply.status, 200);
        // The two answers differ in shape: a refusal is an object with an errorMessage, while the
        // list is a bare JSON array with no errorCode around it.
        if (!listed) {
            QVERIFY(reply.json["errorMessage"].is_string());
            return;
        }
        QVERIFY(reply.json.is_array());
        QVERIFY(reply.json.size() >= 2);
        for (const auto& m : reply.json) {
            QVERIFY(m["id"].is_number_integer());
            QVERIFY(m["paymentMethod"].is_string() && m["description"].is_string());
            QVERIFY(m["image"].is_string());
        }
    }

    // No row has a move waiting for payment, so all of them are refused. Some vary the booking and
    // the others the method, including text and nothing at all.
    void reschedulePaymentRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("method");
        // A pending booking that did not come from a reschedule must not be payable through this
        // request.
        QTest::newRow("plain pending booking") << "pending"
                                               << "2";
        QTest::newRow("paid booking") << "paid"
                                      << "2";
        QTest::newRow("unknown booking") << "unknown"
                                         << "2";
        QTest::newRow("unknown method") << "pending"
                                        << "77";
        QTest::newRow("method with letters") << "pending"
                                             << "two";
        QTest::newRow("no method") << "pending"
                                   << "";
    }
    void reschedulePaymentRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, method);
        // Raised before use, so the first row takes seat 33, past those of the other tests. The
        // unknown row uses up a number without booking, and six rows end at 38, within the 40
        // seats.
        static int seat = 32;
        ++seat;
        std::string id = "987654";
        if (kind != "unknown") {
            const json booked = bookOne(std::to_string(seat), kind == "paid");
            QVERIFY2(booked.contains("bookingId"), booked.dump().c_str());
            id = std::to_string(booked["bookingId"].get<long long>());
        }
        // Unpaid bookings are limited per customer; each row gives its own back.
        const auto cancel = qScopeGuard([&] {
            if (kind == "pending")
                server.post("/mobile/manifest/cancel", {{"bookingId", id}}, "{}", token);
        });
        // Taken once the booking exists, so the comparison at the end covers the payment request
        // alone. The guard cancels after that comparison.
        const std::string before = server.snapshot();
        const ServerProcess::Query query = {{"bookingId", id},
                                            {"paymentMethod", method.toStdString()}};
        const auto reply =
            server.post("/mobile/manifest/reschedule/payment", query, bodyOf(query), token);
        QCOMPARE(reply.status, 200);
        QCOMPARE(text(reply.json["errorCode"]), QString("1"));
        QVERIFY(reply.json["errorMessage"].is_string());
        // A refusal must not hand out a payment that the customer could go on to pay.
        QVERIFY(!reply.json.contains("payment"));
        QCOMPARE(server.snapshot(), before);
    }

private:
    // Shared by all tests but the one about the cut-off, so bookings and seats taken by one test
    // are still there for the next.
    ServerProcess server;
};

QTEST_GUILESS_MAIN(RefundTest)
#include "tst_refund.moc"
