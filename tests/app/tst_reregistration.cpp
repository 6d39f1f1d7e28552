/*
 * Drives the main frame by taps and canned HTTP replies through a re-registration, then inspects
 * the last request sent from the profile form. The fixture holds an old token and user id 77
 * before the walk, and the walk obtains a second token for the new number. What the profile lookup
 * answers decides the outcome: without a record the old customer moves to the new number under the
 * old token, with a record that customer is used and no token is sent. Replies have to be given in
 * the order the screens ask for them.
 */
#include "FrameFixture.h"
#include "mobile/popup/MainPopup.h"
#include "mobile/popup/MessageAlert.h"
#include "movieclips/MainLicenseAgreement.h"
#include "movieclips/MainRegistration.h"
#include "movieclips/MainSplashScreen.h"
#include "movieclips/registration/Complete.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"

#include <QUrlQuery>
#include <QtTest>

using namespace movieclips::registration;

namespace {

// Gives an empty array when the header is absent, which is how a request without a token is
// recognised.
QByteArray authorization(const platform::HttpRequest& request)
{
    for (const auto& [key, value] : request.headers)
        if (key == "Authorization")
            return value;
    return {};
}

// Decodes percent escapes, so the result compares with plain text; an absent key gives an empty
// string.
QString query(const platform::HttpRequest& request, const QString& key)
{
    return QUrlQuery(request.url).queryItemValue(key, QUrl::FullyDecoded);
}

} // namespace

// From the profile section's re-registration to the registration of a new
// number, which carries the token of the number left behind.
class TestReRegistration : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

    // Yields null both when the main screen is not the registration and when the registration
    // shows another screen, so a test can check the current step by its type.
    template <typename ScreenType> ScreenType* shown() const
    {
        auto* registration = qobject_cast<movieclips::MainRegistration*>(f->main->screen());
        return registration ? qobject_cast<ScreenType*>(registration->screen()) : nullptr;
    }
    // Goes through focus in and out around the text, as a user's input would, so field handling
    // tied to focus takes part as well.
    static void type(platform::TextFieldPart* field, const QString& text)
    {
        field->focusIn();
        field->setText(text);
        field->focusOut();
    }
    // YES on the profile section, then the agreement and the new number's
    // code, up to the profile form.
    UserProfile* reRegisterWith(const QString& number, const QByteArray& profileReply, int status)
    {
        f->open(QStringLiteral("myProfile"));
        f->frame()->myProfileMc()->tap(QStringLiteral("reRegistrasiBtn"));
        f->main->mainPopup()->messageAlert()->tap(QStringLiteral("leftBtn"));
        f->dropDeleted();
        // The splash screen waits before it moves on; advancing the test clock by exactly that
        // delay brings up the agreement without real waiting.
        f->t.clock.advance(movieclips::MainSplashScreen::LOGIN_DELAY_MS);
        qobject_cast<movieclips::MainLicenseAgreement*>(f->main->screen())
            ->tap(QStringLiteral("acceptBtn"));

        auto* phone = shown<SendSMS>();
        type(phone->textPhoneNumber(), number);
        phone->tap(QStringLiteral("sendVerifyCodeBtn"));
        f->t.http.respond(200, R"({"statusCode":"1"})");
        auto* code = shown<VerifyCode>();
        type(code->textVerifyCode(), QStringLiteral("123456"));
        code->tap(QStringLiteral("verifyCodeBtn"));
        f->t.http.respond(200, R"({"status_code":"1"})");
        // Tokens are answered on their own HTTP double, between the code check and the profile
        // lookup. From here a new token has been granted, which makes the later check for
        // old-token meaningful.
        f->t.tokenHttp.respond(200, R"({"access_token":"new-token","token_type":"Bearer"})");
        f->t.http.respond(status, profileReply);
        return shown<UserProfile>();
    }

private slots:
    void init()
    {
        f = std::make_unique<testing::FrameFixture>();
        // Stored before the walk starts, so that the token and the user id 77 belong to the number
        // being left behind.
        net::Connect::storeToken(QStringLiteral("old-token"), QStringLiteral("Bearer"));
        f->main->userId = QStringLiteral("77");
    }
    void cleanup() { f.reset(); }

    void aMoveToANewNumberCarriesTheOldNumbersToken()
    {
        // Status 500 with an empty body stands for a lookup that finds no profile; the form still
        // has to open, ready to be filled in.
        UserProfile* profile = reRegisterWith(QStringLiteral("081299990000"), {}, 500);
        QVERIFY(profile);
        QVERIFY(profile->isFormReady());
        type(profile->textUserName(), QStringLiteral("Dewi Lestari"));
        type(profile->textEmail(), QStringLiteral("dewi@mail.test"));
        profile->tap(QStringLiteral("continueBtn"));

        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/register/customer"));
        // Customer 77 keeps its id while phoneList carries the new number, so the request moves
        // the record instead of creating another.
        QCOMPARE(query(request, QStringLiteral("customerId")), QStringLiteral("77"));
        QCOMPARE(query(request, QStringLiteral("phoneList")), QStringLiteral("081299990000"));
        QCOMPARE(authorization(request), QByteArray("Bearer old-token"));
        QVERIFY(f->t.http.respond(
            200, R"({"id":77,"customerName":"Dewi Lestari","customerEmail":"dewi@mail.test"})"));
        QVERIFY(shown<Complete>());
    }

    void aNumberThatHasItsOwnRecordSendsNoToken()
    {
        UserProfile* profile = reRegisterWith(
            QStringLiteral("081299990001"),
            R"({"id":91,"customerName":"Budi","customerEmail":"budi@mail.test"})", 200);
        QVERIFY(profile);
        // The lookup returned customer 91, so the form needs no typing before Continue.
        QVERIFY(profile->isKnownCustomer());
        profile->tap(QStringLiteral("continueBtn"));
        const platform::HttpRequest& request = f->t.http.last();
        // The id comes from the found record, not from the 77 set in init, and the old number's
        // token must not go with it.
        QCOMPARE(query(request, QStringLiteral("customerId")), QStringLiteral("91"));
        QVERIFY(authorization(request).isEmpty());
    }
};

QTEST_MAIN(TestReRegistration)
#include "tst_reregistration.moc"
