// One customer from the first SMS code to a refund, over real HTTP, with the requests
// built as the app builds them.
#include "ServerProcess.h"

#include <QRegularExpression>
#include <QTest>

#include <vector>

using nlohmann::json;

// The steps form one chain in a single slot: each uses ids, prices or tokens that earlier replies
// left in local variables, so they cannot run alone or in another order. Two members outlast a
// step, the server and the bearer token that call() sends. The helpers cover what recurs: posting,
// reading ids as text, paying on the receipt page and finding a booking in the list reply.
class WalkTest : public QObject
{
    Q_OBJECT

    const std::string phone = "081277001234";
    // Empty until walk() stores the granted token, so the SMS and validate calls go out with an
    // empty one.
    std::string bearer;

    // Query and body are separate: a caller that wants a parameter in both places must pass it
    // twice. Without a body argument the request still carries an empty JSON object.
    ServerProcess::Reply call(const std::string& path, const ServerProcess::Query& query = {},
                              const json& body = json::object())
    {
        return server.post(path, query, body.dump(), bearer);
    }

    static std::string idText(const json& value) { return text(value).toStdString(); }

    // Pays through the receipt page as a customer would: open it, press its button.
    bool payOnReceiptPage(const std::string& paymentToken, long long amount)
    {
        const auto page = server.get("/receipt/payment/" + paymentToken);
        // Commas go in from the right, so the positions still to come stay valid. For 1234567 they
        // land at 4 and then 1, giving 1,234,567; a three-digit amount starts at 0 and gets none.
        QString money = QString::number(amount);
        for (int at = money.size() - 3; at > 0; at -= 3)
            money.insert(at, ',');
        // The amount is checked before anything is pressed, so a wrong total fails here and is not
        // paid. The warning names the expected sum, since the caller just sees false.
        if (page.status != 200 || !QString::fromStdString(page.body).contains("IDR " + money)) {
            qWarning("receipt page without IDR %s", qPrintable(money));
            return false;
        }
        // The address comes from the page itself, so the form has to carry its method and action
        // attributes in exactly this order and spacing.
        const auto action = QRegularExpression("<form method=\"post\" action=\"([^\"]+)\"")
                                .match(QString::fromStdString(page.body));
        if (!action.hasMatch())
            return false;
        // Sent with an empty bearer, unlike call(): the payment token in the page address is all
        // the customer brings.
        const auto pressed = server.post(action.captured(1).toStdString(), {}, "", "",
                                         "application/x-www-form-urlencoded");
        // The redirect itself is the expected answer, so the page is fetched again below to see
        // whether the payment took effect.
        if (pressed.status != 303)
            return false;
        return server.get("/receipt/payment/" + paymentToken).body.find("Paid") !=
               std::string::npos;
    }

    // Index of a booking in the parallel lists of the booking list, or -1.
    static int indexOf(const json& list, long long bookingId)
    {
        // The position found holds for the other arrays of the same reply, such as bookingStatus.
        // It must be looked up again after each new fetch, because a new booking can shift it.
        for (size_t i = 0; i < list["bookingId"].size(); ++i)
            if (list["bookingId"][i].get<long long>() == bookingId)
                return static_cast<int>(i);
        return -1;
    }

private slots:
    // Qt Test runs this before walk() and skips walk() when it fails, so a server that did not
    // start is reported once, here.
    void initTestCase() { QVERIFY(server.started()); }

    // A failed QVERIFY or QCOMPARE returns from this function, so later steps never run on values
    // an earlier one failed to obtain.
    void walk()
    {
        // Code by SMS, read from the development mailbox, and checked.
        const auto sent = call("/mobile/apps/smsRequest", {{"mobile", phone}});
        QCOMPARE(text(sent.json["statusCode"]), QString("1"));
        const auto mailbox = server.get("/dev/sms/" + phone);
        QCOMPARE(mailbox.status, 200);
        // Kept as a string, because a code such as 012345 would lose its leading zero as a number.
        const std::string code = mailbox.json["code"].get<std::string>();
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(QString::fromStdString(code)).hasMatch());
        QVERIFY(server.logText().contains(QString::fromStdString(code))); // the stand-in gateway
        const auto checked = call("/mobile/apps/validate", {{"mobile", phone}, {"otp", code}});
        QCOMPARE(text(checked.json["status_code"]), QString("1"));

        // Token for the verified number; nobody has the number yet.
        const auto granted = server.tokenRequest(phone);
        QCOMPARE(granted.status, 200);
        // From here on call() sends this token with each request.
        bearer = granted.json["access_token"].get<std::string>();
        QCOMPARE(text(granted.json["token_type"]).toLower(), QString("bearer"));
        const auto nobody = call("/mobile/customer/detail", {{"phone", phone}}, {{"phone", phone}});
        // An unknown number is answered with status 500, not with an empty profile. The same
        // request must give 200 once the customer is registered.
        QCOMPARE(nobody.status, 500);

        // Registration and profile.
        const auto registered = call("/mobile/register/customer", {{"customerId", ""},
                                                                   {"phoneList", phone},
                                                                   {"name", "Ani & Budi"},
                                                                   {"email", "ani@example.com"},
                                                                   {"address", ""}});
        // Success is recognised by the absence of errorMessage; the reply body is printed on
        // failure to show the reason.
        QVERIFY2(!registered.json.contains("errorMessage"), registered.body.c_str());
        const long long customerId = registered.json["id"].get<long long>();
        const auto profile =
            call("/mobile/customer/detail", {{"phone", phone}}, {{"phone", phone}});
        QCOMPARE(profile.status, 200);
        QCOMPARE(profile.json["id"].get<long long>(), customerId);
        // An ampersand separates parameters in a query string, so the name comes back whole only
        // if it was escaped when sent and decoded on arrival.
        QCOMPARE(text(profile.json["customerName"]), QString("Ani & Budi"));
        QCOMPARE(text(profile.json["customerEmail"]), QString("ani@example.com"));

        // Banners, and the pictures behind them.
        const auto banners = call("/mobile/apps/banner");
        // The fixed count also keeps the loop below from passing on an empty list.
        QCOMPARE(banners.json["bannerUrl"].size(), size_t(2));
        for (const auto& url : banners.json["bannerUrl"]) {
            // The banner addresses are absolute while server.get() is given paths, so the origin
            // is cut off by its length.
            const auto picture = server.get(url.get<std::string>().substr(server.origin().size()));
            QCOMPARE(picture.status, 200);
            QCOMPARE(picture.contentType, std::string("image/jpeg"));
        }

        // Trip picker: city, location and route as the app walks them.
        std::string date = ServerProcess::wibDate(2);
        std::string cityId, shelterId, routeId, vehicleClass;
        const auto cities = call("/mobile/manifest/picker", {{"date", date}});
        for (const auto& c : cities.json["shelterCities"])
            if (c["cityName"] == "Tangerang")
                cityId = idText(c["id"]);
        // The id stays empty when no city matched, which turns a missing city into a failure here.
        QVERIFY(!cityId.empty());
        const auto places =
            call("/mobile/manifest/picker", {{"shelterCityId", cityId}, {"date", date}});
        for (const auto& place : places.json["shelterDepartures"])
            if (place["id"] == "SH")
                shelterId = "SH";
        QCOMPARE(shelterId, std::string("SH"));
        // Each picker request repeats the choices made so far and adds one, and the reply then
        // lists the next level.
        const auto routes =
            call("/mobile/manifest/picker",
                 {{"shelterCityId", cityId}, {"shelterDepartureId", shelterId}, {"date", date}});
        for (const auto& r : routes.json["routes"])
            if (r["routeDescription"].get<std::string>().find("Bandara Soetta - Dipati Ukur") !=
                std::string::npos) {
                routeId = idText(r["id"]);
                vehicleClass = idText(r["routeClass"]);
            }
        // Also proves that a route matched, since the class would otherwise be empty. routeId is
        // set in the same branch, and std::stoi below would throw on an empty string.
        QCOMPARE(vehicleClass, std::string("3"));

        // A weekday departure more than a day ahead, with a dearer weekend one after it.
        std::vector<std::vector<json>> byDay(14);
        // Zero means no price seen yet, so the first departure sets it whatever it costs.
        long long cheapest = 0;
        for (int d = 2; d < 14; ++d) {
            // The index is the day offset, so entries 0 and 1 stay empty and the search below
            // starts at 2 as well.
            byDay[d] = server.departures(bearer, std::stoi(routeId), d);
            for (const auto& m : byDay[d])
                if (cheapest == 0 || m["price"].get<long long>() < cheapest)
                    cheapest = m["price"].get<long long>();
        }
        // Zero can stand for not found in both variables because the search never looks at offset
        // 0.
        int day = 0;
        int targetDay = 0;
        json target;
        // Finds the first day that opens at the lowest price and has a dearer departure on a later
        // day. With 100000 on days 2 to 4 and 120000 on day 5, day becomes 2 and targetDay 5.
        for (int d = 2; d < 14 && day == 0; ++d) {
            // The emptiness test must come first, since front() on an empty vector is undefined.
            // The day's first departure alone decides whether the day qualifies.
            if (byDay[d].empty() || byDay[d].front()["price"].get<long long>() != cheapest)
                continue;
            // The null check here stops the later days and the one inside stops the rest of the
            // same day, so target is the first dearer departure, not the dearest.
            for (int later = d + 1; later < 14 && target.is_null(); ++later)
                for (const auto& m : byDay[later])
                    if (m["price"].get<long long>() > cheapest && target.is_null()) {
                        target = m;
                        targetDay = later;
                    }
            if (!target.is_null())
                day = d;
        }
        QVERIFY(day > 0 && target.is_object());
        // The picker requests for the schedule and the seats must name the chosen day, not the
        // offset 2 used so far.
        date = ServerProcess::wibDate(day);
        const auto schedule = call("/mobile/manifest/picker", {{"shelterCityId", cityId},
                                                               {"shelterDepartureId", shelterId},
                                                               {"routeId", routeId},
                                                               {"vehicleClassId", vehicleClass},
                                                               {"date", date}});
        QVERIFY(!schedule.json.contains("errors"));
        json departure;
        // Takes the first departure whose status is true; a default json value is null, which
        // marks that none has been taken yet.
        for (const auto& m : schedule.json["manifests"])
            if (m["status"] == true && departure.is_null())
                departure = m;
        QVERIFY(departure.is_object());
        const std::string manifestId = idText(departure["id"]);
        const long long price = departure["price"].get<long long>();
        // Ties the schedule to the search above: target was chosen as dearer than this price, so
        // the move is sure to leave a shortfall.
        QCOMPARE(price, cheapest);
        const auto seats = call("/mobile/manifest/picker", {{"shelterCityId", cityId},
                                                            {"shelterDepartureId", shelterId},
                                                            {"routeId", routeId},
                                                            {"vehicleClassId", vehicleClass},
                                                            {"date", date},
                                                            {"manifestId", manifestId}});
        QVERIFY(seats.json["bookingSeats"].is_array());

        // Promo code and ways of paying.
        const auto promo =
            call("/mobile/manifest/voucher/check",
                 {{"manifestId", manifestId}, {"promoCode", "HEMAT20"}, {"totalSeat", "2"}},
                 {{"manifestId", manifestId}, {"promoCode", "HEMAT20"}, {"totalSeat", 2}});
        QCOMPARE(text(promo.json["promoValid"]), QString("1"));
        const long long toPay = promo.json["totalPayment"].get<long long>();
        // Two seats less 20 percent: at 100000 each, 200000 - 40000 = 160000. Multiplying before
        // dividing keeps the integer division from dropping more than a fraction of one unit.
        QCOMPARE(toPay, 2 * price - 2 * price * 20 / 100);
        const auto options =
            call("/mobile/manifest/check", {{"phone", phone}, {"manifestId", manifestId}});
        QCOMPARE(text(options.json["showPayNow"]), QString("1"));
        const auto methods = call("/mobile/payment/method");
        // The walk pays in two ways, with method 1 for the booking and method 2 for the
        // reschedule.
        QVERIFY(methods.json.is_array() && methods.json.size() >= 2);

        // Booking, paid by card on the receipt page.
        const auto booked = call("/mobile/manifest/book", {{"phone", phone},
                                                           {"manifestId", manifestId},
                                                           {"shelterDepartureId", shelterId},
                                                           {"seat", "5,6"},
                                                           {"payNow", "1"},
                                                           {"paymentMethod", "1"},
                                                           {"promoCode", "HEMAT20"}});
        QVERIFY2(booked.json["token"].is_string(), booked.body.c_str());
        const long long bookingId = booked.json["bookingId"].get<long long>();
        // Has to come before the list is read, because the booking is expected there as paid.
        QVERIFY(payOnReceiptPage(booked.json["token"].get<std::string>(), toPay));

        // The list shows it paid, changeable and refundable.
        auto list = call("/mobile/customer/booking", {{"phone", phone}}).json;
        int at = indexOf(list, bookingId);
        QVERIFY(at >= 0);
        // Status 2 is a paid booking; a booking still waiting for its payment shows 1, as the
        // moved one does further down.
        QCOMPARE(list["bookingStatus"][at].get<int>(), 2);
        QCOMPARE(list["bookingQuantity"][at].get<int>(), 2);
        QCOMPARE(list["canReschedule"][at].get<int>(), 1);
        QCOMPARE(list["canRefund"][at].get<int>(), 1);
        QCOMPARE(text(list["shelterDepartureName"][at]), QString("Bandara Soekarno-Hatta"));
        QCOMPARE(text(list["shelterDestinationName"][at]), QString("Dipati Ukur"));

        // Reschedule to the dearer weekend departure of the same route.
        const std::string targetId = idText(target["id"]);
        // Held once because the same values go out as query and as body. Seats 7 and 8 differ from
        // the first pair, so the closing check can tell apart what each booking held.
        const ServerProcess::Query move = {{"bookingId", std::to_string(bookingId)},
                                           {"manifestId", targetId},
                                           {"shelterDepartureId", shelterId},
                                           {"seat", "7,8"}};
        json moveBody = json::object();
        for (const auto& [k, v] : move)
            moveBody[k] = v;
        const auto moved = call("/mobile/manifest/reschedule", move, moveBody);
        QCOMPARE(text(moved.json["errorCode"]), QString("0"));
        // The new seats count at full price and the discounted sum already paid is taken off. With
        // a price of 100000 and a target of 120000 that is 240000 - 160000 = 80000.
        const long long shortfall = 2 * target["price"].get<long long>() - toPay;
        QCOMPARE(moved.json["payment"]["insufficientPayment"].get<long long>(), shortfall);
        QVERIFY(!moved.json["payment"].contains("rescheduleFee"));
        const long long newId = moved.json["booking"]["bookingId"].get<long long>();
        // The move creates a second booking, so both ids are needed from here on: the old one to
        // ask for payment methods, the new one to pay.
        QVERIFY(newId != bookingId);

        // The reschedule is paid by transfer to a virtual account.
        const auto reCheck =
            call("/mobile/manifest/check", {{"phone", phone}, {"manifestId", targetId}});
        QCOMPARE(text(reCheck.json["showPayNow"]), QString("1"));
        const auto reMethods =
            call("/mobile/reschedule/payment/method", {{"bookingId", std::to_string(bookingId)}},
                 {{"bookingId", std::to_string(bookingId)}});
        QVERIFY2(reMethods.json.is_array(), reMethods.body.c_str());
        const auto rePay = call("/mobile/manifest/reschedule/payment",
                                {{"bookingId", std::to_string(newId)}, {"paymentMethod", "2"}},
                                {{"bookingId", std::to_string(newId)}, {"paymentMethod", "2"}});
        QCOMPARE(text(rePay.json["errorCode"]), QString("0"));
        QCOMPARE(text(rePay.json["payment"]["companyCode"]), QString("10081"));
        // This token serves twice: as the account number, hence digits alone, and as the key of
        // the receipt page that takes the payment.
        const std::string va = rePay.json["payment"]["token"].get<std::string>();
        QVERIFY(QRegularExpression("^[0-9]+$").match(QString::fromStdString(va)).hasMatch());
        list = call("/mobile/customer/booking", {{"phone", phone}}).json;
        // The moved booking waits as 1 until the transfer arrives, and its payment is expected as
        // the last record of the list.
        QCOMPARE(list["bookingStatus"][indexOf(list, newId)].get<int>(), 1);
        QCOMPARE(list["payment"].back()["bookingId"].get<long long>(), newId);
        QCOMPARE(text(list["payment"].back()["paymentToken"]), QString::fromStdString(va));
        QVERIFY(payOnReceiptPage(va, shortfall));

        list = call("/mobile/customer/booking", {{"phone", phone}}).json;
        // Once the shortfall is paid the old booking shows 4 and the new one takes over as paid
        // and refundable.
        QCOMPARE(list["bookingStatus"][indexOf(list, bookingId)].get<int>(), 4);
        at = indexOf(list, newId);
        QCOMPARE(list["bookingStatus"][at].get<int>(), 2);
        QCOMPARE(list["canRefund"][at].get<int>(), 1);

        // Refund of the moved booking to a bank account.
        const auto refundMethods = call("/mobile/manifest/refund/method");
        QCOMPARE(text(refundMethods.json["refund"][0]["id"]), QString("1"));
        const auto banks = call("/mobile/manifest/refund/bank");
        // Bank and reason are taken from the first entry offered, so the refund does not depend on
        // particular ids.
        const std::string bankId = idText(banks.json["refund"][0]["id"]);
        const auto reasons = call("/mobile/manifest/refund/reason");
        const std::string reasonId = idText(reasons.json["refund"][0]["id"]);
        const ServerProcess::Query refund = {{"bookingId", std::to_string(newId)},
                                             {"refundMethodId", "1"},
                                             {"bankId", bankId},
                                             {"reasonId", reasonId},
                                             {"accountName", "Ani & Budi"},
                                             {"accountNumber", "1234567890"}};
        json refundBody = json::object();
        for (const auto& [k, v] : refund)
            refundBody[k] = v;
        const auto refunded = call("/mobile/manifest/refund", refund, refundBody);
        QCOMPARE(text(refunded.json["errorCode"]), QString("0"));
        // Here errorMessage is present on success too, so errorCode decides, unlike in the
        // registration reply.
        QVERIFY(refunded.json["errorMessage"].is_string());

        list = call("/mobile/customer/booking", {{"phone", phone}}).json;
        at = indexOf(list, newId);
        // A refunded booking stays in the list with status 3 and can be neither refunded again nor
        // moved.
        QCOMPARE(list["bookingStatus"][at].get<int>(), 3);
        QCOMPARE(list["canRefund"][at].get<int>(), 0);
        QCOMPARE(list["canReschedule"][at].get<int>(), 0);
        // Neither departure holds the customer's seats any more.
        for (const std::string& trip : {manifestId, targetId}) {
            // Each trip is asked for with its own day, since the two departures lie on different
            // dates.
            const auto held = server.post(
                "/mobile/manifest/picker",
                {{"shelterCityId", cityId},
                 {"shelterDepartureId", shelterId},
                 {"routeId", routeId},
                 {"vehicleClassId", vehicleClass},
                 {"date", trip == manifestId ? date : ServerProcess::wibDate(targetDay)},
                 {"manifestId", trip}},
                "{}", bearer);
            for (const auto& s : held.json["bookingSeats"])
                QVERIFY(s["seatNumber"].get<int>() < 5 || s["seatNumber"].get<int>() > 8);
        }
    }

private:
    // One server serves the whole walk, so bookings and payments made in one step are there for
    // the next.
    ServerProcess server;
};

// Runs with a QCoreApplication, so no display is needed. The moc file below must be included
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(WalkTest)
#include "tst_walk.moc"
