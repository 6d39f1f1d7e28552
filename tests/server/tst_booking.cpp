// The booking flow against the demo data: every rule of the booking screens can be met
// from the app, and a booking request sent again after its reply was lost gets the first
// booking's reply instead of a refusal or a second booking.
#include "ServerProcess.h"

#include <QTest>

#include <latch>
#include <map>
#include <set>
#include <thread>

using nlohmann::json;

namespace {

const std::string kPhone = ServerProcess::kDemoPhone;

// The picker as the route screen walks it: the Tangerang airport stops at the "Info"
// dialog and Pasteur is asked for as Dipati Ukur.
struct Reach
{
    std::set<std::string> classes;
    std::set<std::string> routes;
    std::map<std::string, std::set<std::string>> locationsOf; // city name -> location ids
};

} // namespace

class BookingTest : public QObject
{
    Q_OBJECT

    std::string phone = kPhone;
    std::string token;

    // A customer of the test's own, so that no test meets the limit of unpaid bookings.
    int customers = 0;
    void becomeNewCustomer()
    {
        phone = "08130001" + std::to_string(1000 + customers++);
        token = server.newCustomer(phone);
        QVERIFY(!token.empty());
    }

    // One list of a picker step's reply.
    json picker(const ServerProcess::Query& query, const char* list)
    {
        return server.post("/mobile/manifest/picker", query, "{}", token).json[list];
    }

    Reach walkPicker()
    {
        Reach reach;
        const std::string date = ServerProcess::wibDate(1);
        for (const auto& city : picker({{"date", date}}, "shelterCities")) {
            const std::string cityId = text(city["id"]).toStdString();
            const std::string cityName = city["cityName"];
            for (const auto& location :
                 picker({{"shelterCityId", cityId}, {"date", date}}, "shelterDepartures")) {
                std::string id = location["id"];
                reach.locationsOf[cityName].insert(id);
                if (cityName == "Tangerang" && id == "SH")
                    continue;
                if (id == "PS")
                    id = "DU";
                for (const auto& route :
                     picker({{"shelterCityId", cityId}, {"shelterDepartureId", id}, {"date", date}},
                            "routes")) {
                    reach.classes.insert(route["routeClass"]);
                    reach.routes.insert(route["routeDescription"]);
                }
            }
        }
        return reach;
    }

    json book(long long manifest, const std::string& seats, const std::string& method,
              const std::string& promo)
    {
        return server.book(token, phone, manifest, seats, method, promo).json;
    }

    size_t bookingCount() { return server.bookings(token, phone)["bookingId"].size(); }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.tokenFor(kPhone);
        QVERIFY(!token.empty());
    }

    // A new database gives the demo customer a booking in every status: paid ones that can
    // still be refunded and moved, two of them paid into a virtual account, one of those
    // for two seats.
    void demoCustomerHasAHistory()
    {
        const json list = server.bookings(token, kPhone);
        std::map<int, int> perStatus;
        std::map<long long, std::string> paidSeats;
        for (size_t i = 0; i < list["bookingId"].size(); ++i) {
            const int status = list["bookingStatus"][i];
            ++perStatus[status];
            const bool changeable = status == 2;
            QCOMPARE(list["canRefund"][i].get<int>(), changeable ? 1 : 0);
            QCOMPARE(list["canReschedule"][i].get<int>(), changeable ? 1 : 0);
            if (changeable)
                paidSeats[list["bookingId"][i].get<long long>()] =
                    text(list["bookingQuantity"][i]).toStdString();
        }
        QCOMPARE(perStatus, (std::map<int, int>{{1, 1}, {2, 4}, {3, 1}}));
        QCOMPARE(list["payment"].size(), size_t(2));
        std::multiset<std::string> accountSeats;
        for (const json& account : list["payment"]) {
            QCOMPARE(text(account["companyCode"]), QString("10081"));
            QCOMPARE(text(account["paymentToken"]).size(), 12);
            const auto paid = paidSeats.find(account["bookingId"].get<long long>());
            QVERIFY(paid != paidSeats.end());
            accountSeats.insert(paid->second);
        }
        QCOMPARE(accountSeats, (std::multiset<std::string>{"1", "2"}));
    }

    void everyRuleOfTheRouteScreenIsReachable()
    {
        Reach reach = walkPicker();
        // The "Info" dialog: the airport in Tangerang.
        QVERIFY(reach.locationsOf["Tangerang"].count("SH"));
        // The airport elsewhere is taken normally and leads to the airport route.
        QVERIFY(reach.locationsOf["Jakarta"].count("SH"));
        QVERIFY(reach.routes.count("Bandara Soetta - Dipati Ukur"));
        // Pasteur is offered, and what it is asked for as has routes.
        QVERIFY(reach.locationsOf["Bandung"].count("PS"));
        QVERIFY(reach.locationsOf["Bandung"].count("DU"));
        QCOMPARE(reach.classes, (std::set<std::string>{"1", "2", "3"}));
    }

    void reachableRoutesHaveClosedDepartures_data()
    {
        QTest::addColumn<int>("route");
        QTest::newRow("class 1, Kelapa Gading") << 5;
        QTest::newRow("class 2, Blok M") << 3;
        QTest::newRow("class 3, airport from Jakarta") << 1;
    }
    void reachableRoutesHaveClosedDepartures()
    {
        QFETCH(int, route);
        int closed = 0;
        int open = 0;
        for (int day = 1; day <= 3; ++day) {
            const size_t openToday = server.departures(token, route, day).size();
            open += static_cast<int>(openToday);
            closed += 6 - static_cast<int>(openToday);
        }
        QVERIFY(open > 0);
        QVERIFY(closed > 0);
    }

    // Pay later is not offered on the airport route to Dipati Ukur, paying now is not
    // offered on the airport route to Pasteur.
    void paymentOptionsOfTheRoute_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<int>("showPayNow");
        QTest::addColumn<bool>("laterAccepted");
        QTest::addColumn<bool>("nowAccepted");
        QTest::newRow("Bandara Soetta - Dipati Ukur") << 1 << 1 << false << true;
        QTest::newRow("Bandara Soetta - Pasteur") << 7 << 0 << true << false;
        QTest::newRow("Blok M - Pasteur") << 3 << 1 << true << true;
    }
    void paymentOptionsOfTheRoute()
    {
        QFETCH(int, route);
        QFETCH(int, showPayNow);
        QFETCH(bool, laterAccepted);
        QFETCH(bool, nowAccepted);
        becomeNewCustomer();
        const long long manifest = server.departure(token, route, 8);
        const auto check =
            server.post("/mobile/manifest/check",
                        {{"phone", phone}, {"manifestId", std::to_string(manifest)}}, "{}", token);
        QCOMPARE(check.json["showPayNow"].get<int>(), showPayNow);
        QCOMPARE(book(manifest, "1", "0", "").contains("bookingId"), laterAccepted);
        QCOMPARE(book(manifest, "2", "1", "").contains("bookingId"), nowAccepted);
    }

    void repeatedRequestGetsTheFirstReply_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("seats");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("promo");
        QTest::newRow("pay later") << 3 << "5,6"
                                   << "0"
                                   << "";
        QTest::newRow("virtual account") << 5 << "2"
                                         << "2"
                                         << "";
        QTest::newRow("payment page, with a discount") << 1 << "7"
                                                       << "1"
                                                       << "HEMAT20";
        QTest::newRow("free") << 3 << "9"
                              << ""
                              << "GRATIS";
        QTest::newRow("seats in the other order") << 5 << "4,3"
                                                  << "3"
                                                  << "";
    }
    void repeatedRequestGetsTheFirstReply()
    {
        QFETCH(int, route);
        QFETCH(QString, seats);
        QFETCH(QString, method);
        QFETCH(QString, promo);
        becomeNewCustomer();
        const long long manifest = server.departure(token, route, 5);
        QVERIFY(manifest > 0);
        const size_t before = bookingCount();
        const json first =
            book(manifest, seats.toStdString(), method.toStdString(), promo.toStdString());
        QVERIFY2(first.contains("bookingId"), first.dump().c_str());
        const json again =
            book(manifest, seats.toStdString(), method.toStdString(), promo.toStdString());
        QCOMPARE(again.dump(), first.dump());
        QCOMPARE(bookingCount(), before + 1);
    }

    // Sent several times at once: one booking, and every sender gets its reply.
    void simultaneousRepeatsMakeOneBooking()
    {
        becomeNewCustomer();
        const long long manifest = server.departure(token, 2, 8);
        constexpr int kSenders = 8;
        std::vector<std::string> replies(kSenders);
        std::latch connected(kSenders);
        {
            std::vector<std::jthread> senders;
            for (int i = 0; i < kSenders; ++i)
                senders.emplace_back([&, i] {
                    httplib::Client client("127.0.0.1", server.port());
                    client.set_keep_alive(true);
                    client.Get("/static/image/payment/atm.png"); // connected before the race
                    connected.arrive_and_wait();
                    const auto result = client.Post(
                        "/mobile/manifest/book?phone=" + phone +
                            "&manifestId=" + std::to_string(manifest) +
                            "&shelterDepartureId=DU&seat=12%2C13&payNow=1&paymentMethod=2"
                            "&promoCode=",
                        {{"Authorization", "Bearer " + token}}, "{}", "application/json");
                    if (result)
                        replies[static_cast<size_t>(i)] = result->body;
                });
        }
        const json first = json::parse(replies.front(), nullptr, false);
        QVERIFY2(first.contains("bookingId") && first.contains("token"), replies.front().c_str());
        for (const std::string& reply : replies)
            QCOMPARE(json::parse(reply, nullptr, false).dump(), first.dump());
        QCOMPARE(bookingCount(), size_t(1));
    }

    // Anything else that asks for seats already held is refused, and books nothing.
    void otherRequestsForHeldSeatsAreRefused_data()
    {
        QTest::addColumn<QString>("seat");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("promo");
        QTest::newRow("another way of paying") << "1"
                                               << "1"
                                               << "";
        QTest::newRow("a promo code") << "2"
                                      << "0"
                                      << "HEMAT20";
    }
    void otherRequestsForHeldSeatsAreRefused()
    {
        QFETCH(QString, seat);
        QFETCH(QString, method);
        QFETCH(QString, promo);
        becomeNewCustomer();
        const long long manifest = server.departure(token, 3, 6);
        const json first = book(manifest, seat.toStdString(), "0", "");
        QVERIFY2(first.contains("bookingId"), first.dump().c_str());
        const size_t before = bookingCount();
        const json other =
            book(manifest, seat.toStdString(), method.toStdString(), promo.toStdString());
        QVERIFY2(other.contains("errorMessage"), other.dump().c_str());
        QCOMPARE(bookingCount(), before);
    }

    // Once the first booking is no longer pending, the same request is not a repeat: after a
    // cancellation it books anew, after the payment the seat is simply taken.
    void bookingNoLongerPendingIsNotRepeated_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("paid") << false;
    }
    void bookingNoLongerPendingIsNotRepeated()
    {
        QFETCH(bool, cancel);
        becomeNewCustomer();
        const long long manifest = server.departure(token, 6, 6);
        const json first = book(manifest, cancel ? "8" : "5", "1", "");
        QVERIFY2(first.contains("token"), first.dump().c_str());
        if (cancel) {
            const auto cancelled =
                server.post("/mobile/manifest/cancel",
                            {{"bookingId", text(first["bookingId"]).toStdString()}}, "{}", token);
            QVERIFY2(!cancelled.json.contains("errorMessage"), cancelled.body.c_str());
        } else {
            QVERIFY(server.markPaid(first["token"].get<std::string>()));
        }
        const json again = book(manifest, cancel ? "8" : "5", "1", "");
        QCOMPARE(again.contains("bookingId"), cancel);
        if (cancel)
            QVERIFY(again["bookingId"] != first["bookingId"]);
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(BookingTest)
#include "tst_booking.moc"
