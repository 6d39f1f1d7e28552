/*
 * Drives the profile section through its buttons and reads back the texts, the popup state, the
 * screen label and the session file on disk. init() builds a fresh fixture and seeds a phone
 * number, an access token and a user id, which the later checks rely on. askToReRegister() brings
 * up the question that the re-registration tests then answer: the left button gives up the number
 * and returns to the splash screen, the right one leaves number, file and screen as they were.
 */
#include "FrameFixture.h"
#include "core/Message.h"
#include "mobile/popup/MessageAlert.h"
#include "movieclips/MainSplashScreen.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using movieclips::application::MyProfile;

namespace {

// A file that can't be opened yields a marker instead of nothing, so a missing file can't pass a
// comparison with empty contents.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The file is flushed and closed when it goes out of scope, so the bytes can be read back once
// this returns. QVERIFY leaves only this function: after a failed open the caller still goes on
// with its next line.
void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

} // namespace

// The profile section: the customer's data and re-registration.
class TestMyProfile : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

    // The reference points into the current frame and must not be used after that frame is gone.
    MyProfile& openProfile()
    {
        f->open(QStringLiteral("myProfile"));
        return *f->frame()->myProfileMc();
    }
    mobile::popup::MessageAlert& askToReRegister(MyProfile& profile)
    {
        profile.tap(QStringLiteral("reRegistrasiBtn"));
        return *f->main->mainPopup()->messageAlert();
    }

private slots:
    void init()
    {
        f = std::make_unique<testing::FrameFixture>();
        // Re-registration is expected to clear this number, while the token and the id below are
        // seeded to prove that they survive it.
        write(f->main->mySessionMobileFile, "081200000001");
        net::Connect::storeToken(QStringLiteral("old-token"), QStringLiteral("Bearer"));
        f->main->userId = QStringLiteral("77");
    }
    void cleanup() { f.reset(); }

    void showsTheCustomer_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("shown");
        QTest::newRow("an address") << "dewi@mail.test"
                                    << "dewi@mail.test";
        // An empty address and the literal text "null" must both end up as a dash, so neither
        // reaches the customer.
        QTest::newRow("null from the server") << ""
                                              << "-";
        QTest::newRow("null as text") << "null"
                                      << "-";
    }

    void showsTheCustomer()
    {
        QFETCH(QString, email);
        QFETCH(QString, shown);
        // Must be set before the page opens, because the page takes its texts over at that moment.
        f->main->email = email;
        MyProfile& profile = openProfile();
        QCOMPARE(profile.textUserName(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(profile.textPhoneNumber(), QStringLiteral("081200000001"));
        QCOMPARE(profile.textEmail(), shown);
        // Read once when the frame appears, not again while it lives.
        f->main->setUserName(QStringLiteral("Someone Else"));
        // Going to another section and back keeps the same frame, so the reference is still valid
        // and the first name still stands.
        f->frame()->menuTopBar()->tap(QStringLiteral("orderBtn"));
        f->frame()->menuTopBar()->tap(QStringLiteral("profileBtn"));
        QCOMPARE(profile.textUserName(), QStringLiteral("Dewi Lestari"));
    }

    void theContentScrollsBetweenTheBars()
    {
        MyProfile& profile = openProfile();
        QCOMPARE(utils::ScrollList::active(), profile.contentMc());
        // QRectF takes a height, not a bottom edge, so both bars are subtracted: bars of 50 and 70
        // in an area of 800 would leave 680, starting at 50.
        const double top = movieclips::application::MenuTopBar::SUB_BAR_HEIGHT;
        QCOMPARE(profile.contentMc()->viewport(),
                 QRectF(0, top, 480, profile.areaHeight() - top - MyProfile::BOTTOM_MENU_HEIGHT));
    }

    void reRegistrationAsksFirst()
    {
        mobile::popup::MessageAlert& alert = askToReRegister(openProfile());
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("messageAlert"));
        QCOMPARE(alert.header(), QStringLiteral("Re-registrasi"));
        QCOMPARE(alert.message(), core::Message::ALERT_RE_REGISTRASI);
        QCOMPARE(alert.leftLabelButton(), QStringLiteral("YES"));
        QCOMPARE(alert.rightLabelButton(), QStringLiteral("NO"));
    }

    void yesForgetsTheNumberAndStartsAgain()
    {
        askToReRegister(openProfile()).tap(QStringLiteral("leftBtn"));
        QCOMPARE(f->main->mobile(), QString());
        // Checked apart from the contents, because the file is to be emptied and not removed.
        QVERIFY(QFile::exists(f->main->mySessionMobileFile));
        QCOMPARE(contentOf(f->main->mySessionMobileFile), QByteArray());
        QCOMPARE(f->main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        // What the new registration needs to move the account stays.
        QCOMPARE(net::Connect::accessToken(), QStringLiteral("old-token"));
        QCOMPARE(f->main->userId, QStringLiteral("77"));
        QCOMPARE(f->main->email, QStringLiteral("dewi@mail.test"));
        QCOMPARE(f->main->userName(), QStringLiteral("Dewi Lestari"));
        QCOMPARE(f->t.http.count(), 0);

        f->dropDeleted();
        // Moving the test clock by exactly the delay ends the splash screen. With no number left
        // it leads to the licence and asks for no token.
        f->t.clock.advance(movieclips::MainSplashScreen::LOGIN_DELAY_MS);
        QCOMPARE(f->main->label(), QStringLiteral("licenseAgreement"));
        QCOMPARE(f->t.tokenHttp.count(), 0);
    }

    void noChangesNothing()
    {
        askToReRegister(openProfile()).tap(QStringLiteral("rightBtn"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        QCOMPARE(f->main->mobile(), QStringLiteral("081200000001"));
        QCOMPARE(contentOf(f->main->mySessionMobileFile), QByteArray("081200000001"));
        QCOMPARE(f->main->label(), QStringLiteral("main"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myProfile"));
    }

    void aFailedWriteStillStartsAgain()
    {
        // A folder where the session file should be: nothing can be written.
        QFile::remove(f->main->mySessionMobileFile);
        // The file from init() had to go first, since mkpath() can't make a folder where a file of
        // that name exists.
        QVERIFY(QDir().mkpath(f->main->mySessionMobileFile));
        askToReRegister(openProfile()).tap(QStringLiteral("leftBtn"));
        QCOMPARE(f->main->mobile(), QString());
        QCOMPARE(f->main->label(), QStringLiteral("splashScreen"));
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
    }
};

QTEST_MAIN(TestMyProfile)
#include "tst_myprofile.moc"
