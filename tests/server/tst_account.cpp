// Token, SMS code, registration, profile and banners through real HTTP.
#include "ServerProcess.h"

#include <QImage>
#include <QTest>

using nlohmann::json;

// All tests share one server, one database and one server clock, and Qt Test runs them in order of
// declaration. Rows written and seconds advanced by one test stay in force for the later ones. A
// phone number is asked for a code in only one test, because code requests are limited per number,
// and tokens are fetched inside the test that uses them.
class AccountTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them when it fails, so a server that did
    // not start gives one message instead of a failure per test.
    void initTestCase() { QVERIFY2(server.started(), "vantora-server did not start"); }

    void token_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("status");
        // Two phones travel in the form: phone_number is the service phone that goes with the
        // client credentials, phone is the customer's. This base has no customer phone; the "no
        // phone" row sends it as it is and the other rows put one in front.
        const QString good = QString("grant_type=password&phone_number=%1&accept=x&client_id=%2"
                                     "&client_secret=%3")
                                 .arg(ServerProcess::kServicePhone, ServerProcess::kClientId,
                                      ServerProcess::kClientSecret);
        QTest::newRow("registered customer") << "phone=081200000001&" + good << 200;
        QTest::newRow("unknown phone") << "phone=081277777777&" + good << 400;
        QTest::newRow("no phone") << good << 400;
        // From here on each row spoils one field. replace changes a string in place, so it works
        // on a copy of the base. Wrong client credentials or service phone give 401, while a bad
        // grant or customer phone gives 400.
        QTest::newRow("wrong secret")
            << "phone=081200000001&" + QString(good).replace(ServerProcess::kClientSecret, "x")
            << 401;
        QTest::newRow("wrong client id")
            << "phone=081200000001&" + QString(good).replace(ServerProcess::kClientId, "111")
            << 401;
        QTest::newRow("wrong service phone")
            << "phone=081200000001&" + QString(good).replace(ServerProcess::kServicePhone, "62")
            << 401;
        QTest::newRow("other grant")
            << "phone=081200000001&" + QString(good).replace("password", "client_credentials")
            << 400;
    }
    void token()
    {
        QFETCH(QString, form);
        QFETCH(int, status);
        const auto reply = server.post("/oauth/token", {}, form.toStdString(), "",
                                       "application/x-www-form-urlencoded");
        QCOMPARE(reply.status, status);
        QVERIFY(reply.isJson());
        if (status == 200) {
            QVERIFY(reply.json["access_token"].is_string());
            QCOMPARE(text(reply.json["token_type"]), QString("bearer"));
            QVERIFY(!reply.json.contains("errorMessage"));
        } else {
            QVERIFY(reply.json["message"].is_string());
            QVERIFY(!reply.json.contains("access_token"));
        }
    }

    // The same token request is made before and after the code check, with no registration in
    // between, so the check alone must account for the token.
    void verifiedNumberGetsTokenBeforeRegistering()
    {
        QVERIFY(server.tokenFor("081211110000").empty());
        QVERIFY(server.verifyPhone("081211110000"));
        QVERIFY(!server.tokenFor("081211110000").empty());
    }

    // With the first request at second 0, the next one is refused at once. Those at 61, 122, 183
    // and 244 pass, which makes five accepted, and the one at 305 is refused although a minute has
    // gone by. The early refusal does not count towards the five, or the request at 244 would
    // already fail.
    void codeRequestIsRateLimited()
    {
        const std::string phone = "081233330000";
        const auto request = [&] {
            return server.post("/mobile/apps/smsRequest", {{"mobile", phone}}).json;
        };
        QCOMPARE(text(request()["statusCode"]), QString("1"));
        auto again = request();
        QCOMPARE(text(again["statusCode"]), QString("0"));
        QVERIFY(!again["statusMessage"].get<std::string>().empty());
        for (int i = 0; i < 4; ++i) {
            server.advanceClock(61);
            QCOMPARE(text(request()["statusCode"]), QString("1"));
        }
        server.advanceClock(61);
        QCOMPARE(text(request()["statusCode"]), QString("0")); // sixth this hour
        // At second 3905 the latest accepted request, made at 244, is 3661 seconds old, so none of
        // the five falls within the last hour.
        server.advanceClock(3600);
        QCOMPARE(text(request()["statusCode"]), QString("1"));
    }

    void codeRequestRefusesBadNumbers_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "0812abc45678";
        QTest::newRow("short") << "0812";
        QTest::newRow("sql") << "0812' OR '1'='1";
    }
    // A refused number still gets HTTP 200, so the verdict has to be read from statusCode. The row
    // with quotes must end in the same ordinary refusal, not in a server error.
    void codeRequestRefusesBadNumbers()
    {
        QFETCH(QString, mobile);
        const auto reply =
            server.post("/mobile/apps/smsRequest", {{"mobile", mobile.toStdString()}});
        QCOMPARE(reply.status, 200);
        QCOMPARE(text(reply.json["statusCode"]), QString("0"));
        QVERIFY(reply.json["statusMessage"].is_string());
    }

    // wrongFirst is how many wrong codes go in before the right one, advance how many seconds pass
    // before it. Two wrong tries leave the code usable, five spend it, and after 301 seconds it
    // has expired. Each row has its own phone, so the request of an earlier row cannot get this
    // one refused.
    void codeCheck_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("wrongFirst");
        QTest::addColumn<int>("advance");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right code") << "081244440001" << 0 << 0 << "1";
        QTest::newRow("right after two wrong") << "081244440002" << 2 << 0 << "1";
        QTest::newRow("spent after five wrong") << "081244440003" << 5 << 0 << "0";
        QTest::newRow("expired") << "081244440004" << 0 << 301 << "0";
    }
    void codeCheck()
    {
        QFETCH(QString, phone);
        QFETCH(int, wrongFirst);
        QFETCH(int, advance);
        QFETCH(QString, expected);
        const std::string p = phone.toStdString();
        // The steps are made one by one, since verifyPhone would already use the code up.
        QCOMPARE(text(server.post("/mobile/apps/smsRequest", {{"mobile", p}}).json["statusCode"]),
                 QString("1"));
        const std::string code = server.get("/dev/sms/" + p).json["code"].get<std::string>();
        QCOMPARE(code.size(), size_t(6));
        // The generated code could itself be 000000, and then the wrong one must differ from it.
        const std::string wrong = code == "000000" ? "111111" : "000000";
        for (int i = 0; i < wrongFirst; ++i) {
            const auto r = server.post("/mobile/apps/validate", {{"mobile", p}, {"otp", wrong}});
            // The code check spells its fields status_code and status_message, unlike the code
            // request with statusCode and statusMessage.
            QCOMPARE(text(r.json["status_code"]), QString("0"));
            QVERIFY(r.json["status_message"].is_string());
        }
        server.advanceClock(advance);
        const auto r = server.post("/mobile/apps/validate", {{"mobile", p}, {"otp", code}});
        // get<std::string> throws on a number, so this also requires a JSON string; text would let
        // a number pass.
        QCOMPARE(QString::fromStdString(r.json["status_code"].get<std::string>()), expected);
        // A code works once.
        if (expected == "1")
            QCOMPARE(text(server.post("/mobile/apps/validate", {{"mobile", p}, {"otp", code}})
                              .json["status_code"]),
                     QString("0"));
    }

    void codesAndTokensAreStoredOnlyAsHashes()
    {
        const std::string phone = "081255550000";
        QVERIFY(server.post("/mobile/apps/smsRequest", {{"mobile", phone}}).status == 200);
        const std::string code = server.get("/dev/sms/" + phone).json["code"].get<std::string>();
        const std::string token = server.tokenFor(ServerProcess::kDemoPhone);
        const std::string rows = server.snapshot();
        // The snapshot separates columns with bars. Six digits could also turn up inside a phone
        // number or a time, so the code is looked for as a whole column, the token anywhere.
        QVERIFY(rows.find("|" + code + "|") == std::string::npos);
        QVERIFY(rows.find(token) == std::string::npos);
        // The log names the request but neither the token nor the client secret.
        QVERIFY(!server.logText().contains(QString::fromStdString(token)));
        QVERIFY(!server.logText().contains(ServerProcess::kClientSecret));
        // Shows that the log does record requests; with an empty log the two checks above would
        // pass for nothing.
        QVERIFY(server.logText().contains("POST /oauth/token 200"));
    }

    // Name and email are filled in and only the code check is left out, so that is what the
    // refusal is about. The snapshot search joins phone and name with a bar because they are
    // neighbouring columns of a customer row.
    void registerNeedsVerifiedNumber()
    {
        const auto reply = server.post("/mobile/register/customer", {{"customerId", ""},
                                                                     {"phoneList", "081266660000"},
                                                                     {"name", "Nobody"},
                                                                     {"email", "n@example.com"},
                                                                     {"address", ""}});
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json["errorMessage"].is_string());
        QVERIFY(server.snapshot().find("081266660000|Nobody") == std::string::npos);
    }

    // One field is bad in each row. "9999" is a well-formed id that no customer has, "abc" is not
    // a number at all, and an empty id asks for a new record.
    void registerRefusals_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("customerId");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::newRow("no name") << "081277770001"
                                 << ""
                                 << ""
                                 << "a@example.com";
        QTest::newRow("blank name") << "081277770002"
                                    << ""
                                    << "   "
                                    << "a@example.com";
        QTest::newRow("bad email") << "081277770003"
                                   << ""
                                   << "Ayu"
                                   << "not-an-email";
        QTest::newRow("unknown customer") << "081277770004"
                                          << "9999"
                                          << "Ayu"
                                          << "a@example.com";
        QTest::newRow("customer id text") << "081277770005"
                                          << "abc"
                                          << "Ayu"
                                          << "a@example.com";
    }
    void registerRefusals()
    {
        QFETCH(QString, phone);
        QFETCH(QString, customerId);
        QFETCH(QString, name);
        QFETCH(QString, email);
        QVERIFY(server.verifyPhone(phone.toStdString()));
        // Taken after the phone check, so that anything stored by that step is not blamed on the
        // registration, which must leave every table as it was.
        const std::string before = server.snapshot();
        const auto reply =
            server.post("/mobile/register/customer", {{"customerId", customerId.toStdString()},
                                                      {"phoneList", phone.toStdString()},
                                                      {"name", name.toStdString()},
                                                      {"email", email.toStdString()},
                                                      {"address", ""}});
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json["errorMessage"].is_string());
        QVERIFY(!reply.json.contains("id"));
        QCOMPARE(server.snapshot(), before);
    }

    // The request names one customer's record by id and asks for another customer's number,
    // without a session token. Both records exist and the demo number has passed its code check,
    // so neither an unknown id nor an unverified phone explains the refusal.
    void registerCannotTakeAnotherCustomersNumber()
    {
        QVERIFY(!server.newCustomer("081277770010").empty());
        const long long other = server
                                    .post("/mobile/customer/detail", {{"phone", "081277770010"}},
                                          "{}", server.tokenFor("081277770010"))
                                    .json["id"]
                                    .get<long long>();
        QVERIFY(server.verifyPhone(ServerProcess::kDemoPhone));
        const auto reply =
            server.post("/mobile/register/customer", {{"customerId", std::to_string(other)},
                                                      {"phoneList", ServerProcess::kDemoPhone},
                                                      {"name", "Thief"},
                                                      {"email", "t@example.com"},
                                                      {"address", ""}});
        QVERIFY(reply.json["errorMessage"].is_string());
        // Looking the profile up by number shows that the demo number still leads to its own
        // customer and that the name was not overwritten.
        const auto demo =
            server.post("/mobile/customer/detail", {{"phone", ServerProcess::kDemoPhone}}, "{}",
                        server.tokenFor(ServerProcess::kDemoPhone));
        QCOMPARE(text(demo.json["customerName"]), QString("Dewi Lestari"));
    }

    void registerThenProfileThenMoveToNewNumber()
    {
        const std::string first = "081288880001";
        const std::string second = "081288880002";
        QVERIFY(server.verifyPhone(first));
        // An empty customerId creates a record. The ampersand in the name would end the query
        // value if it were sent raw, and it must come back as a plain "&", not as an HTML entity.
        const auto reg = server.post("/mobile/register/customer", {{"customerId", ""},
                                                                   {"phoneList", first},
                                                                   {"name", "Siti & Co"},
                                                                   {"email", "siti@example.com"},
                                                                   {"address", ""}});
        QVERIFY(reg.json["id"].is_number_integer());
        QCOMPARE(text(reg.json["customerName"]), QString("Siti & Co"));
        QCOMPARE(text(reg.json["customerEmail"]), QString("siti@example.com"));
        const long long id = reg.json["id"].get<long long>();

        // Obtained while the first number still owns the record; the move below presents this
        // session.
        const std::string token = server.tokenFor(first);
        const auto profile = server.post("/mobile/customer/detail", {{"phone", first}},
                                         json{{"phone", first}}.dump(), token);
        QCOMPARE(profile.status, 200);
        QCOMPARE(profile.json["id"].get<long long>(), id);
        QCOMPARE(text(profile.json["customerName"]), QString("Siti & Co"));

        // Re-registration as the app makes it: the new number is verified, the request
        // names the record by its id and carries the session of the old number.
        QVERIFY(server.verifyPhone(second));
        const auto moved = server.post("/mobile/register/customer",
                                       {{"customerId", std::to_string(id)},
                                        {"phoneList", second},
                                        {"name", "Siti"},
                                        {"email", "siti@example.com"},
                                        {"address", ""}},
                                       "{}", token);
        // The same id shows that the existing record was changed and no second one created.
        QCOMPARE(moved.json["id"].get<long long>(), id);
        const std::string newToken = server.tokenFor(second);
        const auto now = server.post("/mobile/customer/detail", {{"phone", second}},
                                     json{{"phone", second}}.dump(), newToken);
        QCOMPARE(now.json["id"].get<long long>(), id);
        QCOMPARE(text(now.json["customerName"]), QString("Siti"));
        // Nobody has the old number any more.
        const auto old = server.post("/mobile/customer/detail", {{"phone", first}},
                                     json{{"phone", first}}.dump(), server.tokenFor(first));
        // A number without a record gets 500, as in profileOfUnknownNumberIs500; a session that
        // has ended would give 401 instead.
        QCOMPARE(old.status, 500);
        QVERIFY(old.json["message"].is_string());
    }

    void aMovedRecordTakesItsBookingsToTheNewNumber()
    {
        const std::string before = "081285550011";
        const std::string after = "081285550012";
        QVERIFY(!server.newCustomer(before, "Rudi").empty());
        const std::string oldToken = server.tokenFor(before);
        const long long id =
            server.post("/mobile/customer/detail", {{"phone", before}}, "{}", oldToken)
                .json["id"]
                .get<long long>();
        // Booked before the move, for seat 7 on route 3 five days ahead, so that there is a
        // booking which has to follow the record.
        const long long booking =
            server.book(oldToken, before, server.departure(oldToken, 3, 5), "7")
                .json["bookingId"]
                .get<long long>();

        QVERIFY(server.verifyPhone(after));
        const auto moved = server.post("/mobile/register/customer",
                                       {{"customerId", std::to_string(id)},
                                        {"phoneList", after},
                                        {"name", "Rudi"},
                                        {"email", "rudi@example.com"},
                                        {"address", ""}},
                                       "{}", oldToken);
        QCOMPARE(moved.json["id"].get<long long>(), id);
        const std::string newToken = server.tokenFor(after);
        // statusOf gives 0 for a booking that is not listed, so 1 also proves that it is in the
        // new number's list.
        QCOMPARE(server.statusOf(newToken, after, booking), 1);
        // In nlohmann json a missing bookingId reads as null, whose size is 0, so an answer
        // without that field counts as an empty list too.
        QCOMPARE(server.bookings(server.tokenFor(before), before)["bookingId"].size(), size_t(0));
        // The session that made the move was in use just before; it ends with the old number.
        QCOMPARE(server.post("/mobile/customer/detail", {{"phone", after}}, "{}", oldToken).status,
                 401);
        // This request names no phone, so its 401 must come from the session itself and not from a
        // number that does not match the token.
        QCOMPARE(
            server.post("/mobile/manifest/picker", {{"date", "2030-01-01"}}, "{}", oldToken).status,
            401);
    }

    // Verification without registration gives a token but no customer record, so the request gets
    // past the session check and fails on the lookup.
    void profileOfUnknownNumberIs500()
    {
        const std::string phone = "081299990001";
        QVERIFY(server.verifyPhone(phone));
        const std::string token = server.tokenFor(phone);
        const auto reply = server.post("/mobile/customer/detail", {{"phone", phone}},
                                       json{{"phone", phone}}.dump(), token);
        QCOMPARE(reply.status, 500);
        QVERIFY(reply.json["message"].is_string());
    }

    // The demo number does have a record, so the refusal is about who asks, not about a missing
    // profile. It arrives as HTTP 200 and shows only in the body, where customerName must be
    // absent.
    void profileOfAnotherNumberIsForbidden()
    {
        const std::string phone = "081299990002";
        QVERIFY(server.verifyPhone(phone));
        const std::string token = server.tokenFor(phone);
        const auto reply = server.post("/mobile/customer/detail", {{"phone", "081200000001"}},
                                       json{{"phone", "081200000001"}}.dump(), token);
        QCOMPARE(reply.status, 200);
        QCOMPARE(text(reply.json["message"]), QString("access forbidden."));
        QVERIFY(reply.json["errorMessage"].is_string());
        QVERIFY(!reply.json.contains("customerName"));
    }

    void bannersAreAbsoluteAndServed()
    {
        const std::string token = server.tokenFor(ServerProcess::kDemoPhone);
        const auto reply = server.post("/mobile/apps/banner", {}, "{}", token);
        QCOMPARE(reply.status, 200);
        QVERIFY(!reply.json.contains("errorMessage"));
        const auto& urls = reply.json["bannerUrl"];
        QCOMPARE(urls.size(), size_t(2));
        for (const auto& url : urls) {
            const std::string u = url.get<std::string>();
            const std::string prefix = server.origin() + "/static/image/banner/";
            // rfind with position 0 matches only at the start, so the URL must be absolute and
            // carry this server's own port.
            QVERIFY2(u.rfind(prefix, 0) == 0, u.c_str());
            // get takes a path, so the origin is cut off and the rest starts at
            // /static/image/banner/.
            const auto picture = server.get(u.substr(server.origin().size()));
            QCOMPARE(picture.status, 200);
            QCOMPARE(picture.contentType, std::string("image/jpeg"));
            QVERIFY(picture.body.size() < 80 * 1024);
            const QImage image = QImage::fromData(
                QByteArray(picture.body.data(), static_cast<int>(picture.body.size())), "JPG");
            // An image that cannot be decoded is null and measures 0 by 0, so this catches broken
            // data as well as wrong dimensions.
            QCOMPARE(image.size(), QSize(480, 520));
        }
    }

private:
    ServerProcess server;
};

// No GUI application is needed, because QImage decodes under a plain QCoreApplication.
QTEST_GUILESS_MAIN(AccountTest)
#include "tst_account.moc"
