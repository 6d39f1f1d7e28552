/*
 * Sends each operation in the table through net::Connect twice, first with a context that stays
 * alive and then with one that is gone by the time the answer comes, and compares the effects.
 * Requests end up in the fake channels, where the test answers them by hand; dialogs go through
 * Outcome to popup, whose state tells whether anything was shown. Connect's channels and outcome
 * view are shared static state, set in init and withdrawn in cleanup. Two shorter tests cover a
 * handler that takes the whole reply and a call with no channel attached.
 */
#include "TestPlatform.h"
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/Outcome.h"
#include "net/Connect.h"

#include <QtTest>

#include <functional>
#include <memory>

using net::Connect;

namespace {

using Send = std::function<void(QObject* context, net::Handling)>;

// One call to Connect with its arguments fixed inside the function, so that a single test body can
// run calls with quite different parameters.
struct Operation
{
    // Called twice per row, each time with a new Handling, because the call moves it away.
    Send send;
    // Which connection carries it.
    bool token = false;
};

} // namespace

// Lets an Operation travel in a test data column as a QVariant. It has to stand at global scope,
// after the type is complete.
Q_DECLARE_METATYPE(Operation)

// A reply reaches only the object that asked while it still exists: one that
// arrives later runs nothing of the caller's and shows nothing.
class TestReplyContext : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    std::unique_ptr<mobile::popup::MainPopup> popup;
    // Holds a reference to popup, so it is created after it and destroyed before it.
    std::unique_ptr<mobile::popup::Outcome> outcome;

    // The fake answer must go to the channel that carried the request; on the other one the call
    // would stay unanswered.
    testing::FakeHttp& connectionOf(const Operation& operation)
    {
        return operation.token ? t->tokenHttp : t->http;
    }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                        t->http, t->tokenHttp);
        popup = std::make_unique<mobile::popup::MainPopup>(t->clock);
        outcome = std::make_unique<mobile::popup::Outcome>(*popup);
        Connect::setOutcomeView(outcome.get());
    }
    void cleanup()
    {
        // Connect holds only a plain pointer to the outcome, so this must be cleared before
        // outcome is destroyed.
        Connect::setOutcomeView(nullptr);
        Connect::detach();
        outcome.reset();
        popup.reset();
        t.reset();
    }

    void lateReplyFindsNobody_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");

        // Each operation gives four rows. The success body carries errorCode, statusCode and
        // status_code together, so that whichever of them an operation looks at says success.
        // Status 0 with no body is a lost connection.
        const auto add = [](const char* name, Operation operation) {
            // What would run the handler, and each kind of dialog.
            QTest::addRow("%s: success", name)
                << operation << 200
                << QByteArray(R"({"errorCode":0,"statusCode":1,"status_code":1})");
            QTest::addRow("%s: refusal", name)
                << operation << 200
                << QByteArray(R"({"errorMessage":"No","errorCode":1,"errors":["No"]})");
            QTest::addRow("%s: lost", name) << operation << 0 << QByteArray();
            QTest::addRow("%s: expired", name)
                << operation << 401 << QByteArray(R"({"message":"x"})");
        };
        // The trailing true sends the test's answer to the token channel; the others leave it at
        // false.
        add("token",
            {[](QObject* c, net::Handling h) { Connect::token(c, "0811", std::move(h)); }, true});
        add("imageView",
            {[](QObject* c, net::Handling h) { Connect::imageView(c, std::move(h)); }});
        add("requestCodeVerification", {[](QObject* c, net::Handling h) {
                Connect::requestCodeVerification(c, "0811", std::move(h));
            }});
        add("smsVerificataion", {[](QObject* c, net::Handling h) {
                Connect::smsVerificataion(c, "0811", "1234", std::move(h));
            }});
        add("registerCustomer", {[](QObject* c, net::Handling h) {
                Connect::registerCustomer(c, "", "0811", "Ani", "a@b.co", "", std::move(h));
            }});
        add("registerMovingCustomer", {[](QObject* c, net::Handling h) {
                Connect::registerMovingCustomer(c, "7", "0811", "Ani", "a@b.co", "", std::move(h));
            }});
        add("userProfile",
            {[](QObject* c, net::Handling h) { Connect::userProfile(c, "0811", std::move(h)); }});
        add("order", {[](QObject* c, net::Handling h) {
                Connect::order(c, "schedule", "3", "SH", "7", "2", "2027-3-5", "", std::move(h));
            }});
        // With "seat" as the method no request is sent and the answer comes within the call
        // itself. The test recognises this case by the start of its name, "order with", so
        // renaming the row would make it wait for a request that never comes.
        add("order with an unknown method", {[](QObject* c, net::Handling h) {
                Connect::order(c, "seat", "3", "", "", "", "2027-3-5", "", std::move(h));
            }});
        add("checkPromoCode", {[](QObject* c, net::Handling h) {
                Connect::checkPromoCode(c, "99", 1, "HEMAT", std::move(h));
            }});
        add("getPaymentMethod", {[](QObject* c, net::Handling h) {
                Connect::getPaymentMethod(c, "0811", "99", std::move(h));
            }});
        add("getPaymentNowMethod", {[](QObject* c, net::Handling h) {
                Connect::getPaymentNowMethod(c, "0811", "99", std::move(h));
            }});
        add("booking", {[](QObject* c, net::Handling h) {
                Connect::booking(c, "0811", "99", "SH", "0", "5", "", std::move(h));
            }});
        add("myOrder",
            {[](QObject* c, net::Handling h) { Connect::myOrder(c, "0811", std::move(h)); }});
        add("cancelBooking",
            {[](QObject* c, net::Handling h) { Connect::cancelBooking(c, "1", std::move(h)); }});
        add("reschedule", {[](QObject* c, net::Handling h) {
                Connect::reschedule(c, "1", "99", "SH", "5", std::move(h));
            }});
        add("reschedulePayment", {[](QObject* c, net::Handling h) {
                Connect::reschedulePayment(c, "2", "10", std::move(h));
            }});
        add("getRePaymentMethod", {[](QObject* c, net::Handling h) {
                Connect::getRePaymentMethod(c, "1", std::move(h));
            }});
        add("refundMethod",
            {[](QObject* c, net::Handling h) { Connect::refundMethod(c, std::move(h)); }});
        add("refundBank",
            {[](QObject* c, net::Handling h) { Connect::refundBank(c, std::move(h)); }});
        add("refundReason",
            {[](QObject* c, net::Handling h) { Connect::refundReason(c, std::move(h)); }});
        add("refund", {[](QObject* c, net::Handling h) {
                Connect::refund(c, "1", "1", "14", "3", "Ani", "0123", std::move(h));
            }});
    }

    void lateReplyFindsNobody()
    {
        QFETCH(Operation, operation);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        const bool reachesTheServer = !QByteArray(QTest::currentDataTag()).startsWith("order with");

        // While the context lives, the same answer runs the handler or shows
        // a dialog: what the late one must not do.
        int ran = 0;
        QObject alive;
        // Puts the popup into a known state, so that a dialog shows as a change from "loader".
        popup->showLoader();
        operation.send(&alive, [&](const net::Reply&) { ++ran; });
        if (reachesTheServer)
            QVERIFY(connectionOf(operation).respond(status, body));
        // Proves that the answer does have an effect, by running the handler exactly once or by
        // raising a dialog. Without this half, the checks for silence below could pass on an
        // answer that never does anything.
        QVERIFY(ran == 1 || popup->state() == QLatin1String("confirmationDialog"));

        ran = 0;
        popup->showLoader();
        auto doomed = std::make_unique<QObject>();
        int answers = 0;
        net::Handling handling([&](const net::Reply&) { ++ran; });
        // Counts separately from the handler, because this callback must stay silent for a late
        // answer too, even where the handler would not have run.
        handling.onAnswer([&] { ++answers; });
        if (reachesTheServer) {
            operation.send(doomed.get(), std::move(handling));
            // Destroyed while the request is under way. The respond() after it must still succeed,
            // which shows that the request was pending and only its effect was dropped.
            doomed.reset();
            QVERIFY(connectionOf(operation).respond(status, body));
        } else {
            // Nothing leaves: the answer comes at once, so the context is
            // already gone when the call is made.
            doomed.reset();
            operation.send(nullptr, std::move(handling));
        }
        QCOMPARE(ran, 0);
        QCOMPARE(answers, 0);
        // Still "loader" means that the late reply neither raised a dialog nor closed the loader.
        QCOMPARE(popup->state(), QStringLiteral("loader"));
    }

    // Covers the form of handler that also takes a string, which goes to Connect directly instead
    // of through a net::Handling as in the table.
    void wholeReplyHandlerIsDroppedToo()
    {
        auto context = std::make_unique<QObject>();
        bool called = false;
        Connect::myOrder(context.get(), "0811",
                         [&](const net::Reply&, const QString&) { called = true; });
        context.reset();
        QVERIFY(t->http.respond(200, "{}"));
        QVERIFY(!called);
    }

    void withoutAChannelTheCallerStillHearsOfIt()
    {
        // cleanup() detaches again after this test, so Connect::detach() has to bear two calls in
        // a row.
        Connect::detach();
        popup->showLoader();
        QObject context;
        // The context is alive here, so the failure must be reported. QFAIL returns only from the
        // lambda, but it still marks the test as failed.
        Connect::refundBank(&context, [](const net::Reply&) { QFAIL("no success"); });
        // No reply is fed in and no events are processed, so the dialog has to be up by the time
        // refundBank() returns.
        QCOMPARE(popup->confirmationDialog()->header(), QStringLiteral("Connetion lost"));
    }
};

QTEST_MAIN(TestReplyContext)
#include "tst_reply_context.moc"
