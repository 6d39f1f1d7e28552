// Registration: a record moves to a new number only with a session of its current number,
// and the old number's sessions end with the move; first registrations and a known
// customer on a new phone work without one. With --dev, --sms-code fixes the SMS code.
#include "ServerProcess.h"

#include <QTest>

using nlohmann::json;

namespace {

// Sends registration requests to a server process and judges them by the reply, by a snapshot of
// the server's state and by looking the customer up again. The tests share one server, whose
// customers and clock carry over from one test to the next, so phone numbers come from a counter.
// The tests of the fixed SMS code also start processes with options of their own. registration()
// fills in the form, where an empty customerId marks a first registration, and idOf() tells which
// customer a number leads to now.
ServerProcess::Query registration(const std::string& customerId, const std::string& phone,
                                  const std::string& name)
{
    return {{"customerId", customerId},
            {"phoneList", phone},
            {"name", name},
            {"email", "ayu@example.com"},
            {"address", ""}};
}

} // namespace

class RegistrationTest : public QObject
{
    Q_OBJECT

    int nextNumber = 0;

    // A number used twice would meet the customer an earlier test left on the shared server. The
    // first call gives 081271001000, the next 081271001001.
    std::string freshNumber() { return "08127100" + std::to_string(1000 + nextNumber++); }

    // Fetches its own token for the number, so the session under test plays no part in the lookup.
    // A profile without an id gives 0, which the move test rules out with id > 0 before it relies
    // on the value.
    long long idOf(const std::string& phone)
    {
        const auto profile = server.post("/mobile/customer/detail", {{"phone", phone}}, "{}",
                                         server.tokenFor(phone));
        return profile.json.value("id", 0LL);
    }

private slots:
    void initTestCase() { QVERIFY(server.started()); }

    void moveNeedsASessionOfTheCurrentNumber_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<bool>("moves");
        QTest::newRow("none") << "none" << false;
        QTest::newRow("of the new number") << "new" << false;
        QTest::newRow("of a third number") << "third" << false;
        QTest::newRow("expired, of the current number") << "expired" << false;
        QTest::newRow("made up") << "madeUp" << false;
        QTest::newRow("of the current number") << "current" << true;
    }
    void moveNeedsASessionOfTheCurrentNumber()
    {
        QFETCH(QString, session);
        QFETCH(bool, moves);
        const std::string current = freshNumber();
        const std::string next = freshNumber();
        QVERIFY(!server.newCustomer(current, "Ayu").empty());
        const long long id = idOf(current);
        QVERIFY(id > 0);
        std::string bearer;
        if (session == "current") {
            bearer = server.tokenFor(current);
        } else if (session == "expired") {
            bearer = server.tokenFor(current);
            // This is 86,460 seconds, a minute more than a day, after which the token must count
            // as expired. The shared clock stays ahead for the rows that follow, so they take
            // their tokens after the step.
            server.advanceClock(24 * 3600 + 60);
        } else if (session == "third") {
            bearer = server.newCustomer(freshNumber(), "Other");
        } else if (session == "madeUp") {
            bearer = std::string(64, 'a');
        }
        // The new number is verified in every row, which leaves the session as the one thing that
        // differs. Doing it after the clock step keeps the verification from being a day old.
        QVERIFY(server.verifyPhone(next));
        if (session == "new")
            bearer = server.tokenFor(next);
        // Taken after the sign-ins and the verification above, so that a difference can come only
        // from the registration request.
        const std::string before = server.snapshot();

        const auto reply =
            server.post("/mobile/register/customer",
                        registration(std::to_string(id), next, "Ayu Baru"), "{}", bearer);
        // A refused move is answered with 200 as well; the errorMessage field tells the two
        // outcomes apart.
        QCOMPARE(reply.status, 200);
        if (!moves) {
            QVERIFY2(text(reply.json["errorMessage"]).contains("current number"),
                     reply.body.c_str());
            QVERIFY(!reply.json.contains("id"));
            QCOMPARE(server.snapshot(), before);
            // Comes after the snapshot comparison, because the lookup sends requests of its own.
            QCOMPARE(idOf(current), id);
            return;
        }
        QVERIFY2(!reply.json.contains("errorMessage"), reply.body.c_str());
        QCOMPARE(reply.json["id"].get<long long>(), id);
        // A lookup by the new number must reach the same customer, not a second one made by the
        // request.
        QCOMPARE(idOf(next), id);
        // The old number's session ended with the move.
        QCOMPARE(server.post("/mobile/apps/banner", {}, "{}", bearer).status, 401);
    }

    void firstRegistrationNeedsNoSession()
    {
        const std::string phone = freshNumber();
        QVERIFY(server.verifyPhone(phone));
        const auto reply =
            server.post("/mobile/register/customer", registration("", phone, "Ayu Pertama"));
        QVERIFY2(reply.json.contains("id"), reply.body.c_str());
        QCOMPARE(idOf(phone), reply.json["id"].get<long long>());
    }

    // The profile step found the id for this very number: an update, no session needed.
    void knownCustomerOnANewPhoneNeedsNoSession()
    {
        const std::string phone = freshNumber();
        QVERIFY(!server.newCustomer(phone, "Ayu").empty());
        const long long id = idOf(phone);
        const auto reply = server.post("/mobile/register/customer",
                                       registration(std::to_string(id), phone, "Ayu Lagi"));
        QVERIFY2(!reply.json.contains("errorMessage"), reply.body.c_str());
        QCOMPARE(reply.json["id"].get<long long>(), id);
        QCOMPARE(text(reply.json["customerName"]), QString("Ayu Lagi"));
    }

    void fixedSmsCode()
    {
        ServerProcess fixed({"--sms-code", "246810"});
        QVERIFY(fixed.started());
        // The counter would reach this number only at its 9000th call, so it does not collide with
        // the other tests here.
        const std::string phone = "081271009999";
        const auto sent = fixed.post("/mobile/apps/smsRequest", {{"mobile", phone}});
        QCOMPARE(text(sent.json["statusCode"]), QString("1"));
        const auto checked =
            fixed.post("/mobile/apps/validate", {{"mobile", phone}, {"otp", "246810"}});
        // This endpoint spells the field status_code, while smsRequest answers with statusCode.
        QCOMPARE(text(checked.json["status_code"]), QString("1"));
        // Without it, codes stay random and the development endpoint tells them.
        const auto random = server.post("/mobile/apps/smsRequest", {{"mobile", phone}});
        QCOMPARE(text(random.json["statusCode"]), QString("1"));
        // Checks that a code is reported, not that it differs from the fixed one.
        QVERIFY(server.get("/dev/sms/" + phone).json.contains("code"));
    }

    void fixedSmsCodeNeedsDev_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("without --dev") << QStringList{"--sms-code", "246810"};
        // Six characters, as many as in 246810, so the length cannot be the reason for the
        // refusal.
        QTest::newRow("letters") << QStringList{"--dev", "--sms-code", "abcdef"};
        QTest::newRow("too short") << QStringList{"--dev", "--sms-code", "12"};
    }
    void fixedSmsCodeNeedsDev()
    {
        QFETCH(QStringList, args);
        // The options are valid apart from the row's own, and port 0 lets the system pick a free
        // port, so the exit status 2 points to --sms-code.
        QCOMPARE(ServerProcess::exitStatusOf(QStringList{"--listen", "127.0.0.1:0", "--db",
                                                         "unused.db", "--settings", "unused.json"} +
                                             args),
                 2);
    }

private:
    ServerProcess server;
};

QTEST_GUILESS_MAIN(RegistrationTest)
#include "tst_registration.moc"
