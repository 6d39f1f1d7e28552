// Trip picker, promo check, payment options, booking, booking list and cancelling.
#include "ServerProcess.h"

#include <QRegularExpression>
#include <QTest>

using nlohmann::json;

// Walks a customer's path over HTTP against one server: pick a trip, check a promo code, choose
// how to pay, book, list and cancel. The tests share the server's database, so they keep apart by
// route, day, seat or customer; a new test that books needs a departure or seats the others leave
// alone. The refusals checked here come with HTTP status 200, so a test has to look for
// errorMessage or errors in the body to tell them from success.
class TripTest : public QObject
{
    Q_OBJECT

    std::string token;
    const std::string phone = ServerProcess::kDemoPhone;

    // The picker's fields travel in the query; the body stays an empty object.
    ServerProcess::Reply picker(const ServerProcess::Query& query)
    {
        return server.post("/mobile/manifest/picker", query, "{}", token);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.started());
        token = server.tokenFor(phone);
        QVERIFY(!token.empty());
    }

    // The first column counts the fields sent, with the date as one of them. It goes from 3 to 5
    // because routeId and vehicleClassId are added together. The other columns name the array
    // expected in the answer and the keys its items must have.
    void pickerSteps_data()
    {
        QTest::addColumn<int>("fields");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("city") << 1 << "shelterCities" << QStringList{"id", "cityName"};
        QTest::newRow("location") << 2 << "shelterDepartures"
                                  << QStringList{"id", "shelterDepartureName"};
        QTest::newRow("route") << 3 << "routes"
                               << QStringList{"id", "routeDescription", "routeClass"};
        QTest::newRow("schedule") << 5 << "manifests"
                                  << QStringList{"id", "departureTime", "price", "name", "status"};
        QTest::newRow("seats") << 6 << "bookingSeats" << QStringList{"seatNumber"};
    }
    void pickerSteps()
    {
        QFETCH(int, fields);
        QFETCH(QString, list);
        QFETCH(QStringList, keys);
        // Route 1 on day 2 has to agree with the routeId and date below, or the seats step would
        // ask for a departure of another trip.
        const long long manifest = server.departure(token, 1, 2);
        QVERIFY(manifest > 0);
        // The step follows from the fields present; the date is always sent.
        const ServerProcess::Query all = {{"shelterCityId", "3"},
                                          {"shelterDepartureId", "SH"},
                                          {"routeId", "1"},
                                          {"vehicleClassId", "3"},
                                          {"date", ServerProcess::wibDate(2)},
                                          {"manifestId", std::to_string(manifest)}};
        ServerProcess::Query query;
        for (int i = 0; i < fields - 1; ++i)
            query.push_back(all[static_cast<size_t>(i)]);
        if (fields == 6)
            query.push_back(all[5]);
        // The date goes in behind the fields that precede it in the full query. For 3 fields the
        // loop adds city and location and the date lands at index 2; for 5 it adds four fields and
        // the date lands at index 4.
        query.insert(query.begin() + std::min<int>(fields - 1, 4), all[4]);
        const auto reply = picker(query);
        QCOMPARE(reply.status, 200);
        QVERIFY2(!reply.json.contains("errorMessage") && !reply.json.contains("errors"),
                 reply.body.c_str());
        const auto& items = reply.json[list.toStdString()];
        QVERIFY(items.is_array());
        for (const auto& item : items)
            for (const QString& key : keys)
                QVERIFY2(item.contains(key.toStdString()), qPrintable(key));
    }

    // Walks the picker step by step with fixed choices and checks the JSON types: ids and prices
    // are integers, status is a boolean, but a location's id and a route's class are strings.
    void pickerValuesHaveTheTypesTheAppReads()
    {
        const auto cities = picker({{"date", ServerProcess::wibDate(1)}}).json["shelterCities"];
        bool tangerang = false;
        for (const auto& c : cities) {
            QVERIFY(c["id"].is_number_integer());
            tangerang |= c["cityName"] == "Tangerang";
        }
        QVERIFY(tangerang);
        const auto shelters = picker({{"shelterCityId", "3"}, {"date", ServerProcess::wibDate(1)}})
                                  .json["shelterDepartures"];
        // Relies on the order of the list as well: SH has to be the first location of city 3.
        QCOMPARE(text(shelters[0]["id"]), QString("SH"));
        const auto routes = picker({{"shelterCityId", "3"},
                                    {"shelterDepartureId", "SH"},
                                    {"date", ServerProcess::wibDate(1)}})
                                .json["routes"];
        bool airport = false;
        for (const auto& r : routes) {
            QVERIFY(r["routeClass"].is_string());
            QVERIFY(QStringList({"1", "2", "3"}).contains(text(r["routeClass"])));
            airport |= text(r["routeDescription"]).contains("Bandara Soetta - Dipati Ukur");
        }
        QVERIFY(airport);
        const auto manifests = picker({{"shelterCityId", "3"},
                                       {"shelterDepartureId", "SH"},
                                       {"routeId", "1"},
                                       {"vehicleClassId", "3"},
                                       {"date", ServerProcess::wibDate(3)}})
                                   .json["manifests"];
        QVERIFY(manifests.size() >= 3);
        int closed = 0;
        // One day need not have a closed departure, so they are counted over five days. The
        // comparison with false adds 1 for a departure that cannot be booked.
        for (int day = 1; day <= 5; ++day) {
            const auto reply = picker({{"shelterCityId", "3"},
                                       {"shelterDepartureId", "SH"},
                                       {"routeId", "1"},
                                       {"vehicleClassId", "3"},
                                       {"date", ServerProcess::wibDate(day)}});
            for (const auto& m : reply.json["manifests"])
                closed += m["status"] == false;
        }
        QVERIFY(closed > 0);
        const QRegularExpression time("^\\d\\d:\\d\\d:\\d\\d$");
        for (const auto& m : manifests) {
            QVERIFY(m["id"].is_number_integer());
            QVERIFY(m["price"].is_number_integer());
            QVERIFY(m["price"].get<long long>() > 0);
            QVERIFY(m["status"].is_boolean());
            QVERIFY(time.match(text(m["departureTime"])).hasMatch());
            // The name has to open with the hour and minute of the departure: for "08:30:00" the
            // first five characters are "08:30", so a name starting with "08:30" passes.
            QVERIFY(text(m["name"]).startsWith(text(m["departureTime"]).left(5)));
        }
    }

    // A query is written as name=value pairs, with D standing for tomorrow. The field column tells
    // where the refusal is expected: a schedule request with a wrong class or route answers with
    // "errors", the other rows with "errorMessage".
    void pickerRefusals_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("field");
        QTest::newRow("no date") << ""
                                 << "errorMessage";
        QTest::newRow("past date") << "date=2020-1-1"
                                   << "errorMessage";
        QTest::newRow("no such day") << "date=2030-2-30"
                                     << "errorMessage";
        QTest::newRow("unknown city") << "shelterCityId=99&date=D"
                                      << "errorMessage";
        // SH belongs to city 3, as the other rows use it, so asking for it under city 2 must fail
        // although both exist.
        QTest::newRow("location of another city") << "shelterCityId=2&shelterDepartureId=SH&date=D"
                                                  << "errorMessage";
        QTest::newRow("schedule with wrong class")
            << "shelterCityId=3&shelterDepartureId=SH&routeId=1&vehicleClassId=1&date=D"
            << "errors";
        QTest::newRow("schedule of a route elsewhere")
            << "shelterCityId=3&shelterDepartureId=SH&routeId=3&vehicleClassId=2&date=D"
            << "errors";
        QTest::newRow("seats of another route")
            << "shelterCityId=3&shelterDepartureId=SH&routeId=7&vehicleClassId=2&date=D&"
               "manifestId=1"
            << "errorMessage";
    }
    void pickerRefusals()
    {
        QFETCH(QString, query);
        QFETCH(QString, field);
        ServerProcess::Query q;
        // Skipping empty parts lets the "no date" row send no fields at all.
        // "shelterCityId=99&date=D" becomes two pairs, the second with tomorrow's date worked out
        // at run time, so the rows do not go stale. A literal such as 2020-1-1 is passed on as
        // written.
        for (const QString& pair : query.split('&', Qt::SkipEmptyParts)) {
            const QString value = pair.section('=', 1);
            q.emplace_back(pair.section('=', 0, 0).toStdString(),
                           value == "D" ? ServerProcess::wibDate(1) : value.toStdString());
        }
        const auto reply = picker(q);
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.json.contains(field.toStdString()), reply.body.c_str());
    }

    // An unknown code is not a refusal: the request succeeds with promoValid "0" and no discount.
    // An expired code is refused outright, so its valid and discount columns are not looked at.
    // The lower-case "hemat20" shows that case does not matter, as a booking test uses the same
    // code in capitals.
    void promoCheck_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<int>("discountPercent");
        QTest::addColumn<bool>("refused");
        QTest::newRow("free") << "GRATIS" << 1 << "1" << 100 << false;
        QTest::newRow("percent, two seats") << "hemat20" << 2 << "1" << 20 << false;
        QTest::newRow("unknown") << "NOPE" << 1 << "0" << 0 << false;
        QTest::newRow("expired") << "LEBARAN" << 1 << "" << 0 << true;
    }
    void promoCheck()
    {
        QFETCH(QString, code);
        QFETCH(int, seats);
        QFETCH(QString, valid);
        QFETCH(int, discountPercent);
        QFETCH(bool, refused);
        const auto open = server.departures(token, 3, 2);
        QVERIFY(!open.empty());
        const long long manifest = open[0]["id"].get<long long>();
        const long long price = open[0]["price"].get<long long>();
        const json body = {{"manifestId", std::to_string(manifest)},
                           {"promoCode", code.toStdString()},
                           {"totalSeat", seats}};
        const auto reply = server.post("/mobile/manifest/voucher/check",
                                       {{"manifestId", std::to_string(manifest)},
                                        {"promoCode", code.toStdString()},
                                        {"totalSeat", std::to_string(seats)}},
                                       body.dump(), token);
        QCOMPARE(reply.status, 200);
        if (refused) {
            QVERIFY(reply.json["errorMessage"].is_string());
            // A good answer fills errorMessage too, with "Success", so the presence of the field
            // alone does not prove a refusal.
            QVERIFY(text(reply.json["errorMessage"]) != "Success");
            return;
        }
        QCOMPARE(text(reply.json["errorMessage"]), QString("Success"));
        QCOMPARE(text(reply.json["promoValid"]), valid);
        // The percentage is taken from the whole total and rounded down once, not seat by seat.
        // Two seats at 1003 with 20 percent make 2006 and a discount of 401, leaving 1605;
        // rounding for each seat would give 400.
        const long long total = price * seats;
        QCOMPARE(reply.json["totalDiscount"].get<long long>(), total * discountPercent / 100);
        QCOMPARE(reply.json["totalPayment"].get<long long>(),
                 total - total * discountPercent / 100);
    }

    void paymentOptions()
    {
        const long long manifest = server.departure(token, 3, 2);
        const auto check =
            server.post("/mobile/manifest/check",
                        {{"phone", phone}, {"manifestId", std::to_string(manifest)}}, "{}", token);
        QCOMPARE(check.json["showPayNow"].get<int>(), 1);
        // The same token with a phone that is not its customer's must be refused.
        const auto other = server.post(
            "/mobile/manifest/check",
            {{"phone", "081299998888"}, {"manifestId", std::to_string(manifest)}}, "{}", token);
        QVERIFY(other.json["errorMessage"].is_string());

        const auto methods = server.post("/mobile/payment/method", {}, "{}", token);
        QVERIFY(methods.json.is_array());
        bool atm = false;
        for (const auto& m : methods.json) {
            QVERIFY(m["id"].is_number_integer());
            QVERIFY(m["paymentMethod"].is_string() && m["description"].is_string());
            const std::string image = m["image"].get<std::string>();
            // rfind() with position 0 can match only at the start, so this tests for a prefix. The
            // image is a full address on this server, and the origin is cut off below because
            // get() is given a path.
            QVERIFY(image.rfind(server.origin() + "/static/image/payment/", 0) == 0);
            const auto logo = server.get(image.substr(server.origin().size()));
            QCOMPARE(logo.status, 200);
            // A PNG file starts with the byte 0x89 followed by these three letters, hence the
            // offset of 1.
            QCOMPARE(logo.body.substr(1, 3), std::string("PNG"));
            atm |= m["id"] == 2;
        }
        QVERIFY(atm);
    }

    // Status 1 is a booking waiting for payment and 2 a paid one, which the free booking reaches
    // at once without a method. An empty pattern means that no payment token may be returned. A
    // new customer in each row keeps the later count of payment records at one.
    void bookingByWayOfPaying_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("promo");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("tokenPattern");
        QTest::addColumn<QString>("customerPhone");
        QTest::newRow("pay later") << "0"
                                   << "" << 1 << ""
                                   << "081250000001";
        QTest::newRow("card") << "1"
                              << "" << 1 << "^[0-9a-f]{48}$"
                              << "081250000002";
        QTest::newRow("atm") << "2"
                             << "" << 1 << "^[0-9]{12}$"
                             << "081250000003";
        QTest::newRow("free by promo") << ""
                                       << "GRATIS" << 2 << ""
                                       << "081250000004";
        QTest::newRow("discounted card") << "1"
                                         << "HEMAT20" << 1 << "^[0-9a-f]{48}$"
                                         << "081250000005";
    }
    void bookingByWayOfPaying()
    {
        QFETCH(QString, method);
        QFETCH(QString, promo);
        QFETCH(int, status);
        QFETCH(QString, tokenPattern);
        QFETCH(QString, customerPhone);
        const std::string customer = customerPhone.toStdString();
        const std::string t = server.newCustomer(customer);
        QVERIFY(!t.empty());
        const long long manifest = server.departure(t, 4, 3);
        // The rows book the same departure, so the last digit of the phone serves as the seat:
        // "081250000003" takes seat 3. A new row needs a last digit that is not yet used and is a
        // seat of the vehicle.
        const std::string seat = customer.substr(customer.size() - 1);
        const auto reply =
            server.book(t, customer, manifest, seat, method.toStdString(), promo.toStdString());
        QCOMPARE(reply.status, 200);
        QVERIFY2(!reply.json.contains("errorMessage"), reply.body.c_str());
        const long long id = reply.json["bookingId"].get<long long>();
        QCOMPARE(server.statusOf(t, customer, id), status);
        // Without a token there is no receipt page to open, so the pay-later and free rows end
        // here.
        if (tokenPattern.isEmpty()) {
            QVERIFY(!reply.json.contains("token"));
            return;
        }
        const QString paymentToken = text(reply.json["token"]);
        QVERIFY2(QRegularExpression(tokenPattern).match(paymentToken).hasMatch(),
                 qPrintable(paymentToken));
        const auto receipt = server.get("/receipt/payment/" + paymentToken.toStdString());
        QCOMPARE(receipt.status, 200);
        QVERIFY(QString::fromStdString(receipt.contentType).startsWith("text/html"));
        const long long due = reply.json["totalPayment"].get<long long>();
        // Writes the amount as the receipt shows it, with one comma before the last three digits:
        // 150000 becomes "150,000". This holds for amounts of four to six digits; a million would
        // need a second comma.
        QString amount = QString::number(due);
        amount.insert(amount.size() - 3, ',');
        QVERIFY2(QString::fromStdString(receipt.body).contains("IDR " + amount),
                 qPrintable(amount));
        if (method == "2") {
            QCOMPARE(text(reply.json["companyCode"]), QString("10081"));
            const auto list = server.bookings(t, customer);
            QCOMPARE(list["payment"].size(), size_t(1));
            QCOMPARE(list["payment"][0]["bookingId"].get<long long>(), id);
            QCOMPARE(text(list["payment"][0]["companyCode"]), QString("10081"));
            QCOMPARE(text(list["payment"][0]["paymentToken"]), paymentToken);
            // The page shows the company code and the token run together as one number.
            QVERIFY(receipt.body.find("10081" + paymentToken.toStdString()) != std::string::npos);
            // Once paid, the booking still shows its virtual account.
            QCOMPARE(server
                         .post("/receipt/payment/" + paymentToken.toStdString() + "/pay", {}, "",
                               "", "application/x-www-form-urlencoded")
                         .status,
                     303);
            QCOMPARE(server.statusOf(t, customer, id), 2);
            QCOMPARE(server.bookings(t, customer)["payment"].size(), size_t(1));
        }
    }

    // Each row spoils one thing in a booking. The route is a column because paying later depends
    // on it.
    void bookingRefusals_data()
    {
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("seats");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("promo");
        QTest::newRow("seat zero") << 5 << "0"
                                   << "0"
                                   << "";
        QTest::newRow("seat past the vehicle") << 5 << "9"
                                               << "0"
                                               << "";
        QTest::newRow("same seat twice") << 5 << "4,4"
                                         << "0"
                                         << "";
        QTest::newRow("three seats") << 5 << "1,2,3"
                                     << "0"
                                     << "";
        // The trailing comma leaves a second, empty seat, which must be refused and not dropped.
        QTest::newRow("empty seat") << 5 << "1,"
                                    << "0"
                                    << "";
        QTest::newRow("unknown method") << 5 << "1"
                                        << "77"
                                        << "";
        // Leaving out the method works only when nothing is due, as in the "free by promo" row of
        // the booking test.
        QTest::newRow("no method, not free") << 5 << "1"
                                             << ""
                                             << "";
        QTest::newRow("expired promo") << 5 << "1"
                                       << "1"
                                       << "LEBARAN";
        // Paying later is accepted on route 4 in bookingByWayOfPaying(), so here it is the route
        // that makes the difference.
        QTest::newRow("pay later on the airport route") << 1 << "1"
                                                        << "0"
                                                        << "";
    }
    void bookingRefusals()
    {
        QFETCH(int, route);
        QFETCH(QString, seats);
        QFETCH(QString, method);
        QFETCH(QString, promo);
        const long long manifest = server.departure(token, route, 4);
        // Taken after the departure is looked up and right before the booking, so the comparison
        // at the end covers the refused booking alone. It catches a refusal that still leaves
        // something behind, such as a held seat.
        const std::string before = server.snapshot();
        const auto reply = server.book(token, phone, manifest, seats.toStdString(),
                                       method.toStdString(), promo.toStdString());
        QCOMPARE(reply.status, 200);
        QVERIFY2(reply.json["errorMessage"].is_string(), reply.body.c_str());
        QVERIFY(!reply.json.contains("bookingId"));
        QCOMPARE(server.snapshot(), before);
    }

    // The list has one array for each field, and position i in all of them is the same booking. An
    // array of another length would shift values to the wrong booking, so the sizes are compared
    // with bookingId before entries are read.
    void bookingListIsParallelArrays()
    {
        const long long manifest = server.departure(token, 6, 5);
        const auto booked = server.book(token, phone, manifest, "1,2", "2");
        QVERIFY2(booked.json.contains("bookingId"), booked.body.c_str());
        const auto list = server.bookings(token, phone);
        QVERIFY(!list.contains("errorMessage"));
        const size_t n = list["bookingId"].size();
        QVERIFY(n >= 1);
        for (const char* key :
             {"bookingStatus", "bookingTime", "shelterDepartureName", "shelterDestinationName",
              "bookingQuantity", "canReschedule", "canRefund", "bookingNumber", "amountDue",
              "payBefore", "virtualAccount", "replacesBookingId", "ticket", "refundState",
              "refundAmount", "refundTo", "refundRequestedAt", "amountPaid"})
            QCOMPARE(list[key].size(), n);
        const QRegularExpression when("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
        for (size_t i = 0; i < n; ++i) {
            QVERIFY(list["bookingStatus"][i].is_number_integer());
            QVERIFY(list["bookingId"][i].is_number_integer());
            QVERIFY(list["bookingQuantity"][i].is_number_integer());
            QVERIFY(list["canReschedule"][i].is_number_integer());
            QVERIFY(when.match(text(list["bookingTime"][i])).hasMatch());
        }
        // The demo customer has other bookings in the list, so the new one is found by its id. The
        // distance from the start of bookingId is then its index in the other arrays.
        const size_t at =
            static_cast<size_t>(std::find(list["bookingId"].begin(), list["bookingId"].end(),
                                          booked.json["bookingId"]) -
                                list["bookingId"].begin());
        QCOMPARE(list["bookingQuantity"][at].get<int>(), 2);
        QCOMPARE(text(list["shelterDepartureName"][at]), QString("Dipati Ukur"));
        QCOMPARE(text(list["shelterDestinationName"][at]), QString("Kelapa Gading"));
        QCOMPARE(list["canReschedule"][at].get<int>(), 0); // not paid yet
    }

    // The seats left on a departure follow what is booked and what is given back.
    void seatsLeftFollowBookings()
    {
        // Asks the server again on each call, so the count is the current one. A departure missing
        // from the list gives -1, which the range check below rejects. The LL suffix matters: both
        // returns must be long long for the lambda's type to be deduced.
        const auto left = [this](long long manifest) {
            for (const auto& m : server.departures(token, 6, 7))
                if (m["id"].get<long long>() == manifest)
                    return m["seatsLeft"].get<long long>();
            return -1LL;
        };
        const long long manifest = server.departure(token, 6, 7);
        const long long before = left(manifest);
        // At least two seats have to be left, as two are booked next.
        QVERIFY(before >= 2 && before <= 8);
        const auto booked = server.book(token, phone, manifest, "7,8", "0");
        QVERIFY2(booked.json.contains("bookingId"), booked.body.c_str());
        // With 8 seats left before, this expects 6, and 8 again after the cancellation. The reply
        // to the cancellation is not looked at, because the count shows whether it worked.
        QCOMPARE(left(manifest), before - 2);
        server.post("/mobile/manifest/cancel",
                    {{"bookingId", std::to_string(booked.json["bookingId"].get<long long>())}},
                    "{}", token);
        QCOMPARE(left(manifest), before);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("payFirst");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("pending") << false << true;
        QTest::newRow("paid") << true << false;
    }
    // Both rows book the same departure by ATM transfer. The paid row's booking cannot be
    // cancelled and keeps its seat, so the rows use different seats, 11 and 12.
    void cancel()
    {
        QFETCH(bool, payFirst);
        QFETCH(bool, accepted);
        const long long manifest = server.departure(token, 2, 4);
        const auto booked = server.book(token, phone, manifest, payFirst ? "11" : "12", "2");
        const long long id = booked.json["bookingId"].get<long long>();
        // Paying goes through the receipt page's form, with the token in the path and no login.
        // The 303 is the redirect after a successful post.
        if (payFirst)
            QCOMPARE(
                server
                    .post("/receipt/payment/" + booked.json["token"].get<std::string>() + "/pay",
                          {}, "", "", "application/x-www-form-urlencoded")
                    .status,
                303);
        const auto reply = server.post("/mobile/manifest/cancel",
                                       {{"bookingId", std::to_string(id)}}, "{}", token);
        QCOMPARE(reply.status, 200);
        QCOMPARE(!reply.json.contains("errorMessage"), accepted);
        // Status 3 is cancelled. A refused cancellation must leave the booking paid, at 2.
        QCOMPARE(server.statusOf(token, phone, id), accepted ? 3 : 2);
        // A cancelled booking's virtual account can no longer be paid, so it is not listed.
        const auto records = server.bookings(token, phone)["payment"];
        const bool listed = std::any_of(records.begin(), records.end(), [&](const json& r) {
            return r["bookingId"].get<long long>() == id;
        });
        QCOMPARE(listed, !accepted);
        // The second attempt fails in both rows: one booking is already cancelled and the other is
        // still paid.
        const auto again = server.post("/mobile/manifest/cancel",
                                       {{"bookingId", std::to_string(id)}}, "{}", token);
        QVERIFY(again.json["errorMessage"].is_string());
        const auto unknown =
            server.post("/mobile/manifest/cancel", {{"bookingId", "987654"}}, "{}", token);
        QVERIFY(unknown.json["errorMessage"].is_string());
    }

private:
    // Started without arguments and shared by the tests, so what one test books is still there for
    // the next.
    ServerProcess server;
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TripTest)
#include "tst_trip.moc"
