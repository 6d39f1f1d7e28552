/*
 * Follows registration from the licence agreement to the phone number screen and on to the code
 * screen, against a fake server. A test opens the screen with phoneScreen() and sends a number
 * with typeAndSend(); the outcome is an alert on the screen, a request behind the loader, or a
 * direct step to the code screen for the configured test number. The number becomes the
 * application's mobile only when that next step is reached, while refusals and failures leave it
 * empty and keep the same screen. The last tests check how the test numbers get into the settings.
 */
#include "RegistrationFixture.h"
#include "movieclips/MainLicenseAgreement.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/VerifyCode.h"

#include <QTemporaryDir>

using movieclips::registration::SendSMS;
using movieclips::registration::VerifyCode;
using testing::RegistrationFixture;

// The agreement, the registration container's first state and the phone
// number screen with its code request.
class TestSendSms : public QObject
{
    Q_OBJECT
    std::unique_ptr<RegistrationFixture> f;

    // The pointer is good for as long as the fixture that shows the screen; a test that replaces
    // the fixture has to ask for the screen again.
    SendSMS* phoneScreen() { return f->showOn<SendSMS>(QString(), QString()); }
    void typeAndSend(SendSMS* screen, const QString& number)
    {
        // Focus comes before the text and goes before the tap, as when someone types, because the
        // field's hint follows the focus.
        screen->textPhoneNumber()->focusIn();
        screen->textPhoneNumber()->setText(number);
        screen->textPhoneNumber()->focusOut();
        screen->tap(QStringLiteral("sendVerifyCodeBtn"));
    }

private slots:
    void init() { f = std::make_unique<RegistrationFixture>(); }
    // Reset here and not just replaced in init(): make_unique would build the next fixture before
    // the old one is destroyed, and the end of the old one would then detach the connection that
    // the new one had just attached.
    void cleanup() { f.reset(); }

    void acceptingLeadsToRegistrationOnItsFirstState()
    {
        f->main->show(QStringLiteral("licenseAgreement"));
        auto* agreement = qobject_cast<movieclips::MainLicenseAgreement*>(f->main->screen());
        QVERIFY(agreement);
        // The text area gets the visible height less 420 units, here 380.
        QCOMPARE(agreement->maskHeight(), 800.0 - 420);
        agreement->tap(QStringLiteral("acceptBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("registration"));
        // The first state adds nothing to the path, unlike the code screen, which appears as
        // registration/verifyCode.
        QCOMPARE(f->main->screenPath(), QStringLiteral("registration"));
        QVERIFY(f->shown<SendSMS>());
        QCOMPARE(f->t.device.quitCount, 0);
    }

    void decliningEndsTheAppAndStoresNothing()
    {
        f->main->show(QStringLiteral("licenseAgreement"));
        auto* agreement = qobject_cast<movieclips::MainLicenseAgreement*>(f->main->screen());
        agreement->tap(QStringLiteral("declineBtn"));
        // The fake device counts the call instead of ending the process, so the checks after it
        // still run.
        QCOMPARE(f->t.device.quitCount, 1);
        QCOMPARE(f->main->label(), QStringLiteral("licenseAgreement"));
        QVERIFY(!QFile::exists(f->main->mySessionMobileFile));
    }

    void theViewportFollowsTheDisplayHeight()
    {
        // The scale 2.25 is 1080 / 480. It makes the visible height about 853.3, which leaves
        // about 433.3 for the text.
        f->main->start(1080, 1920); // visible height 1920 / 2.25
        f->main->show(QStringLiteral("licenseAgreement"));
        auto* agreement = qobject_cast<movieclips::MainLicenseAgreement*>(f->main->screen());
        QCOMPARE(agreement->maskHeight(), 1920 / 2.25 - 420);
    }

    void theNumberNeedsSixCharacters_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        // Five and six characters lie on either side of the limit.
        QTest::newRow("five digits") << "08123" << false;
        QTest::newRow("six digits") << "081234" << true;
        QTest::newRow("a long number, leading zero kept") << "0812345678901234" << true;
    }

    void theNumberNeedsSixCharacters()
    {
        QFETCH(QString, number);
        QFETCH(bool, sent);
        SendSMS* screen = phoneScreen();
        typeAndSend(screen, number);
        QCOMPARE(f->t.http.count(), sent ? 1 : 0);
        // Alert and request exclude each other: a number that is too short is stopped on the
        // screen, without a request and without a popup.
        QCOMPARE(screen->alertPhone()->isVisible(), !sent);
        if (!sent) {
            QCOMPARE(screen->alertPhone()->state(), QStringLiteral("invalid"));
            QCOMPARE(f->popupState(), QStringLiteral("blank"));
            return;
        }
        // No reply is given in this test, so the loader stays up and the request can be looked at
        // in peace.
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/apps/smsRequest"));
        // Compared as text: a number converted to an integer on the way would lose its leading
        // zero and fail here.
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("mobile")), number);
        // Nobody is signed in during registration, so the request goes out without a token.
        QVERIFY(RegistrationFixture::header(request, "Authorization").isEmpty());
    }

    void theHintGivesWayToFocusAndComesBackOnlyOverAnEmptyField()
    {
        SendSMS* screen = phoneScreen();
        platform::TextFieldPart* field = screen->textPhoneNumber();
        QCOMPARE(screen->textPhoneNumberHint(), QStringLiteral("- Your Phone Number -"));
        QVERIFY(field->text().isEmpty()); // the hint is a text of its own

        field->focusIn();
        QVERIFY(screen->textPhoneNumberHint().isEmpty());
        // Nothing was typed, so leaving the field brings the hint back; below, the same step after
        // typing "0812" must not.
        field->focusOut();
        QCOMPARE(screen->textPhoneNumberHint(), QStringLiteral("- Your Phone Number -"));

        field->focusIn();
        field->setText(QStringLiteral("0812"));
        field->focusOut();
        QVERIFY(screen->textPhoneNumberHint().isEmpty());
        // Coming back to a filled field must neither clear the text nor bring the hint.
        field->focusIn();
        QVERIFY(screen->textPhoneNumberHint().isEmpty());
        QCOMPARE(field->text(), QStringLiteral("0812"));
    }

    void aSentCodeLeadsToTheCodeScreen_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The server may send its status as text or as a number; both forms of 1 mean that the
        // code was sent.
        QTest::newRow("text 1") << QByteArray(R"({"statusCode":"1"})");
        QTest::newRow("number 1") << QByteArray(R"({"statusCode":1,"statusMessage":"sent"})");
        // The code check's field means nothing to the code request.
        QTest::newRow("status_code 0 beside")
            << QByteArray(R"({"statusCode":"1","status_code":"0"})");
    }

    void aSentCodeLeadsToTheCodeScreen()
    {
        QFETCH(QByteArray, reply);
        SendSMS* screen = phoneScreen();
        // Watches from before the request, so a change of path that came too early or twice would
        // show in the count.
        QSignalSpy pathChanged(f->registration(), &movieclips::MainRegistration::pathChanged);
        typeAndSend(screen, QStringLiteral("081299990000"));
        QVERIFY(f->main->mobile().isEmpty()); // not before the code was sent
        QVERIFY(f->t.http.respond(200, reply));
        QCOMPARE(pathChanged.count(), 1);
        QCOMPARE(f->main->mobile(), QStringLiteral("081299990000"));
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        QVERIFY(f->shown<VerifyCode>());
        QCOMPARE(f->main->screenPath(), QStringLiteral("registration/verifyCode"));
        screen->tap(QStringLiteral("sendVerifyCodeBtn")); // the old screen no longer listens
        QCOMPARE(f->t.http.count(), 1);
    }

    void aRefusalShowsTheServersTextWithoutTitle_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("statusCode 0")
            << QByteArray(R"({"statusCode":"0","statusMessage":"Wait a minute."})")
            << "Wait a minute.";
        // Success has to be stated: a reply without statusCode is a refusal, just like one with 0
        // or 2.
        QTest::newRow("no statusCode")
            << QByteArray(R"({"statusMessage":"Number blocked."})") << "Number blocked.";
        // With no statusMessage to show, the dialog falls back to the general server error text.
        QTest::newRow("nothing to show")
            << QByteArray(R"({"statusCode":"2"})") << core::Message::ERROR_HTTP_STATUS_500;
    }

    void aRefusalShowsTheServersTextWithoutTitle()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, text);
        SendSMS* screen = phoneScreen();
        typeAndSend(screen, QStringLiteral("081299990000"));
        QVERIFY(f->t.http.respond(200, reply));
        QCOMPARE(f->popupState(), QStringLiteral("confirmationDialog"));
        QCOMPARE(f->dialog()->header(), QString());
        QCOMPARE(f->dialog()->message(), text);
        QVERIFY(f->main->mobile().isEmpty());
        // The same object and not merely the same kind of screen: it was not built anew behind the
        // dialog.
        QCOMPARE(f->shown<SendSMS>(), screen);

        f->dialog()->tap(QStringLiteral("okBtn"));
        screen->textPhoneNumber()->setText(QStringLiteral("081299990001"));
        screen->tap(QStringLiteral("sendVerifyCodeBtn")); // may try again
        // The second request shows that a refusal does not leave the screen locked as if it were
        // still waiting.
        QCOMPARE(f->t.http.count(), 2);
    }

    void failuresFollowTheRulesWithoutARefresh_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        // The server's own message wins when there is one. An empty body and one that is not JSON
        // both fall back to the general text, and status 0 has a header and a text of its own.
        QTest::newRow("401 with message")
            << 401 << QByteArray(R"({"message":"Unauthenticated."})") << "Vantora error(401)"
            << "Unauthenticated.";
        QTest::newRow("401 without body")
            << 401 << QByteArray() << "Vantora error(401)" << core::Message::ERROR_HTTP_STATUS_500;
        QTest::newRow("no connection")
            << 0 << QByteArray() << "Connetion lost" << core::Message::INTERNET_CONNECTION_ERROR;
        QTest::newRow("503 html") << 503 << QByteArray("<html>down</html>") << "Vantora error(503)"
                                  << core::Message::ERROR_HTTP_STATUS_500;
    }

    void failuresFollowTheRulesWithoutARefresh()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, header);
        QFETCH(QString, text);
        SendSMS* screen = phoneScreen();
        typeAndSend(screen, QStringLiteral("081299990000"));
        QVERIFY(f->t.http.respond(status, body));
        QCOMPARE(f->dialog()->header(), header);
        QCOMPARE(f->dialog()->message(), text);
        // On a signed-in screen, OK after a 401 asks for a new token. This request went out
        // without one, so here OK just closes the dialog.
        f->dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        QCOMPARE(f->t.tokenHttp.count(), 0); // OK refreshed nothing
        QCOMPARE(f->shown<SendSMS>(), screen);
        QVERIFY(f->main->mobile().isEmpty());
    }

    void theSmsTestNumberIsASettingAndAbsentByDefault_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("skips");
        QTest::newRow("no setting: the old built-in number is sent") << ""
                                                                     << "575020868" << false;
        QTest::newRow("set: that number skips") << "081200000099"
                                                << "081200000099" << true;
        QTest::newRow("set: other numbers are sent") << "081200000099"
                                                     << "081200000098" << false;
    }

    void theSmsTestNumberIsASettingAndAbsentByDefault()
    {
        QFETCH(QString, setting);
        QFETCH(QString, number);
        QFETCH(bool, skips);
        // Changed in a copy before the fixture is built, because the fixture attaches the
        // connection with the settings it is given.
        net::Setup setup = RegistrationFixture::defaultSetup();
        setup.smsBypassNumber = setting;
        f.reset(); // before the next attaches: its end detaches
        f = std::make_unique<RegistrationFixture>(setup);
        SendSMS* screen = phoneScreen();
        typeAndSend(screen, number);
        // The skipped case looks like a sent code from outside: code screen shown, number kept, no
        // loader left. The other case waits on the loader with its number not yet taken over.
        QCOMPARE(f->t.http.count(), skips ? 0 : 1);
        QCOMPARE(f->popupState(), skips ? QStringLiteral("blank") : QStringLiteral("loader"));
        QCOMPARE(bool(f->shown<VerifyCode>()), skips);
        QCOMPARE(f->main->mobile(), skips ? number : QString());
    }

    void theTestNumbersAreReadFromTheSettingsFileOnlyWhenThere()
    {
        QTemporaryDir dir;
        // Writes a settings file with the four basic entries plus `extra`, which has to begin with
        // its own comma because it follows the last of them. Truncating lets the second call start
        // from an empty file, and closing puts the text on disk before it is loaded.
        const auto load = [&](const QByteArray& extra) {
            QFile file(dir.filePath(QStringLiteral("settings.json")));
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write(
                R"({"HOST_NAME":"https://api.test.example","clientId":"1","clientSecret":"2",)"
                R"("servicePhoneNumber":"3")" +
                extra + "}");
            file.close();
            return net::Setup::load(file.fileName());
        };
        const auto without = load("");
        QVERIFY(without);
        QVERIFY(without->smsBypassNumber.isEmpty());
        QVERIFY(without->codeBypassNumber.isEmpty());
        // A setting that is absent and a number that is empty are equal as strings. That must not
        // count as a match, or an empty number would skip the check.
        QVERIFY(!without->skipsSmsRequest(QString()));
        QVERIFY(!without->skipsCodeCheck(QString()));

        const auto with = load(R"(,"smsBypassNumber":"0811","codeBypassNumber":"0822")");
        QVERIFY(with);
        // Each number opens its own step and not the other: 0811 skips the request but not the
        // code check, 0822 the reverse.
        QVERIFY(with->skipsSmsRequest(QStringLiteral("0811")));
        QVERIFY(!with->skipsSmsRequest(QStringLiteral("0822")));
        QVERIFY(with->skipsCodeCheck(QStringLiteral("0822")));
        QVERIFY(!with->skipsCodeCheck(QStringLiteral("0811")));
    }

    void theShippedSettingsHaveNoTestNumbers_data()
    {
        QTest::addColumn<QString>("file");
        // QFINDTESTDATA also looks relative to this source file, so the test does not depend on
        // the directory it is started from.
        QTest::newRow("demo") << QFINDTESTDATA("../../config/demo.json");
        QTest::newRow("example") << QFINDTESTDATA("../../config/example.json");
    }

    void theShippedSettingsHaveNoTestNumbers()
    {
        QFETCH(QString, file);
        QString error;
        const auto setup = net::Setup::load(file, &error);
        // Loading comes first, with its error text as the failure message: only settings that were
        // really read can show that the two numbers are absent.
        QVERIFY2(setup, qPrintable(error));
        QVERIFY(setup->smsBypassNumber.isEmpty());
        QVERIFY(setup->codeBypassNumber.isEmpty());
    }
};

QTEST_MAIN(TestSendSms)
#include "tst_sendsms.moc"
