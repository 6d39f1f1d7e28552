// The demo customer's booking that leaves within the day: on every new database it can
// still be moved, and moving it to a coach costs both the fee and the difference in fare,
// which is then paid into a virtual account. The tour's reschedule with a fee relies on it.
#include "ServerProcess.h"

#include <QTest>

using nlohmann::json;

namespace {

constexpr long long kCutoff = 2 * 3600;      // no change this close to leaving
constexpr long long kFreeChange = 24 * 3600; // no fee further ahead
constexpr long long kFeePerSeat = 25000;
constexpr int kCoachRoute = 2; // Dipati Ukur - Bandara Soetta, the dearest class

} // namespace

class DemoFeeTest : public QObject
{
    Q_OBJECT

    const std::string phone = ServerProcess::kDemoPhone;
    std::string token;
    long long soon = 0;

    long long departAtOf(long long booking) const
    {
        return std::stoll(server.dbText(
            "SELECT m.depart_at FROM booking b JOIN manifest m ON m.id = b.manifest_id "
            "WHERE b.id = ?",
            booking));
    }
    long long numberOf(const char* sql, long long value) const
    {
        return std::stoll(server.dbText(sql, value));
    }
    json move(long long booking, long long manifest, const std::string& seat)
    {
        return server
            .post("/mobile/manifest/reschedule",
                  {{"bookingId", std::to_string(booking)},
                   {"manifestId", std::to_string(manifest)},
                   {"shelterDepartureId", server.shelterOf(manifest)},
                   {"seat", seat}},
                  "{}", token)
            .json;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.tokenFor(phone);
        QVERIFY(!token.empty());
        const json list = server.bookings(token, phone);
        // The paid booking that leaves first.
        std::string first;
        for (size_t i = 0; i < list["bookingId"].size(); ++i) {
            const std::string when = list["bookingTime"][i];
            if (list["bookingStatus"][i] == 2 && (first.empty() || when < first)) {
                first = when;
                soon = list["bookingId"][i].get<long long>();
            }
        }
        QVERIFY(soon > 0);
    }

    void leavesWithinTheDayButPastTheCutoff()
    {
        const long long ahead = departAtOf(soon) - server.serverNow();
        QVERIFY2(ahead > kCutoff + 3600, qPrintable(QString::number(ahead)));
        QVERIFY2(ahead < kFreeChange, qPrintable(QString::number(ahead)));
        QCOMPARE(server.dbText("SELECT quantity FROM booking WHERE id = ?", soon),
                 std::string("1"));
    }

    // Three days on the coach always costs more than the minibus did, and the fee comes on
    // top; the payment is then opened as a virtual account, and the list shows the new
    // booking waiting for it in place of the old one.
    void movedToACoachWithAFeeAndAShortfall()
    {
        const auto coaches = server.departures(token, kCoachRoute, 3);
        QVERIFY(!coaches.empty());
        const long long target = coaches.front()["id"].get<long long>();
        const long long fare = coaches.front()["price"].get<long long>();
        const long long paid =
            numberOf("SELECT amount_paid - fees FROM booking WHERE id = ?", soon);
        QVERIFY(fare > paid);

        const json moved = move(soon, target, "5");
        QVERIFY2(text(moved["errorCode"]) == "0", moved.dump().c_str());
        QVERIFY2(moved["payment"].is_object(), moved.dump().c_str());
        QCOMPARE(moved["payment"]["rescheduleFee"].get<long long>(), kFeePerSeat);
        QCOMPARE(moved["payment"]["insufficientPayment"].get<long long>(),
                 fare - paid + kFeePerSeat);

        const long long newBooking = moved["booking"]["bookingId"].get<long long>();
        const json paying =
            server
                .post("/mobile/manifest/reschedule/payment",
                      {{"bookingId", std::to_string(newBooking)}, {"paymentMethod", "2"}}, "{}",
                      token)
                .json;
        QVERIFY2(text(paying["errorCode"]) == "0", paying.dump().c_str());
        QCOMPARE(text(paying["payment"]["companyCode"]), QString("10081"));
        QCOMPARE(paying["payment"]["amount"].get<long long>(), fare - paid + kFeePerSeat);

        // Until the move is paid the old booking stands, listed as paid beside the new one.
        QCOMPARE(server.statusOf(token, phone, soon), 2);
        QCOMPARE(server.statusOf(token, phone, newBooking), 1);
        bool account = false;
        const json records = server.bookings(token, phone)["payment"];
        QVERIFY2(records.is_array(), records.dump().c_str());
        for (const json& record : records)
            account = account || (record["bookingId"].get<long long>() == newBooking &&
                                  text(record["paymentToken"]) == text(paying["payment"]["token"]));
        QVERIFY2(account, records.dump().c_str());
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(DemoFeeTest)
#include "tst_demofee.moc"
