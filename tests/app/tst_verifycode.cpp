/*
 * Drives the code entry screen with prepared HTTP replies and checks what it sends, which popup it
 * raises and which screen is up afterwards. A test opens the screen, usually types a code through
 * its field, taps a button by name and then answers the waiting request with respond(). Two
 * requests are covered, the check and the resend; they differ in path and in the reply fields they
 * read. The tests share one fixture, which is rebuilt around each run, and tests that need other
 * settings replace it before opening the screen.
 */
#include "RegistrationFixture.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"

using movieclips::registration::UserProfile;
using movieclips::registration::VerifyCode;
using testing::RegistrationFixture;

namespace {

// Handed to the screen when it is shown, and expected back unchanged as the "mobile" query value
// of both requests.
const QString number = QStringLiteral("081234567890");

} // namespace

// The code screen: the check of the typed code and the resend.
class TestVerifyCode : public QObject
{
    Q_OBJECT
    std::unique_ptr<RegistrationFixture> f;

    // Tests keep this pointer and compare it with f->shown<VerifyCode>() at the end, which proves
    // that the same screen is still up and not a rebuilt one.
    VerifyCode* codeScreen() { return f->showOn<VerifyCode>(QStringLiteral("verifyCode"), number); }
    // Goes through focus in and out as a user would, because the field swaps its hint on those
    // events. Calling setText() alone would skip that handling.
    void type(VerifyCode* screen, const QString& code)
    {
        screen->textVerifyCode()->focusIn();
        screen->textVerifyCode()->setText(code);
        screen->textVerifyCode()->focusOut();
    }

private slots:
    // QtTest calls this before each test and each data row, so request counts start at zero and
    // can be compared as absolute numbers.
    void init() { f = std::make_unique<RegistrationFixture>(); }
    void cleanup() { f.reset(); }

    // The hint is what text() returns here, so the screen has to tell it from a typed code.
    // Otherwise "Enter your code" would be sent as the code.
    void anUntouchedFieldIsInvalidAndNothingIsSent()
    {
        VerifyCode* screen = codeScreen();
        QCOMPARE(screen->textVerifyCode()->text(), QStringLiteral("Enter your code"));
        screen->tap(QStringLiteral("verifyCodeBtn"));
        QVERIFY(screen->alertVerifyCode()->isVisible());
        QCOMPARE(screen->alertVerifyCode()->state(), QStringLiteral("invalid"));
        QCOMPARE(f->t.http.count(), 0);
        // The refusal appears in the screen's own alert, so neither a loader nor a dialog comes
        // up.
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
    }

    // Leaving the field empty brings the hint back, while a typed code must survive a second focus
    // in. Clearing on every focus would lose "A1b2".
    void theHintIsClearedAndRestored()
    {
        VerifyCode* screen = codeScreen();
        platform::TextFieldPart* field = screen->textVerifyCode();
        field->focusIn();
        QVERIFY(field->text().isEmpty());
        field->focusOut();
        QCOMPARE(field->text(), QStringLiteral("Enter your code"));
        field->focusIn();
        field->setText(QStringLiteral("A1b2"));
        field->focusOut();
        field->focusIn();
        QCOMPARE(field->text(), QStringLiteral("A1b2"));
    }

    // The code holds an ampersand and a space on purpose. Unescaped in the query, "a&b 7" would be
    // cut at the ampersand and otp would read back as "a".
    void theCheckSendsTheNumberAndTheCodeAsTyped()
    {
        VerifyCode* screen = codeScreen();
        type(screen, QStringLiteral("a&b 7"));
        screen->tap(QStringLiteral("verifyCodeBtn"));
        QVERIFY(!screen->alertVerifyCode()->isVisible());
        // The request has not been answered yet, so the loader stays up.
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/apps/validate"));
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("mobile")), number);
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("otp")),
                 QStringLiteral("a&b 7"));
    }

    // Each request reads only its own pair of fields.
    void theCheckReadsStatusUnderscoreCode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("refusal"); // "" when it passes
        QTest::newRow("text 1") << QByteArray(R"({"status_code":"1"})") << "";
        // A JSON number passes just as the string does, and the resend's field saying "0" beside
        // it must not turn the pass into a refusal.
        QTest::newRow("number 1, statusCode 0")
            << QByteArray(R"({"status_code":1,"statusCode":"0","statusMessage":"no"})") << "";
        QTest::newRow("statusCode 1 does not pass")
            << QByteArray(R"({"statusCode":"1","status_code":"0","status_message":"Wrong code."})")
            << "Wrong code.";
        // The refusal text is taken from status_message. With that field absent, the general error
        // text is expected instead of "other".
        QTest::newRow("statusMessage is not shown")
            << QByteArray(R"({"status_code":"0","statusMessage":"other"})")
            << core::Message::ERROR_HTTP_STATUS_500;
    }

    void theCheckReadsStatusUnderscoreCode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, refusal);
        VerifyCode* screen = codeScreen();
        type(screen, QStringLiteral("123456"));
        screen->tap(QStringLiteral("verifyCodeBtn"));
        QVERIFY(f->t.http.respond(200, reply));
        // An empty refusal marks a row that passes: the profile screen replaces this one and no
        // dialog is checked.
        if (refusal.isEmpty()) {
            QVERIFY(f->shown<UserProfile>());
            QCOMPARE(f->t.tokenHttp.count(), 1); // the profile screen's own first step
            QCOMPARE(f->main->screenPath(), QStringLiteral("registration/userProfile"));
            return;
        }
        QCOMPARE(f->dialog()->header(), QString());
        QCOMPARE(f->dialog()->message(), refusal);
        // A refusal leaves the user on the same screen, free to try again.
        QCOMPARE(f->shown<VerifyCode>(), screen);
        f->dialog()->tap(QStringLiteral("okBtn"));
        screen->tap(QStringLiteral("verifyCodeBtn")); // and again, as often as needed
        QCOMPARE(f->t.http.count(), 2);
    }

    void theResendReadsStatusCode_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        // Both spellings are present with opposite values, so reading the wrong one would give the
        // wrong dialog text.
        QTest::newRow("sent") << QByteArray(R"({"statusCode":"1","status_code":"0"})")
                              << "Request code success";
        QTest::newRow("sent, number")
            << QByteArray(R"({"statusCode":1})") << "Request code success";
        QTest::newRow("refused, status_code 1 beside")
            << QByteArray(
                   R"({"statusCode":"0","statusMessage":"Wait a minute.","status_code":"1"})")
            << "Wait a minute.";
    }

    // Sent or refused, the resend ends in a dialog without a header and stays on this screen. The
    // code typed beforehand, "9876", must still be in the field.
    void theResendReadsStatusCode()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        VerifyCode* screen = codeScreen();
        type(screen, QStringLiteral("9876"));
        screen->tap(QStringLiteral("reSendCodeBtn"));
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/apps/smsRequest"));
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("mobile")), number);
        QVERIFY(f->t.http.respond(200, reply));
        QCOMPARE(f->dialog()->header(), QString());
        QCOMPARE(f->dialog()->message(), text);
        QCOMPARE(f->shown<VerifyCode>(), screen);
        QCOMPARE(screen->textVerifyCode()->text(), QStringLiteral("9876"));
    }

    void a401RefreshesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("check") << "verifyCodeBtn";
        QTest::newRow("resend") << "reSendCodeBtn";
    }

    // A 401 is reported with its number in the header and the server's message below. The token
    // count of 0 shows that no refresh was tried for either button.
    void a401RefreshesNothing()
    {
        QFETCH(QString, button);
        VerifyCode* screen = codeScreen();
        type(screen, QStringLiteral("123456"));
        screen->tap(button);
        QVERIFY(f->t.http.respond(401, R"({"message":"Unauthenticated."})"));
        QCOMPARE(f->dialog()->header(), QStringLiteral("Vantora error(401)"));
        QCOMPARE(f->dialog()->message(), QStringLiteral("Unauthenticated."));
        f->dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        QCOMPARE(f->t.tokenHttp.count(), 0);
        QCOMPARE(f->shown<VerifyCode>(), screen);
    }

    void theCodeTestNumberIsASettingAndAbsentByDefault_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("skips");
        QTest::newRow("no setting: the old built-in number is checked") << ""
                                                                        << "0877405533962" << false;
        QTest::newRow("set: that number skips") << "081200000077"
                                                << "081200000077" << true;
        // The two numbers differ only in the last digit, so a match on part of the number would
        // fail here.
        QTest::newRow("set: other numbers are checked") << "081200000077"
                                                        << "081200000078" << false;
    }

    void theCodeTestNumberIsASettingAndAbsentByDefault()
    {
        QFETCH(QString, setting);
        QFETCH(QString, mobile);
        QFETCH(bool, skips);
        net::Setup setup = RegistrationFixture::defaultSetup();
        setup.codeBypassNumber = setting;
        f.reset(); // before the next attaches: its end detaches
        f = std::make_unique<RegistrationFixture>(setup);
        auto* screen = f->showOn<VerifyCode>(QStringLiteral("verifyCode"), mobile);
        type(screen, QStringLiteral("whatever"));
        screen->tap(QStringLiteral("verifyCodeBtn"));
        // A skip sends nothing and opens the profile at once. Otherwise one request is waiting and
        // the code screen is still up.
        QCOMPARE(f->t.http.count(), skips ? 0 : 1);
        QCOMPARE(bool(f->shown<UserProfile>()), skips);

        // The resend is never skipped.
        if (!skips) {
            // The waiting check is answered and its dialog closed first, so that the resend button
            // is tapped with no popup above it.
            f->t.http.respond(200, R"({"status_code":"0","status_message":"Wrong code."})");
            f->dialog()->tap(QStringLiteral("okBtn"));
            screen->tap(QStringLiteral("reSendCodeBtn"));
            QCOMPARE(f->t.http.last().url.path(), QStringLiteral("/mobile/apps/smsRequest"));
        }
    }

    // With the SMS setting equal to the screen's own number, both buttons must still send: the
    // count goes to 1 after the resend and to 2 after the check.
    void theSmsTestNumberStillSendsRealRequestsHere()
    {
        net::Setup setup = RegistrationFixture::defaultSetup();
        setup.smsBypassNumber = QStringLiteral("081200000099");
        f.reset(); // before the next attaches: its end detaches
        f = std::make_unique<RegistrationFixture>(setup);
        auto* screen = f->showOn<VerifyCode>(QStringLiteral("verifyCode"), setup.smsBypassNumber);
        // No code has been typed yet; the resend does not need one.
        screen->tap(QStringLiteral("reSendCodeBtn"));
        QCOMPARE(f->t.http.count(), 1);
        f->t.http.respond(200, R"({"statusCode":"1"})");
        f->dialog()->tap(QStringLiteral("okBtn"));
        type(screen, QStringLiteral("123456"));
        screen->tap(QStringLiteral("verifyCodeBtn"));
        QCOMPARE(f->t.http.count(), 2);
        QCOMPARE(f->t.http.last().url.path(), QStringLiteral("/mobile/apps/validate"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(TestVerifyCode)
#include "tst_verifycode.moc"
