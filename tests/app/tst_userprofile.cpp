/*
 * Follows the profile step of registration from signing in with the confirmed number to the
 * completion screen, answering both HTTP fakes by hand. Opening the screen asks for a token; a
 * granted token leads to a profile request, and its reply chooses between the stored record, an
 * empty form and a dialog. Continue checks both fields and sends the registration, whose reply
 * fills Main's user data and opens the completion screen. Each request is sent only after the
 * reply before it, so tests must answer in that order.
 */
#include "RegistrationFixture.h"
#include "movieclips/registration/Complete.h"
#include "movieclips/registration/UserProfile.h"

#include <QDir>
#include <QFile>

using movieclips::registration::Complete;
using movieclips::registration::UserProfile;
using testing::RegistrationFixture;

namespace {

const QString number = QStringLiteral("081234567890");
const QByteArray tokenOk = R"({"access_token":"tok-new","token_type":"Bearer"})";
const QByteArray knownCustomer =
    R"({"id":42,"customerName":"Dewi Lestari","customerEmail":"dewi@mail.example"})";
// Name and e-mail differ from those in knownCustomer, so a test can tell which reply Main's data
// came from.
const QByteArray registered =
    R"({"id":42,"customerName":"Dewi L","customerEmail":"dewi.l@mail.example"})";

QByteArray readAll(const QString& file)
{
    // The marker text keeps a missing file apart from an empty one when a comparison fails.
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(no file)");
}

} // namespace

// Profile entry: the token and profile steps, both forms, validation,
// registration, and the completion screen's session file.
class TestUserProfile : public QObject
{
    Q_OBJECT
    std::unique_ptr<RegistrationFixture> f;

    // When this returns, the token request has been sent and waits for its reply.
    UserProfile* profileScreen()
    {
        return f->showOn<UserProfile>(QStringLiteral("userProfile"), number);
    }
    // The token granted and the profile answered.
    UserProfile* profileAnswered(int status, const QByteArray& body)
    {
        // Answers in the order of the requests, as there is no profile request until the token is
        // granted. Gives null as soon as a reply is not taken, so callers check the pointer before
        // using it.
        UserProfile* screen = profileScreen();
        if (!f->t.tokenHttp.respond(200, tokenOk))
            return nullptr;
        if (!f->t.http.respond(status, body))
            return nullptr;
        return screen;
    }
    void fill(UserProfile* screen, const QString& name, const QString& email)
    {
        for (auto [field, text] :
             {std::pair{screen->textUserName(), name}, {screen->textEmail(), email}}) {
            // Focus goes in and out around the text, as when a person types, because a field with
            // a hint reacts to focus. An empty text therefore ends up as an untouched field, which
            // the checks refuse.
            field->focusIn();
            field->setText(text);
            field->focusOut();
        }
    }
    void verifyNewCustomerForm(UserProfile* screen)
    {
        QVERIFY(screen->isFormReady());
        QVERIFY(!screen->isKnownCustomer());
        // An unfilled field holds its hint as its text, so the prompts are read through text().
        QCOMPARE(screen->textUserName()->text(), QStringLiteral("Enter your name"));
        QCOMPARE(screen->textEmail()->text(), QStringLiteral("Enter your email"));
        QCOMPARE(screen->textUserName()->pattern(), QStringLiteral("0-9 a-z A-Z .-_"));
        // The same characters as for the name, with @ added.
        QCOMPARE(screen->textEmail()->pattern(), QStringLiteral("0-9 a-z A-Z @.-_"));
        QVERIFY(!screen->isEditFormMcVisible());
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
    }

private slots:
    void init() { f = std::make_unique<RegistrationFixture>(); }
    void cleanup() { f.reset(); }

    void theTokenStepSignsInWithTheConfirmedNumber()
    {
        profileScreen();
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
        QCOMPARE(f->t.tokenHttp.count(), 1);
        // Only the start of the body is compared: it fixes the number and the grant type and
        // leaves the rest open.
        QVERIFY(f->t.tokenHttp.last().body.startsWith("phone=081234567890&grant_type=password"));
        QVERIFY(f->t.tokenHttp.respond(200, tokenOk));
        QCOMPARE(net::Connect::accessToken(), QStringLiteral("tok-new"));
        // Read after the token reply, because that reply is what sends this request. It must
        // already carry the new token.
        const platform::HttpRequest& profile = f->t.http.last();
        QCOMPARE(profile.url.path(), QStringLiteral("/mobile/customer/detail"));
        QCOMPARE(RegistrationFixture::header(profile, "Authorization"),
                 QByteArray("Bearer tok-new"));
        // The loader stays up across both steps, without a gap between them.
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
    }

    void aRefusedTokenGivesTheNewCustomerForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("400 with a message")
            << 400 << QByteArray(R"({"errorMessage":"not registered"})");
        QTest::newRow("401 empty") << 401 << QByteArray();
        QTest::newRow("500 html") << 500 << QByteArray("<html/>");
    }

    void aRefusedTokenGivesTheNewCustomerForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        UserProfile* screen = profileScreen();
        // The status and the body make no difference here. A refusal with a message, an empty 401
        // and an HTML error page all mean a new customer, and none of them opens a dialog.
        QVERIFY(f->t.tokenHttp.respond(status, body));
        QCOMPARE(f->t.http.count(), 0); // no profile request
        verifyNewCustomerForm(screen);
    }

    void aLostConnectionLeavesTheFormUnready_data()
    {
        QTest::addColumn<bool>("atProfile");
        QTest::newRow("token step") << false;
        QTest::newRow("profile step") << true;
    }

    void aLostConnectionLeavesTheFormUnready()
    {
        QFETCH(bool, atProfile);
        UserProfile* screen = profileScreen();
        if (atProfile) {
            QVERIFY(f->t.tokenHttp.respond(200, tokenOk));
            // Status 0 means that no reply came at all. Unlike a refusal it says nothing about the
            // number, so the new-customer form must not open.
            QVERIFY(f->t.http.respond(0));
        } else {
            QVERIFY(f->t.tokenHttp.respond(0));
        }
        QCOMPARE(f->dialog()->header(), QStringLiteral("Connetion lost"));
        QCOMPARE(f->dialog()->message(), core::Message::INTERNET_CONNECTION_ERROR);
        f->dialog()->tap(QStringLiteral("okBtn"));
        QVERIFY(!screen->isFormReady());
        QVERIFY(screen->textUserName()->hint().isEmpty());
        QVERIFY(screen->textUserName()->pattern().isEmpty());
        // Continue neither skips registration nor sends anything.
        screen->tap(QStringLiteral("continueBtn"));
        QCOMPARE(f->shown<UserProfile>(), screen);
        // The count from before the tap: the profile request if that step was reached, otherwise
        // none.
        QCOMPARE(f->t.http.count(), atProfile ? 1 : 0);
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
    }

    void aKnownCustomerSeesTheStoredRecord()
    {
        UserProfile* screen = profileAnswered(200, knownCustomer);
        QVERIFY(screen);
        QVERIFY(screen->isFormReady());
        QVERIFY(screen->isKnownCustomer());
        QCOMPARE(screen->textUserName()->text(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(screen->textEmail()->text(), QStringLiteral("dewi@mail.example"));
        QVERIFY(screen->textUserName()->hint().isEmpty());
        QCOMPARE(screen->textEmail()->pattern(), QStringLiteral("0-9 a-z A-Z @.-_"));
        // The id is a number in the reply and is kept as text.
        QCOMPARE(f->main->userId, QStringLiteral("42"));
        QCOMPARE(f->main->userName(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(f->main->email, QStringLiteral("dewi@mail.example"));
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        // Without hints focus leaves the texts alone.
        screen->textUserName()->focusIn();
        QCOMPARE(screen->textUserName()->text(), QStringLiteral("Dewi Lestari"));
    }

    void theProfileReplyDecidesTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("header"); // "-" for the new-customer form
        QTest::addColumn<QString>("text");
        QTest::newRow("500: nobody has the number")
            << 500 << QByteArray(R"({"errorMessage":"none"})") << "-"
            << "";
        // This message is replaced by the app's own session text, while the message in the next
        // row is shown as it was sent.
        QTest::newRow("access forbidden")
            << 200 << QByteArray(R"({"errorMessage":"x","message":"access forbidden."})") << ""
            << "Your Session Has Expired.";
        QTest::newRow("refusal with a message")
            << 200 << QByteArray(R"({"errorMessage":"x","message":"Account locked."})") << ""
            << "Account locked.";
        // A null message leaves nothing to show, so the refusal is taken as an unknown number.
        QTest::newRow("refusal without a message")
            << 200 << QByteArray(R"({"errorMessage":"x","message":null})") << "-"
            << "";
        // The body is not JSON, so a status of 200 does not help: the dialog shows the stock
        // server error, with the real status in its header.
        QTest::newRow("200 without a reply")
            << 200 << QByteArray("a \"quoted\" text") << "Vantora error(200)"
            << core::Message::ERROR_HTTP_STATUS_500;
        // An empty 404 counts as an unknown number, but with a message, as in the next row, it is
        // an error to show.
        QTest::newRow("404 without a reply") << 404 << QByteArray() << "-"
                                             << "";
        QTest::newRow("404 with a message")
            << 404 << QByteArray(R"({"message":"Not here."})") << "Vantora error(404)"
            << "Not here.";
        QTest::newRow("401 with a message")
            << 401 << QByteArray(R"({"message":"Unauthenticated."})") << "Vantora error(401)"
            << "Unauthenticated.";
        // The body is JSON but has no message, so the stock text fills in. Unlike the empty 404,
        // this does not open the form.
        QTest::newRow("403 without a message")
            << 403 << QByteArray(R"({"error":1})") << "Vantora error(403)"
            << core::Message::ERROR_HTTP_STATUS_500;
    }

    void theProfileReplyDecidesTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, header);
        QFETCH(QString, text);
        UserProfile* screen = profileAnswered(status, body);
        QVERIFY(screen);
        if (header == QLatin1String("-")) {
            verifyNewCustomerForm(screen);
            // No id may be taken over from such a reply.
            QVERIFY(f->main->userId.isEmpty());
            return;
        }
        QCOMPARE(f->dialog()->header(), header);
        QCOMPARE(f->dialog()->message(), text);
        f->dialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(f->t.tokenHttp.count(), 1); // a 401 refreshes nothing either
        // Closing the dialog does not open the form either; the reply left it unready.
        QVERIFY(!screen->isFormReady());
    }

    void aNullNameShowsAndIsSentAsADash()
    {
        UserProfile* screen =
            profileAnswered(200, R"({"id":7,"customerName":null,"customerEmail":"a@b.co"})");
        QVERIFY(screen);
        QCOMPARE(screen->textUserName()->text(), QStringLiteral("-"));
        // The dash counts as a filled name, so it passes the check and is sent as it stands,
        // together with id 7 from the stored record.
        screen->tap(QStringLiteral("continueBtn"));
        QVERIFY(!screen->alertUserName()->isVisible());
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/register/customer"));
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("name")),
                 QStringLiteral("-"));
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("customerId")),
                 QStringLiteral("7"));
    }

    void bothMarkersAreUpdatedInOneTap_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("nameState"); // "" hidden
        QTest::addColumn<QString>("emailState");
        QTest::newRow("untouched") << ""
                                   << ""
                                   << "invalid"
                                   << "invalid";
        // A field that passes is marked valid only while the other one fails. When both pass, as
        // in the last row, both markers stay hidden and the form is sent.
        QTest::newRow("name only") << "Budi"
                                   << ""
                                   << "valid"
                                   << "invalid";
        QTest::newRow("bad e-mail") << "Budi"
                                    << "budi.mail.example"
                                    << "valid"
                                    << "invalid";
        // The field's pattern allows capitals to be typed, but the check on Continue does not
        // accept them.
        QTest::newRow("capital e-mail fails the test") << ""
                                                       << "BUDI@MAIL.EXAMPLE"
                                                       << "invalid"
                                                       << "invalid";
        QTest::newRow("e-mail only") << ""
                                     << "budi@mail.example"
                                     << "invalid"
                                     << "valid";
        QTest::newRow("both") << "Budi Santoso"
                              << "budi@mail.example"
                              << ""
                              << "";
    }

    void bothMarkersAreUpdatedInOneTap()
    {
        QFETCH(QString, name);
        QFETCH(QString, email);
        QFETCH(QString, nameState);
        QFETCH(QString, emailState);
        // A 500 gives the new-customer form, with a hint in both fields.
        UserProfile* screen = profileAnswered(500, {});
        QVERIFY(screen);
        fill(screen, name, email);
        screen->tap(QStringLiteral("continueBtn"));
        // The state is compared only for a visible marker; what a hidden one holds is left open. A
        // failed QCOMPARE returns from the lambda alone, so the second marker is still checked.
        const auto check = [](movieclips::InputFieldAlert* marker, const QString& state) {
            QCOMPARE(marker->isVisible(), !state.isEmpty());
            if (!state.isEmpty())
                QCOMPARE(marker->state(), state);
        };
        check(screen->alertUserName(), nameState);
        check(screen->alertEmail(), emailState);
        // The first request is the profile's. A second one goes out only in the row where both
        // fields pass, the only one with an empty nameState.
        QCOMPARE(f->t.http.count(), 1 + (nameState.isEmpty() ? 1 : 0));
    }

    void anEmptiedFieldIsInvalid_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("known customer") << true;
        QTest::newRow("new customer, field still focused") << false;
    }

    void anEmptiedFieldIsInvalid()
    {
        QFETCH(bool, known);
        UserProfile* screen =
            profileAnswered(known ? 200 : 500, known ? knownCustomer : QByteArray());
        QVERIFY(screen);
        // Gives the new customer a good e-mail, so that in this row the name alone is at fault.
        if (!known)
            fill(screen, QString(), QStringLiteral("budi@mail.example"));
        // No focusOut() follows, so for the new customer the hint has not come back. The check
        // meets a truly empty text here, and not a hint as in an untouched field.
        screen->textUserName()->focusIn();
        screen->textUserName()->setText(QString());
        // Empties the e-mail for the known customer as well; for the new one it sets the same text
        // again.
        screen->textEmail()->setText(known ? QString() : screen->textEmail()->text());
        screen->tap(QStringLiteral("continueBtn"));
        QCOMPARE(screen->alertUserName()->state(), QStringLiteral("invalid"));
        QCOMPARE(screen->alertEmail()->state(),
                 known ? QStringLiteral("invalid") : QStringLiteral("valid"));
        // Only the profile request was sent; Continue was stopped by the check.
        QCOMPARE(f->t.http.count(), 1);
    }

    void aNewCustomerRegisters()
    {
        UserProfile* screen = profileAnswered(500, {});
        QVERIFY(screen);
        // An ampersand in the name would split the query if it were not encoded. The raw query is
        // checked for the order of its keys, and the decoded value for the whole name.
        fill(screen, QStringLiteral("Budi & Sons"), QStringLiteral("budi@mail.example"));
        screen->tap(QStringLiteral("continueBtn"));
        QCOMPARE(f->popupState(), QStringLiteral("loader"));
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/register/customer"));
        // The customerId key is sent even when it is empty, as it is for somebody new.
        QVERIFY(request.url.query(QUrl::FullyEncoded)
                    .startsWith("customerId=&phoneList=081234567890&name="));
        QVERIFY(request.url.query(QUrl::FullyEncoded).endsWith("&address="));
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("name")),
                 QStringLiteral("Budi & Sons"));
        // The sign-in did grant tok-new, yet a first registration goes out without it.
        QVERIFY(RegistrationFixture::header(request, "Authorization").isEmpty());

        QVERIFY(f->t.http.respond(200, registered));
        // Main takes its data from the reply and not from the form: the name becomes "Dewi L",
        // although "Budi & Sons" was typed.
        QCOMPARE(f->main->userId, QStringLiteral("42"));
        QCOMPARE(f->main->userName(), QStringLiteral("Dewi L"));
        QCOMPARE(f->main->email, QStringLiteral("dewi.l@mail.example"));
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        QVERIFY(f->shown<Complete>());
        QCOMPARE(f->main->screenPath(), QStringLiteral("registration/complete"));
    }

    void aRefusedRegistrationKeepsTheForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("text");
        // A refusal arrives with status 200 and an errorMessage, and is shown without a header. An
        // HTTP error, as in the next row, names its status there.
        QTest::newRow("refusal") << 200 << QByteArray(R"({"errorMessage":"Please fill in name."})")
                                 << ""
                                 << "Please fill in name.";
        QTest::newRow("401 refreshes nothing")
            << 401 << QByteArray(R"({"message":"Expired."})") << "Vantora error(401)"
            << "Expired.";
    }

    void aRefusedRegistrationKeepsTheForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, header);
        QFETCH(QString, text);
        UserProfile* screen = profileAnswered(500, {});
        QVERIFY(screen);
        fill(screen, QStringLiteral("Budi"), QStringLiteral("budi@mail.example"));
        screen->tap(QStringLiteral("continueBtn"));
        QVERIFY(f->t.http.respond(status, body));
        QCOMPARE(f->dialog()->header(), header);
        QCOMPARE(f->dialog()->message(), text);
        f->dialog()->tap(QStringLiteral("okBtn"));
        // The one token request is the sign-in from the start, so the 401 led to no other.
        QCOMPARE(f->t.tokenHttp.count(), 1);
        QCOMPARE(f->shown<UserProfile>(), screen);
        QCOMPARE(screen->textUserName()->text(), QStringLiteral("Budi"));
        QCOMPARE(screen->textEmail()->text(), QStringLiteral("budi@mail.example"));
        screen->tap(QStringLiteral("continueBtn")); // may correct and continue again
        // The profile request, the refused registration and the second attempt.
        QCOMPARE(f->t.http.count(), 3);
    }

    // Re-registration to a number nobody has: the id of the record being
    // moved travels with the token of its old number; anything else goes
    // without a bearer, as before.
    void onlyAMoveCarriesTheOldNumbersToken_data()
    {
        QTest::addColumn<QString>("oldUserId");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<bool>("newNumberKnown");
        QTest::addColumn<QByteArray>("bearer");
        QTest::newRow("first registration") << "" << false << false << QByteArray();
        // The customer's id comes from the profile reply. Main had none before, so no record is
        // being moved.
        QTest::newRow("known customer on a new phone") << "" << false << true << QByteArray();
        // A token was kept, but the number already has a customer, so this is not a move and the
        // token stays unused.
        QTest::newRow("re-registering the same number") << "42" << true << true << QByteArray();
        QTest::newRow("move to a new number")
            << "42" << true << false << QByteArray("Bearer tok-old");
        QTest::newRow("move without a kept token") << "42" << false << false << QByteArray();
    }

    void onlyAMoveCarriesTheOldNumbersToken()
    {
        QFETCH(QString, oldUserId);
        QFETCH(bool, kept);
        QFETCH(bool, newNumberKnown);
        QFETCH(QByteArray, bearer);
        // Must come before the screen is opened, since its sign-in makes tok-new the current
        // token. A bearer of tok-old in the request can then only be the one that was kept.
        net::Connect::storeToken(QStringLiteral("tok-old"), QStringLiteral("Bearer"));
        if (kept)
            net::Connect::keepTokenForMove();
        // The id that Main holds before the sign-in is the record that would move.
        f->main->userId = oldUserId;

        UserProfile* screen = profileAnswered(newNumberKnown ? 200 : 500,
                                              newNumberKnown ? knownCustomer : QByteArray());
        QVERIFY(screen);
        fill(screen, QStringLiteral("Dewi"), QStringLiteral("dewi@mail.example"));
        screen->tap(QStringLiteral("continueBtn"));
        const platform::HttpRequest& request = f->t.http.last();
        QCOMPARE(request.url.path(), QStringLiteral("/mobile/register/customer"));
        // A record found for the new number supplies the id; otherwise the old one is sent, which
        // is empty on a first registration.
        QCOMPARE(RegistrationFixture::queryValue(request, QStringLiteral("customerId")),
                 newNumberKnown ? QStringLiteral("42") : oldUserId);
        QCOMPARE(RegistrationFixture::header(request, "Authorization"), bearer);
        QCOMPARE(RegistrationFixture::header(request, "Content-type"),
                 QByteArray("application/json"));

        QVERIFY(f->t.http.respond(200, registered));
        QVERIFY(!net::Connect::hasTokenForMove()); // spent once the record moved
    }

    void aRefusedMoveShowsTheServersTextInTheForm()
    {
        net::Connect::storeToken(QStringLiteral("tok-expired"), QStringLiteral("Bearer"));
        net::Connect::keepTokenForMove();
        f->main->userId = QStringLiteral("42");
        UserProfile* screen = profileAnswered(500, {});
        QVERIFY(screen);
        fill(screen, QStringLiteral("Dewi"), QStringLiteral("dewi@mail.example"));
        screen->tap(QStringLiteral("continueBtn"));
        QVERIFY(f->t.http.respond(
            200, R"({"errorMessage":"Sign in with the old number to move this account."})"));
        QCOMPARE(f->dialog()->message(),
                 QStringLiteral("Sign in with the old number to move this account."));
        QCOMPARE(f->shown<UserProfile>(), screen);
        // A refusal uses up neither the kept token nor the old id, so both are still there for
        // another attempt at the same move.
        QVERIFY(net::Connect::hasTokenForMove());
        QCOMPARE(f->main->userId, QStringLiteral("42"));
    }

    void completionWritesTheNumberBeforeNextReacts()
    {
        QFile old(f->t.storage.path(QStringLiteral("mobile20")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("0812999999999999");
        old.close();
        // start() reads the number left in the session file, so Main begins with the old one and
        // the completion screen has something to replace.
        f->main->start(480, 800);
        QCOMPARE(f->main->mobile(), QStringLiteral("0812999999999999"));

        auto* screen = f->showOn<Complete>(QStringLiteral("complete"), number);
        QVERIFY(screen);
        // Read before any tap: the number is written when the screen opens and does not wait for
        // Next.
        QCOMPARE(readAll(f->main->mySessionMobileFile), number.toUtf8());
        QVERIFY(screen->isSaved());
        // A tap on the logo leads nowhere; only Next goes on to the tutorial.
        screen->tap(QStringLiteral("logoMc"));
        QCOMPARE(f->main->label(), QStringLiteral("registration"));
        screen->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("tutorial"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("tutorial"));
    }

    void aFailedWriteIsSilent()
    {
        // A directory where the session file should be: the write fails.
        QVERIFY(QDir(f->t.dir.path()).mkdir(QStringLiteral("blocked")));
        // The first showing runs with the usual path. The path is then pointed at the directory,
        // and the second showing makes the write that fails.
        auto* screen = f->showOn<Complete>(QStringLiteral("complete"), number);
        f->main->mySessionMobileFile = f->t.storage.path(QStringLiteral("blocked"));
        f->registration()->show(QStringLiteral("complete"));
        // Fetched again, because the pointer above belongs to the first showing.
        screen = f->shown<Complete>();
        // isSaved() tells that the write step is over, not that the file holds the number. It has
        // to be true here as well, or Next would not react and the customer would be stuck.
        QVERIFY(screen->isSaved());
        QCOMPARE(f->popupState(), QStringLiteral("blank"));
        screen->tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("tutorial"));
    }
};

QTEST_MAIN(TestUserProfile)
#include "tst_userprofile.moc"
