/*
 * Drives the app's shell in a test window, feeds it input and canned HTTP replies, and checks what
 * the user sees and what is sent. Each test first calls showShell, which builds Main on the test
 * platform and loads the QML around it, then opens a screen on main, directly or through
 * showRegistration. Replies go in through t->http and t->tokenHttp, and time moves through
 * t->clock. Results are read back from QML items by name, from main->screenPath() and from the
 * last request. init and cleanup surround every test and data row, so each starts from a fresh
 * platform.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainRegistration.h"
#include "movieclips/MainTutorial.h"
#include "movieclips/registration/SendSMS.h"
#include "movieclips/registration/UserProfile.h"
#include "movieclips/registration/VerifyCode.h"
#include "net/Connect.h"
#include "utils/ScrollContent.h"

#include <QQuickItem>
#include <QUrlQuery>
#include <QtTest>

using testing::ViewTest;

namespace {

// Answers the token request on t->tokenHttp, which the profile tests must settle before they feed
// the profile reply to t->http.
const QByteArray tokenOk = R"({"access_token":"tok","token_type":"Bearer"})";

} // namespace

// The agreement, the registration screens and the tutorial, through the
// shell with real taps, drags and typing.
class TestRegistrationViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    // Built on t->platform, so it must be destroyed before t.
    std::unique_ptr<Main> main;
    // Its QML holds a plain pointer to main, so it must go before main does.
    std::unique_ptr<ViewTest> view;

    // Main and the window get the same size, so the layout and the scene coordinates agree. The
    // result of the QML load is returned, and callers wrap it in QVERIFY to stop before they look
    // up items that were never created.
    bool showShell(QSize size = QSize(480, 800))
    {
        main = std::make_unique<Main>(t->platform);
        main->start(size.width(), size.height());
        view = std::make_unique<ViewTest>(size);
        // Initial properties take effect when the root object is created, so this has to come
        // before the load; the QML then finds main set from its first binding.
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    // Brings the screen to rest after a change: the first pass runs queued work, the second step
    // deletes objects released with deleteLater(), and the last pass runs whatever those deletions
    // queued.
    void settle()
    {
        QCoreApplication::processEvents();
        // processEvents() alone does not reliably carry out deleteLater() when called from a test
        // function. Without this step the items of a screen just left could linger beside those of
        // the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Key by key, as a keyboard types.
    void typeText(const char* text)
    {
        // Sends one key per char, so the text must be plain ASCII; a multi-byte character would
        // arrive as several wrong keys. The keys go to the window, which hands them to whichever
        // item has focus.
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&view->window(), *c);
    }
    // Gives null when the current screen is not the registration, so call it only after
    // main->show("registration") as the callers do; they use the result unchecked.
    movieclips::MainRegistration* registration()
    {
        return qobject_cast<movieclips::MainRegistration*>(main->screen());
    }
    // Opens the registration and, with a label, one of its inner screens. An empty label stays on
    // the phone number screen it starts with. Pass an empty mobile when the number field must
    // start out with its hint showing.
    void showRegistration(const QString& label,
                          const QString& mobile = QStringLiteral("081234567890"))
    {
        main->show(QStringLiteral("registration"));
        // Set before the inner screen is chosen, so that screen finds the number already there
        // when it opens.
        main->setMobile(mobile);
        if (!label.isEmpty())
            registration()->show(label);
        settle();
    }
    // Reads the last request on t->http, not one on the token channel. Full decoding lets the
    // tests compare typed text, so a name sent as Budi%20Santoso reads "Budi Santoso". A key that
    // is absent gives an empty string.
    QString lastQuery(const QString& key) const
    {
        return QUrlQuery(t->http.last().url).queryItemValue(key, QUrl::FullyDecoded);
    }
    // Every part of an item lies inside the window.
    void verifyInsideWindow(const QString& name)
    {
        // A failed QVERIFY in here leaves only this helper. The test is marked as failed, but the
        // caller's loop goes on to the next part.
        QQuickItem* item = view->item(name);
        QVERIFY(item);
        // Mapping to the scene takes in the position and scale of every parent, so the box is in
        // the same units as the window.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF window(0, 0, view->window().width(), view->window().height());
        // Half a pixel of slack absorbs rounding in scaled layouts: in a window 480 wide a right
        // edge at 480.4 passes and one at 481 fails.
        QVERIFY2(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box),
                 qPrintable(name + " lies outside the window"));
    }

private slots:
    // Connect is reached through static calls, so it is attached anew to this test's own channels.
    // The platform must exist first, since it owns them.
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t->http, t->tokenHttp);
    }
    void cleanup()
    {
        // The order follows who uses whom: the QML refers to main, main to the platform, and
        // Connect to the platform's channels. Resetting t any earlier would leave one of them with
        // a dangling reference.
        view.reset();
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    // Makes ten screens at two widths, twenty rows in all. The row name, such as "phone-480", also
    // names the screenshot, so it has to stay unique.
    void everyScreenShowsWholeWithoutAWarning_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("parts"); // visible and inside the window
        for (const int width : {480, 1080}) {
            const auto row = [&](const char* name, const QStringList& parts) {
                QTest::addRow("%s-%d", name, width) << width << QString::fromLatin1(name) << parts;
            };
            row("agreement", {"logoMc", "maskMc", "acceptBtn", "declineBtn"});
            row("phone", {"textPhoneNumber", "textPhoneNumberHint", "sendVerifyCodeBtn"});
            row("phone-invalid", {"alertPhone", "sendVerifyCodeBtn"});
            row("code", {"textVerifyCode", "reSendCodeBtn", "verifyCodeBtn"});
            row("profile-new", {"textUserName", "textEmail", "continueBtn"});
            row("profile-known", {"textUserName", "textEmail", "continueBtn"});
            row("profile-invalid", {"alertUserName", "alertEmail", "continueBtn"});
            row("complete", {"logoMc", "nextBtn"});
            row("tutorial", {"textLabel", "bulletView4", "image1", "skipBtn"});
            // After four swipes the first picture has left the window, so this row looks for
            // image5 where the first page looks for image1.
            row("tutorial-last", {"textLabel", "image5", "skipBtn", "finishBtn"});
        }
    }

    // Each branch brings up one screen in the state its row names. The checks after the branches
    // are common to all rows.
    void everyScreenShowsWholeWithoutAWarning()
    {
        QFETCH(int, width);
        QFETCH(QString, screen);
        QFETCH(QStringList, parts);
        // A 16:9 portrait window in whole pixels: 480 gives 7680 / 9 = 853, and 1080 gives 1920.
        // Multiplying first keeps the integer division from losing more than a fraction.
        QVERIFY(showShell(QSize(width, width * 16 / 9)));
        if (screen == "agreement") {
            main->show(QStringLiteral("licenseAgreement"));
        } else if (screen.startsWith("phone")) {
            // With no number entered, the tap on the send button is enough to bring up the alert
            // for the "phone-invalid" row.
            showRegistration(QString(), QString());
            if (screen == "phone-invalid")
                view->tap("sendVerifyCodeBtn");
        } else if (screen == "code") {
            showRegistration(QStringLiteral("verifyCode"));
        } else if (screen.startsWith("profile")) {
            showRegistration(QStringLiteral("userProfile"));
            // The token has to be answered first; only then is there a profile request on t->http
            // to respond to.
            t->tokenHttp.respond(200, tokenOk);
            if (screen == "profile-known")
                t->http.respond(
                    200,
                    R"({"id":5,"customerName":"Dewi Lestari","customerEmail":"dewi@mail.example"})");
            else
                t->http.respond(500);
            // The 500 above leaves the prompts in both fields. Continuing without touching them
            // must mark the name and the email alike, once the reply has been worked through.
            if (screen == "profile-invalid") {
                settle();
                view->tap("continueBtn");
            }
        } else if (screen == "complete") {
            main->setUserName(QStringLiteral("Dewi Lestari"));
            showRegistration(QStringLiteral("complete"));
        } else {
            main->show(QStringLiteral("tutorial"));
            settle();
            if (screen == "tutorial-last") {
                auto* tutorial = qobject_cast<movieclips::MainTutorial*>(main->screen());
                // Four swipes lead from page 0 to page 4, the last. At width 480 each runs from x
                // = 384 to x = 96, at a height of 480. Advancing the clock by SLIDE_MS lets one
                // slide finish before the next drag begins.
                for (int page = 0; page < 4; ++page) {
                    view->drag(QPointF(width * 0.8, width), QPointF(width * 0.2, width));
                    t->clock.advance(movieclips::MainTutorial::SLIDE_MS);
                }
                QCOMPARE(tutorial->index(), 4);
            }
        }
        settle();
        // Animations on the test clock stand still until it is advanced, so without this the parts
        // would be judged halfway through their entrance.
        t->clock.advance(600); // markers popped in, slides at rest
        if (screen.startsWith("tutorial")) {
            // Status 1 is Image.Ready in Qt Quick. Loading happens in real time and not on the
            // test clock, so this has to poll. All five are awaited, on either page, so the
            // screenshot does not depend on timing.
            for (int k = 1; k <= 5; ++k) // decoded in the background
                QTRY_COMPARE(
                    view->item(QStringLiteral("image%1").arg(k))->property("status").toInt(), 1);
        }
        // isVisible() also takes hidden parents into account, so a part inside a hidden group
        // fails here even if it is itself switched on.
        for (const QString& part : parts) {
            QVERIFY2(view->item(part)->isVisible(), qPrintable(part));
            verifyInsideWindow(part);
        }
        // Saved before the warnings are checked, so a row that fails only on a warning still
        // leaves its picture.
        view->saveScreenshot(QStringLiteral("registration-") + QTest::currentDataTag());
        QVERIFY2(view->warnings().isEmpty(), qPrintable(view->warnings().join('\n')));
    }

    void theAgreementScrollsAndAcceptLeadsOn()
    {
        QVERIFY(showShell());
        main->show(QStringLiteral("licenseAgreement"));
        settle();
        QQuickItem* text = view->item("licenseAgreementMc");
        QQuickItem* mask = view->item("maskMc");
        QVERIFY(text->height() > mask->height()); // there is something to scroll
        // Measured in the scene, since the text may move through a parent and its own y would then
        // not change.
        const double top = text->mapToScene(QPointF()).y();
        const QPointF centre = view->centreOf("maskMc");
        view->drag(centre, centre - QPointF(0, 150));
        t->clock.advance(2000);
        // The finger travels 150 upwards. Asking for only 100 leaves room for movement used up
        // before the drag takes hold, and the 2000 ms let any glide come to rest first.
        QVERIFY2(text->mapToScene(QPointF()).y() < top - 100,
                 qPrintable(QString::number(text->mapToScene(QPointF()).y())));

        view->tap("acceptBtn");
        settle();
        // The number screen adds nothing to the path; later ones do, as in
        // "registration/verifyCode".
        QCOMPARE(main->screenPath(), QStringLiteral("registration"));
        QVERIFY(view->item("textPhoneNumber")->isVisible());
        QVERIFY(view->warnings().isEmpty());
    }

    void declineClosesTheApp()
    {
        QVERIFY(showShell());
        main->show(QStringLiteral("licenseAgreement"));
        settle();
        view->tap("declineBtn");
        settle();
        // The fake device counts the request to quit, so the test process itself keeps running.
        QCOMPARE(t->device.quitCount, 1);
    }

    void theNumberFieldTakesDigitsOnlyAndTheHintStepsAside()
    {
        QVERIFY(showShell());
        showRegistration(QString(), QString());
        QQuickItem* field = view->item("textPhoneNumber");
        QQuickItem* hint = view->item("textPhoneNumberHint");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->property("text").toString(), QStringLiteral("- Your Phone Number -"));

        view->tap("textPhoneNumber");
        QVERIFY(field->hasActiveFocus());
        // Focus alone hides the hint, before a single key is typed.
        QVERIFY(!hint->isVisible());
        // Letters, blanks and signs are dropped key by key, which leaves the ten digits
        // 0812345678.
        typeText("08a1 2+3-4#5(6)7.8");
        QCOMPARE(field->property("text").toString(), QStringLiteral("0812345678"));

        view->tap("sendVerifyCodeBtn");
        settle();
        QCOMPARE(t->http.count(), 1);
        QCOMPARE(lastQuery(QStringLiteral("mobile")), QStringLiteral("0812345678"));
        // The loader must stay up while the request is unanswered; the reply below moves the
        // screen on.
        QVERIFY(view->item("loaderMc")->isVisible());
        t->http.respond(200, R"({"statusCode":"1"})");
        settle();
        QCOMPARE(main->screenPath(), QStringLiteral("registration/verifyCode"));
        QVERIFY(view->item("textVerifyCode")->isVisible());
        QVERIFY(view->warnings().isEmpty());
    }

    void aShortNumberIsMarkedAndTheHintReturnsOverAnEmptyField()
    {
        QVERIFY(showShell());
        showRegistration(QString(), QString());
        view->tap("textPhoneNumber");
        // Five digits are too few, so the tap marks the field and no request is made.
        typeText("12345");
        view->tap("sendVerifyCodeBtn");
        settle();
        QCOMPARE(t->http.count(), 0);
        QVERIFY(view->item("alertPhone")->isVisible());

        // The text is emptied on the item and again on the field of SendSMS, so that neither side
        // still holds 12345 when the hint is checked.
        view->item("textPhoneNumber")->setProperty("text", QString());
        auto* screen = qobject_cast<movieclips::registration::SendSMS*>(registration()->screen());
        screen->textPhoneNumber()->setText(QString());
        // An empty field that still has focus keeps its hint hidden, so focus must go as well.
        view->item("textPhoneNumber")->setFocus(false);
        settle();
        QVERIFY(view->item("textPhoneNumberHint")->isVisible());
    }

    void theCodeFieldsHintClearsOnATapAndTheCodeIsChecked()
    {
        QVERIFY(showShell());
        showRegistration(QStringLiteral("verifyCode"));
        QQuickItem* field = view->item("textVerifyCode");
        // Here the prompt is the field's own text, not a separate hint item as on the number
        // screen. The check must therefore treat an untouched prompt as no code: the tap below
        // raises the alert and sends nothing.
        QCOMPARE(field->property("text").toString(), QStringLiteral("Enter your code"));
        view->tap("verifyCodeBtn");
        settle();
        QVERIFY(view->item("alertVerifyCode")->isVisible());
        QCOMPARE(t->http.count(), 0);

        view->tap("textVerifyCode");
        QCOMPARE(field->property("text").toString(), QString());
        // This field keeps blanks but drops the "!", unlike the number field, which takes digits
        // only.
        typeText("48 29!13");
        QCOMPARE(field->property("text").toString(), QStringLiteral("48 2913"));

        view->tap("reSendCodeBtn");
        settle();
        t->http.respond(200, R"({"statusCode":"1"})");
        settle();
        QCOMPARE(view->item("textMessage")->property("text").toString(),
                 QStringLiteral("Request code success"));
        view->tap("okBtn");
        settle();
        // Asking for a new code and closing the dialog must not wipe what was typed.
        QCOMPARE(field->property("text").toString(), QStringLiteral("48 2913"));

        view->tap("verifyCodeBtn");
        settle();
        QCOMPARE(lastQuery(QStringLiteral("otp")), QStringLiteral("48 2913"));
        // The answer to a code check carries status_code, while the answer to a request for a code
        // carries statusCode. With the keys swapped the test would not be feeding the success
        // reply each step expects.
        t->http.respond(200, R"({"status_code":"1"})");
        settle();
        QCOMPARE(main->screenPath(), QStringLiteral("registration/userProfile"));
        QVERIFY(view->warnings().isEmpty());
    }

    // A finger on the field's box, anywhere, not only on its line of text.
    void aTapAnywhereInTheCodeFieldsBoxFocusesIt_data()
    {
        // Offsets in the field's box, which is 60 high: y = 4 and y = 56 both lie 4 inside an
        // edge. With fromRight set, x counts back from the right edge instead.
        QTest::addColumn<QPointF>("fromTopLeft");
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("the left margin") << QPointF(6, 30) << false;
        QTest::newRow("the top edge") << QPointF(120, 4) << false;
        QTest::newRow("the bottom edge") << QPointF(120, 56) << false;
        QTest::newRow("beside the marker") << QPointF(8, 30) << true;
    }
    void aTapAnywhereInTheCodeFieldsBoxFocusesIt()
    {
        QFETCH(QPointF, fromTopLeft);
        QFETCH(bool, fromRight);
        QVERIFY(showShell());
        showRegistration(QStringLiteral("verifyCode"));
        QQuickItem* field = view->item("textVerifyCode");
        const QQuickItem* box = field->parentItem();
        // The offsets in the data rows hold only for this height, so a change of layout shows up
        // here first.
        QCOMPARE(box->height(), 60.0);
        // In a box 300 wide, an offset of 8 from the right would become x = 292.
        const QPointF at =
            fromRight ? QPointF(box->width() - fromTopLeft.x(), fromTopLeft.y()) : fromTopLeft;
        // Makes sure the point really misses the text item. Otherwise the row would pass without
        // the box having to pass the tap on.
        if (fromRight) // where the line of text ends
            QVERIFY(!field->contains(field->mapFromItem(box, at)));
        const QPointF scene = box->mapToScene(at);
        // Pressed and released at an exact point, since view->tap() takes an item's name and could
        // not aim at the margin.
        view->press(scene);
        view->release(scene);
        settle();
        QVERIFY(field->hasActiveFocus());
        QCOMPARE(field->property("text").toString(), QString());
        typeText("123");
        QCOMPARE(field->property("text").toString(), QStringLiteral("123"));
    }

    void aNewCustomerTypesAndRegisters()
    {
        QVERIFY(showShell());
        showRegistration(QStringLiteral("userProfile"));
        t->tokenHttp.respond(200, tokenOk);
        // A failed profile lookup is how a new customer appears here: the screen stays, with its
        // prompts in place.
        t->http.respond(500);
        settle();
        QQuickItem* name = view->item("textUserName");
        QCOMPARE(name->property("text").toString(), QStringLiteral("Enter your name"));
        view->tap("textUserName");
        QCOMPARE(name->property("text").toString(), QString());
        typeText("Budi Santoso");
        view->tap("textEmail");
        // Moving on to the email field must leave the typed name as it was.
        QCOMPARE(name->property("text").toString(), QStringLiteral("Budi Santoso"));
        typeText("budi,@mail.example");
        QCOMPARE(view->item("textEmail")->property("text").toString(),
                 QStringLiteral("budi@mail.example"));
        view->tap("continueBtn");
        settle();
        QCOMPARE(t->http.last().url.path(), QStringLiteral("/mobile/register/customer"));
        QCOMPARE(lastQuery(QStringLiteral("name")), QStringLiteral("Budi Santoso"));
        QCOMPARE(lastQuery(QStringLiteral("email")), QStringLiteral("budi@mail.example"));
        t->http.respond(
            200, R"({"id":9,"customerName":"Budi Santoso","customerEmail":"budi@mail.example"})");
        settle();
        QCOMPARE(main->screenPath(), QStringLiteral("registration/complete"));
        view->tap("nextBtn");
        settle();
        QCOMPARE(main->screenPath(), QStringLiteral("tutorial"));
        QVERIFY(view->warnings().isEmpty());
    }

    // Brackets the distance that turns a page on a screen 1080 wide: a swipe of 150 falls back to
    // page 0, one of 210 goes on to page 1. The clock is advanced after each, so the index is read
    // with the slide at rest.
    void theTutorialFollowsARealSwipe()
    {
        QVERIFY(showShell(QSize(1080, 1920)));
        main->show(QStringLiteral("tutorial"));
        settle();
        auto* tutorial = qobject_cast<movieclips::MainTutorial*>(main->screen());
        const QPointF from(700, 1000);
        view->drag(from, from - QPointF(150, 0));
        t->clock.advance(movieclips::MainTutorial::SLIDE_MS);
        QCOMPARE(tutorial->index(), 0);
        QVERIFY(!view->item("finishMenuMc")->isVisible());
        view->drag(from, from - QPointF(210, 0));
        t->clock.advance(movieclips::MainTutorial::SLIDE_MS);
        QCOMPARE(tutorial->index(), 1);
        QCOMPARE(view->item("textLabel")->property("text").toString(),
                 QStringLiteral("Make Your Order"));
        // The current picture sits in the middle of the screen.
        const QQuickItem* picture = view->item("image2");
        const QRectF box =
            picture->mapRectToScene(QRectF(0, 0, picture->width(), picture->height()));
        // 540 is half of 1080; less than one pixel of deviation is allowed for scaling.
        QVERIFY2(qAbs(box.center().x() - 540) < 1, qPrintable(QString::number(box.center().x())));
        view->tap("skipBtn");
        settle();
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        QVERIFY(view->warnings().isEmpty());
    }
};

// Creates the application object that windows and QML need before it runs the tests.
QTEST_MAIN(TestRegistrationViews)
#include "tst_registration_views.moc"
