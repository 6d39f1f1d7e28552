// Bearer checks on every operation that carries the token, and one customer's bookings
// out of another's reach.
#include "ServerProcess.h"

#include <QTest>

using nlohmann::json;

namespace {

// Checks who may use the server's token-bearing operations, against a real server process. The
// paths below are crossed with three kinds of bad token, 20 paths by 3 kinds making 60 rows, and
// each row must end in a 401 with a message. A second test logs in two customers and lets one try
// to read, change or book on behalf of the other, then compares the server's state with a snapshot
// taken beforehand. Both tests share one server, except the expired rows, which start their own.
const char* const kBearerPaths[] = {
    "/mobile/apps/banner",
    "/mobile/customer/detail",
    "/mobile/manifest/picker",
    "/mobile/manifest/voucher/check",
    "/mobile/manifest/check",
    "/mobile/payment/method",
    "/mobile/manifest/book",
    "/mobile/customer/booking",
    "/mobile/manifest/cancel",
    "/mobile/manifest/reschedule",
    "/mobile/manifest/reschedule/payment",
    "/mobile/reschedule/payment/method",
    "/mobile/manifest/refund/method",
    "/mobile/manifest/refund/bank",
    "/mobile/manifest/refund/reason",
    "/mobile/manifest/refund",
    "/mobile/payment/booking",
    "/mobile/refund/quote",
    "/mobile/reschedule/quote",
    "/mobile/manifest/board",
};

} // namespace

class AuthTest : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the remaining tests, so none of them runs against a server
    // that did not start.
    void initTestCase() { QVERIFY(server.started()); }

    void unauthorised_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        // The path and kind together name the row, so a failure tells which operation let which
        // token through.
        for (const char* path : kBearerPaths)
            for (const char* kind : {"missing", "unknown", "expired"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(path, kind))) << path << kind;
    }
    void unauthorised()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        // For "missing" the token stays empty.
        std::string token;
        if (kind == "unknown")
            token = std::string(64, 'a');
        // Expiry needs a short token lifetime and a clock moved forward, so these rows use a
        // server of their own and leave the shared one's clock alone.
        if (kind == "expired") {
            ServerProcess shortLived({"--token-ttl", "60"});
            QVERIFY(shortLived.started());
            token = shortLived.tokenFor(ServerProcess::kDemoPhone);
            // The token has to work first. Otherwise the 401 below could come from a token that
            // was never valid rather than from its age.
            QCOMPARE(shortLived.post("/mobile/apps/banner", {}, "{}", token).status, 200);
            // One more than the lifetime of 60, so the token is just past its end.
            shortLived.advanceClock(61);
            const auto reply = shortLived.post(path.toStdString(),
                                               {{"phone", ServerProcess::kDemoPhone}}, "{}", token);
            QCOMPARE(reply.status, 401);
            QVERIFY(reply.json["message"].is_string());
            return;
        }
        // Only the phone is sent, even where an operation takes more parameters, so the token has
        // to be refused before the rest of the request is judged.
        const auto reply =
            server.post(path.toStdString(), {{"phone", ServerProcess::kDemoPhone}}, "{}", token);
        QCOMPARE(reply.status, 401);
        QVERIFY(reply.json["message"].is_string());
    }

    // The owner gets one pending and one paid booking, and the intruder, holding a valid token,
    // names them in requests. Each must be refused and leave the snapshot unchanged.
    void otherCustomersBookingIsOutOfReach()
    {
        const std::string owner = ServerProcess::kDemoPhone;
        const std::string ownerToken = server.tokenFor(owner);
        const std::string intruder = "081233334444";
        const std::string intruderToken = server.newCustomer(intruder);
        // With an empty token the requests below would be turned away as unauthenticated and say
        // nothing about ownership.
        QVERIFY(!intruderToken.empty());

        const long long manifest = server.departure(ownerToken, 3, 3);
        const auto pending = server.book(ownerToken, owner, manifest, "1", "1");
        const auto paid = server.book(ownerToken, owner, manifest, "2", "1");
        // Paying through the receipt page takes the booking's own payment token in the path and no
        // bearer token. The 303 confirms it, and the booking is then in status 2.
        QCOMPARE(server
                     .post("/receipt/payment/" + paid.json["token"].get<std::string>() + "/pay", {},
                           "", "", "application/x-www-form-urlencoded")
                     .status,
                 303);
        const std::string pendingId = std::to_string(pending.json["bookingId"].get<long long>());
        const std::string paidId = std::to_string(paid.json["bookingId"].get<long long>());
        const long long other = server.departure(ownerToken, 3, 4);
        // Taken after the bookings and the payment, so that any later difference comes from the
        // intruder's requests.
        const std::string before = server.snapshot();

        struct Attempt
        {
            std::string path;
            ServerProcess::Query query;
            // The field that must be present in the refusal, as some operations answer with
            // errorMessage and others with errorCode.
            const char* refusalField;
        };
        // The new booking asks for seat 5 while the owner holds 1 and 2, so an occupied seat
        // cannot be the reason for its refusal.
        const std::vector<Attempt> attempts = {
            {"/mobile/customer/booking", {{"phone", owner}}, "errorMessage"},
            {"/mobile/manifest/book",
             {{"phone", owner},
              {"manifestId", std::to_string(manifest)},
              {"shelterDepartureId", "BL"},
              {"seat", "5"},
              {"payNow", "0"},
              {"paymentMethod", "0"},
              {"promoCode", ""}},
             "errorMessage"},
            {"/mobile/manifest/cancel", {{"bookingId", pendingId}}, "errorMessage"},
            {"/mobile/manifest/reschedule",
             {{"bookingId", paidId},
              {"manifestId", std::to_string(other)},
              {"shelterDepartureId", "BL"},
              {"seat", "3"}},
             "errorCode"},
            {"/mobile/reschedule/payment/method", {{"bookingId", paidId}}, "errorMessage"},
            {"/mobile/manifest/reschedule/payment",
             {{"bookingId", pendingId}, {"paymentMethod", "2"}},
             "errorCode"},
            {"/mobile/manifest/refund",
             {{"bookingId", paidId},
              {"refundMethodId", "2"},
              {"bankId", ""},
              {"reasonId", "1"},
              {"accountName", "Thief"},
              {"accountNumber", "081233334444"}},
             "errorCode"},
        };
        for (const auto& attempt : attempts) {
            const auto reply = server.post(attempt.path, attempt.query, "{}", intruderToken);
            // The token itself is valid, so the refusal comes in the body of a 200 reply, not as a
            // 401.
            QCOMPARE(reply.status, 200);
            QVERIFY2(reply.json.contains(attempt.refusalField), attempt.path.c_str());
            // An errorCode of 0 would satisfy the check above without being a refusal. Replies
            // that carry only errorMessage fall back to "1" and pass.
            QVERIFY2(text(reply.json.value("errorCode", json("1"))) != "0", attempt.path.c_str());
        }
        // The intruder's own list does not show the owner's bookings.
        QCOMPARE(server.bookings(intruderToken, intruder)["bookingId"].size(), size_t(0));
        QCOMPARE(server.snapshot(), before);
        // The owner still sees the first booking as pending, status 1, and the second as paid,
        // status 2.
        QCOMPARE(server.statusOf(ownerToken, owner, std::stoll(pendingId)), 1);
        QCOMPARE(server.statusOf(ownerToken, owner, std::stoll(paidId)), 2);
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(AuthTest)
#include "tst_auth.moc"
