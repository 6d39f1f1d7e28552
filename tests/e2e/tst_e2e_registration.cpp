/*
 * Registers new phone numbers through the app's screens, reading the code from the server's
 * mailbox, and checks what a restart or a change of number keeps. Each test has its own server and
 * storage directory, and StartedApp ties one running app to them. The screens come in a fixed
 * order: agreement, number, code, profile, completion, tutorial, menu. A failed check inside the
 * shared registration helper leaves just that helper, so a test that goes on to use its outcome
 * asks whether the test has failed.
 */
#include "FakeDevice.h"
#include "Main.h"
#include "RealPlatform.h"
#include "StandIn.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainLicenseAgreement.h"
#include "movieclips/MainRegistration.h"
#include "movieclips/MainTutorial.h"
#include "movieclips/registration/Complete.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"
#include "net/Connect.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Storage.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QtTest>

using namespace movieclips::registration;

namespace {

// Milliseconds, as an upper limit: a wait ends as soon as its condition holds.
constexpr int wait = 15000;

// The app started on a phone with this storage, against the server.
struct StartedApp
{
    StartedApp(const testing::StandIn& server, const QString& storage) : phone(storage)
    {
        // Attached before start(), so that the connection is in place for whatever the app
        // requests while starting.
        net::Connect::attach(server.setup(), phone.http, phone.tokenHttp);
        main.start(480, 800);
    }
    // A destructor's body runs before the members are destroyed, so the connection lets go of the
    // phone's HTTP clients while they still exist. Attaching is static, shared by the process, so
    // two of these must not overlap.
    ~StartedApp() { net::Connect::detach(); }

    // Declared before main, which is initialised from phone.platform and has to be destroyed
    // first.
    testing::RealPlatform phone;
    Main main{phone.platform};
};

} // namespace

// A new customer from the agreement to the main menu against the stand-in,
// and the next start straight to the menu.
class TestE2eRegistration : public QObject
{
    Q_OBJECT

    // The stand-in's development mailbox: the latest code sent to a number.
    QString smsCode(const testing::StandIn& server, const QString& number)
    {
        // The manager is the parent of its replies. Declared first, it is destroyed last, after
        // the reply has been deleted and has left it, so nothing is deleted twice.
        QNetworkAccessManager manager;
        std::unique_ptr<QNetworkReply> reply(
            manager.get(QNetworkRequest(QUrl(server.setup().HOST_NAME + "/dev/sms/" + number))));
        // A timeout gives an empty string, and so does a body that is not JSON or has no "code".
        // The caller's check for six characters catches all three.
        if (!QTest::qWaitFor([&] { return reply->isFinished(); }, wait))
            return {};
        return QJsonDocument::fromJson(reply->readAll()).object().value("code").toString();
    }

    template <typename ScreenType> ScreenType* waitFor(Main& main)
    {
        ScreenType* screen = nullptr;
        // qWaitFor keeps the event loop running, so replies and timers go on between polls. The
        // pointer is looked up again at each poll and stays null while another screen or
        // registration page is up. The caller does not own it.
        const bool shown = QTest::qWaitFor(
            [&] {
                auto* registration = qobject_cast<movieclips::MainRegistration*>(main.screen());
                screen = registration ? qobject_cast<ScreenType*>(registration->screen()) : nullptr;
                return screen != nullptr;
            },
            wait);
        return shown ? screen : nullptr;
    }
    static void type(platform::TextFieldPart* field, const QString& text)
    {
        // Setting the text alone would skip whatever the field does on gaining and losing focus,
        // so the three steps follow the order of a real entry.
        field->focusIn();
        field->setText(text);
        field->focusOut();
    }

    // From the agreement through registration to the main menu, as a
    // customer taps it; Main must be on the agreement.
    void registerAs(Main& main, const testing::StandIn& server, const QString& number,
                    const QString& name, const QString& email)
    {
        // The cast gives null if the app is on another screen, which turns a broken precondition
        // into a failed check.
        auto* agreement = qobject_cast<movieclips::MainLicenseAgreement*>(main.screen());
        QVERIFY(agreement);
        agreement->tap(QStringLiteral("acceptBtn"));

        auto* phone = waitFor<SendSMS>(main);
        QVERIFY(phone);
        type(phone->textPhoneNumber(), number);
        phone->tap(QStringLiteral("sendVerifyCodeBtn"));

        auto* code = waitFor<VerifyCode>(main);
        // On failure the server's log is printed, to show how far the request for a code got.
        QVERIFY2(code, qPrintable(server.log()));
        QCOMPARE(main.mobile(), number);
        const QString sent = smsCode(server, number);
        QCOMPARE(sent.size(), 6);
        type(code->textVerifyCode(), sent);
        code->tap(QStringLiteral("verifyCodeBtn"));

        auto* profile = waitFor<UserProfile>(main);
        QVERIFY(profile);
        // The page can be up before its form is ready, so typing waits for that too.
        QTRY_VERIFY_WITH_TIMEOUT(profile->isFormReady(), wait);
        type(profile->textUserName(), name);
        type(profile->textEmail(), email);
        profile->tap(QStringLiteral("continueBtn"));

        auto* complete = waitFor<Complete>(main);
        // If completion never comes, the text of an open dialog is reported as the likely reason.
        // Without a dialog the message is empty.
        QVERIFY2(complete, qPrintable(main.mainPopup()->confirmationDialog()
                                          ? main.mainPopup()->confirmationDialog()->message()
                                          : QString()));
        complete->tap(QStringLiteral("nextBtn"));
        // This check also guards the unchecked cast on the next line, which would be null on any
        // screen but the tutorial.
        QCOMPARE(main.label(), QStringLiteral("tutorial"));
        qobject_cast<movieclips::MainTutorial*>(main.screen())->tap(QStringLiteral("skipBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(main.label(), QStringLiteral("mainMenu"), wait);
    }

private slots:
    void aNewNumberRegistersAndTheNextStartSignsIn()
    {
        testing::StandIn server;
        QVERIFY(server.isRunning());
        QTemporaryDir storage;
        const QString number = QStringLiteral("081277770001");
        QString customerId;
        {
            // The inner block ends this app before the second one attaches, so the next start has
            // nothing but the storage directory to go on.
            StartedApp app(server, storage.path());
            QTRY_COMPARE_WITH_TIMEOUT(app.main.label(), QStringLiteral("licenseAgreement"), wait);
            registerAs(app.main, server, number, QStringLiteral("Budi Santoso"),
                       QStringLiteral("budi@mail.example"));
            if (QTest::currentTestFailed())
                return;
            // Copied out because the app is gone at the end of the block, and the second start
            // must show the same id.
            customerId = app.main.userId;
            QVERIFY(!customerId.isEmpty());
        }
        QFile session(QDir(storage.path()).filePath(QStringLiteral("mobile20")));
        QVERIFY(session.open(QIODevice::ReadOnly));
        // The file holds the bare digits; even a trailing newline would fail this comparison.
        QCOMPARE(session.readAll(), number.toUtf8());

        // Same storage path, no taps: reaching the menu from here depends on what the first run
        // stored.
        StartedApp app(server, storage.path());
        QTRY_COMPARE_WITH_TIMEOUT(app.main.label(), QStringLiteral("mainMenu"), wait);
        QCOMPARE(app.main.userName(), QStringLiteral("Budi Santoso"));
        QCOMPARE(app.main.userId, customerId);
    }

    // Re-registration moves the record to a new number, with the token of
    // the number it leaves.
    void reRegistrationMovesTheRecordToTheNewNumber()
    {
        testing::StandIn server;
        QVERIFY(server.isRunning());
        QTemporaryDir storage;
        StartedApp app(server, storage.path());
        Main& main = app.main;
        QTRY_COMPARE_WITH_TIMEOUT(main.label(), QStringLiteral("licenseAgreement"), wait);
        registerAs(main, server, QStringLiteral("081277770002"), QStringLiteral("Sari"),
                   QStringLiteral("sari@mail.example"));
        if (QTest::currentTestFailed())
            return;
        // Remembered before the move, to tell a moved record from a newly created one.
        const QString customerId = main.userId;

        // What the profile section's re-registration does.
        net::Connect::keepTokenForMove();
        // The token is kept first, while the old number is still set. With the number cleared, the
        // splash screen leads to the agreement again and not to the menu.
        main.setMobile(QString());
        main.show(QStringLiteral("splashScreen"));
        QTRY_COMPARE_WITH_TIMEOUT(main.label(), QStringLiteral("licenseAgreement"), wait);
        registerAs(main, server, QStringLiteral("081277770003"), QStringLiteral("Sari Dewi"),
                   QStringLiteral("sari@mail.example"));
        // The number went from one ending in 0002 to one ending in 0003 and the name changed, yet
        // the id is the same: the old record was updated, and no second customer was made.
        QCOMPARE(main.userId, customerId);
        QCOMPARE(main.userName(), QStringLiteral("Sari Dewi"));
    }
};

QTEST_MAIN(TestE2eRegistration)
#include "tst_e2e_registration.moc"
