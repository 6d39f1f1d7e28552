/*
 * Brings the app's screens up in Indonesian at 480 by 853 and fails with a list of the texts that
 * do not fit. Each data-driven test takes a screen name, builds a fixture and then a view on
 * Shell.qml, and steers to that state with taps, direct calls and canned replies. It then lets the
 * slides end and calls expectEveryTextFits, which measures the scene and saves a picture. Replies
 * must come in the order the flow sends its requests, so the steps cannot be moved about freely.
 * One more test switches the language while a screen is shown.
 */
#include "FrameFixture.h"
#include "MyOrderFixture.h"
#include "TicketSigner.h"
#include "ViewTest.h"
#include "core/Message.h"
#include "mobile/popup/Calender.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainRegistration.h"
#include "movieclips/MainTutorial.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/PayBooking.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/refund/ReTermsAndConditions.h"
#include "movieclips/application/refund/RefundBank.h"
#include "movieclips/application/refund/RefundGoPay.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "movieclips/application/refund/SelectBank.h"
#include "movieclips/application/refund/SelectReason.h"
#include "platform/Language.h"
#include "platform/TextFieldPart.h"
#include "utils/ScrollContent.h"
#include "utils/TicketStore.h"
#include "utils/TripTime.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

using testing::ViewTest;

namespace {

// Answers the token request. Where a test uses it, it comes before the reply on t.http, because
// the data request follows the token.
const QByteArray tokenOk = R"({"access_token":"tok","token_type":"Bearer"})";

// A day of departures on a route, as the server lists them.
const QByteArray bookingDepartures = R"([
    {"id":51,"departureTime":"06:00:00","name":"06:00:00","price":150000,"status":true},
    {"id":52,"departureTime":"08:00:00","name":"08:00:00","price":150000,"status":true,
     "seatsLeft":7},
    {"id":53,"departureTime":"10:00:00","name":"10:00:00","price":150000,"status":false},
    {"id":54,"departureTime":"13:00:00","name":"13:00:00","price":1250000,"status":true,
     "seatsLeft":1},
    {"id":55,"departureTime":"16:30:00","name":"16:30:00","price":165000,"status":true}])";
// One method has a description and one has none, so both kinds of row are measured. The id 2 is
// the value the terms and success screens below use as their payment method.
const QByteArray bookingPayNow = R"([
    {"id":2,"paymentMethod":"ATM Transfer","description":"Pay to a virtual account at any ATM","image":""},
    {"id":3,"paymentMethod":"Card or e-wallet","description":"","image":""}])";

// The items below `item` as drawn, the rows a view makes included (they are
// no QObject children of the view).
void collectDrawn(QQuickItem* item, QSet<QQuickItem*>& items)
{
    // The item passed in is not added itself, only what lies below it. The pointers hold only
    // while the scene stays as it is, so the set is used up before any further event runs.
    for (QQuickItem* child : item->childItems()) {
        items.insert(child);
        collectDrawn(child, items);
    }
}

// Every shown text wider than its box: a line that does not wrap wider than
// the text item, a text cut short by its elision or line limit, or a text item
// reaching out of the drawn box (a button, a card) that holds it.
QStringList overflowing(QQuickItem* root)
{
    QStringList found;
    // Most items are found both as QObject children and as drawn children; the set keeps each
    // once, so a text is not reported twice for the same reason. Its order is not fixed, so the
    // lines of a failure message may change places between runs.
    QSet<QQuickItem*> items;
    for (QQuickItem* child : root->findChildren<QQuickItem*>())
        items.insert(child);
    collectDrawn(root, items);
    for (QQuickItem* item : std::as_const(items)) {
        // The class is matched by its name because QQuickText is not part of Qt's public headers.
        // QML types built on Text match as well. A text on a hidden page is skipped, since
        // isVisible takes the parents into account.
        if (!item->inherits("QQuickText") || !item->isVisible())
            continue;
        const QString text = item->property("text").toString();
        if (text.isEmpty())
            continue;
        // Zero is Text.NoWrap; any other mode lets the text go on to another line.
        const bool wraps = item->property("wrapMode").toInt() != 0;
        // ElideLeft is 0; no elision is ElideNone.
        const bool elides = item->property("elide").toInt() != Qt::ElideNone;
        // The implicit width is what the text needs on its own, and half a pixel is left for
        // rounding: 200.4 in a width of 200 passes, 201 is reported. A text without a set width is
        // as wide as it needs to be and passes here, so the box check further down has to catch
        // it.
        if (!wraps && !elides && item->implicitWidth() > item->width() + 0.5)
            found.append(QStringLiteral("\"%1\": %2 wide in a text of %3")
                             .arg(text)
                             .arg(item->implicitWidth())
                             .arg(item->width()));
        // Catches the wrapping and eliding texts left out above, whose implicit width may rightly
        // be larger than their width.
        if (item->property("truncated").toBool())
            found.append(
                QStringLiteral("\"%1\": cut short in a text of %2").arg(text).arg(item->width()));
        // Only a direct parent that is a rectangle with a width counts as a box. Plain items and
        // layouts draw no edge for a text to cross.
        const QQuickItem* box = item->parentItem();
        if (!box || box->width() <= 0 || !box->inherits("QQuickRectangle"))
            continue;
        // A wrapped or elided text stays within its own width, while any other is drawn as far as
        // it needs. At x 20 with a width of 100 and an implicit width of 150 the right end is 170,
        // too far for a box of 160.
        const double right =
            item->x() +
            (wraps || elides ? item->width() : std::max(item->width(), item->implicitWidth()));
        if (item->x() < -0.5 || right > box->width() + 0.5)
            found.append(QStringLiteral("\"%1\": from %2 to %3 in a box of %4")
                             .arg(text)
                             .arg(item->x())
                             .arg(right)
                             .arg(box->width()));
    }
    return found;
}

} // namespace

// The screens in Indonesian on the narrowest phone: every text whole in its
// box, longer words and all.
class TestIndonesianViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;
    // Takes the place of f in the My bookings test, which leaves f null; settle and
    // openIndonesianShell work on f and cannot be used there.
    std::unique_ptr<testing::MyOrderFixture> bookingsFixture;
    // Declared last so that it is destroyed before either fixture, whose main its scene points to.
    std::unique_ptr<ViewTest> view;

    // Delivers waiting events, drops the objects they left for deletion and then lets the fixture
    // come to rest. Needs f.
    void settle()
    {
        QCoreApplication::processEvents();
        f->dropDeleted();
        f->settle();
    }
    // The shell at 480 wide, in Indonesian, on a fresh frame.
    bool openIndonesianShell()
    {
        const QSize size(480, 853);
        f = std::make_unique<testing::FrameFixture>(size.width(), size.height());
        // Applied before the QML is loaded, so the texts are Indonesian from their first
        // evaluation. No retranslate is connected here.
        f->main->language()->apply(platform::Language::Indonesian);
        view = std::make_unique<ViewTest>(size);
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(f->main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    // Saves the picture first, so that a failure can be looked at.
    void expectEveryTextFits(const QString& picture)
    {
        // Measures the scene as the test left it, so the test has to settle first; a text still
        // sliding could be measured in the wrong place. QML warnings fail the check too, so a
        // broken binding shows even when every text fits.
        const QStringList found = overflowing(view->root());
        view->saveScreenshot(picture);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
        QVERIFY2(view->warnings().isEmpty(), qPrintable(view->warnings().join(u'\n')));
    }
    // Presses the first visible item of this name at its centre, through the window, so whatever
    // lies on top receives the tap.
    void tapShown(const QString& name)
    {
        const auto items = view->root()->findChildren<QQuickItem*>(name);
        for (QQuickItem* item : items) {
            if (item->isVisible()) {
                const QPointF centre =
                    item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
                view->press(centre);
                view->release(centre);
                settle();
                // Nothing in the list may be used after settle, as the tap can have deleted the
                // screen its items belong to.
                return;
            }
        }
        // Leaves only this helper; the calling test carries on with the failure recorded.
        QFAIL(qPrintable("no visible " + name));
    }
    // A tap on a control of the booking screen shown, as its view passes it on.
    void tapScreen(movieclips::application::Order* order, const QString& name)
    {
        // The call goes by name because the screens are of different classes. It passes by the
        // window, so the control need not be in sight, and it fails when the screen has no such
        // method.
        QVERIFY(QMetaObject::invokeMethod(order->screens()->screen(), "tap", Q_ARG(QString, name)));
        settle();
    }
    movieclips::MainRegistration* registration() const
    {
        // Null unless registration is the screen main shows, so the test opens that screen before
        // it calls this.
        return qobject_cast<movieclips::MainRegistration*>(f->main->screen());
    }

private slots:
    void cleanup()
    {
        // The view goes first because its scene points into one of the fixtures. Resetting the
        // fixture a test did not build does nothing.
        view.reset();
        f.reset();
        bookingsFixture.reset();
    }

    void everyTextFitsItsBox_data()
    {
        // The row's name serves three ends: it picks the steps, names the row and, after "id-",
        // names the picture.
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"agreement", "phone", "phone-invalid", "code", "profile-new",
                                   "profile-known", "complete", "tutorial", "tutorial-last",
                                   "myProfile", "myProfile-alert", "other", "about", "contactUs"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }

    void everyTextFitsItsBox()
    {
        QFETCH(QString, screen);
        QVERIFY(openIndonesianShell());
        auto& t = f->t;

        if (screen == "agreement") {
            f->main->show(QStringLiteral("licenseAgreement"));
        } else if (screen.startsWith("phone") || screen == "code" || screen.startsWith("profile") ||
                   screen == "complete") {
            f->main->show(QStringLiteral("registration"));
            // Both phone rows start with an empty mobile number; phone-invalid then presses the
            // send button without entering one.
            if (screen.startsWith("phone")) {
                f->main->setMobile({});
                settle();
                if (screen == "phone-invalid")
                    view->tap("sendVerifyCodeBtn");
            } else if (screen == "code") {
                registration()->show(QStringLiteral("verifyCode"));
            } else if (screen.startsWith("profile")) {
                registration()->show(QStringLiteral("userProfile"));
                settle();
                // Opening the profile page asks for a token and then for the customer. The
                // profile-known row gets a customer to fill in, and profile-new gets a 500 and so
                // no data.
                t.tokenHttp.respond(200, tokenOk);
                if (screen == "profile-known")
                    t.http.respond(200, R"({"id":5,"customerName":"Dewi Lestari",)"
                                        R"("customerEmail":"dewi@mail.example"})");
                else
                    t.http.respond(500);
            } else {
                registration()->show(QStringLiteral("complete"));
            }
        } else if (screen.startsWith("tutorial")) {
            f->main->show(QStringLiteral("tutorial"));
            settle();
            if (screen == "tutorial-last") {
                // Each drag runs 288 to the left, over half of the 480 width. The clock moves on
                // by one slide after each, so a page has arrived before the next drag begins; four
                // drags lead from the first page to the fifth.
                for (int page = 0; page < 4; ++page) {
                    view->drag(QPointF(384, 480), QPointF(96, 480));
                    t.clock.advance(movieclips::MainTutorial::SLIDE_MS);
                }
            }
        } else if (screen.startsWith("myProfile")) {
            f->open(QStringLiteral("myProfile"));
            settle();
            if (screen == "myProfile-alert")
                tapShown(QStringLiteral("reRegistrasiBtn"));
        } else {
            // The information list is one step back from either page.
            f->open(screen == "other" ? QStringLiteral("about") : screen);
            settle();
            if (screen == "other")
                f->frame()->otherMc()->tap(QStringLiteral("backBtn"));
        }
        // Settling comes before and after the clock step: the first starts what the last action
        // set off, the second delivers what the finished slides and pop-ins brought about.
        settle();
        t.clock.advance(2000); // slides and pop-ins at rest
        settle();
        expectEveryTextFits(QStringLiteral("id-") + screen);
    }

    // The home screen, the section bar, the popups and the tickets kept on
    // the phone.
    void shellTextsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* screen :
             {"mainMenu", "mainMenu-nextTrip", "frame", "frame-profileBar", "dialog",
              "dialog-keptTickets", "alert", "itemList", "itemList-cut", "bookingStatus",
              "error-500", "connectionLost", "sessionExpired", "tickets", "tickets-none",
              "tickets-unchecked"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }

    void shellTextsFitTheirBoxes()
    {
        QFETCH(QString, screen);
        const QSize size(480, 853);
        // Built by hand instead of through openIndonesianShell, because the clock, the ticket key
        // and the kept tickets must be in place before the QML loads.
        f = std::make_unique<testing::FrameFixture>(size.width(), size.height());
        auto& t = f->t;
        // Seven hours ahead of UTC, like the departure times of the tickets below, which leave two
        // and four days later.
        t.clock.setDateTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0), QTimeZone(7 * 3600)));
        // Tickets are only shown when they check out against the operator's key.
        testing::TicketSigner signer;
        net::Setup setup{QStringLiteral("https://api.test.example"),
                         "client",
                         "secret",
                         "0800",
                         testing::FrameFixture::SERVICE_PHONE,
                         testing::FrameFixture::SERVICE_EMAIL};
        // The tickets are signed by this test's signer, so they can be checked only once its
        // public key is in the setup. The tickets-unchecked row leaves the key out to reach the
        // state in which that check cannot be made.
        if (screen != "tickets-unchecked")
            setup.ticketPublicKey = signer.publicKeyBase64();
        net::Connect::attach(setup, t.http, t.tokenHttp);
        // Signs a payload, builds the ticket from the code and writes it to the fixture's storage,
        // where the app finds it through the same storage and clock. The id 203 gives the number
        // "10081000000203". A failed check leaves only this lambda.
        const auto keep = [&](const QString& id, const QString& departure,
                              std::optional<qint64> amountPaid) {
            const QString code = signer.code(testing::TicketSigner::payload(
                id, "10081000000" + id, departure, "5,6", "Dewi Lestari"));
            const auto ticket =
                utils::TicketStore::Ticket::make(id, code, QStringLiteral("Dipati Ukur"),
                                                 QStringLiteral("Bandara Soetta"), amountPaid);
            QVERIFY(ticket);
            QVERIFY(utils::TicketStore(t.storage, t.clock).keep(*ticket));
        };
        if (screen == "mainMenu-nextTrip" || screen.startsWith("tickets") ||
            screen == "dialog-keptTickets") {
            // A paid amount and, for the second ticket, an amount of 0, so that both readings of
            // the price can be measured.
            keep(QStringLiteral("203"), QStringLiteral("2026-12-26T19:30:00+07:00"), 270000);
            if (screen != "mainMenu-nextTrip")
                keep(QStringLiteral("204"), QStringLiteral("2026-12-28T06:00:00+07:00"), 0);
        }
        f->main->language()->apply(platform::Language::Indonesian);
        view = std::make_unique<ViewTest>(size);
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(f->main.get())}});
        QVERIFY(view->loadModuleFile(QStringLiteral("src/Shell.qml")));
        mobile::popup::MainPopup& popup = *f->main->mainPopup();
        using core::Message;
        // Looks a text up at the time of the call, so it must run after the language is applied.
        // The context has to be the one the text is translated under, here MyProfile for the
        // alert's buttons.
        const auto translated = [](const char* context, const char* text) {
            return QCoreApplication::translate(context, text);
        };

        if (screen.startsWith("mainMenu")) {
            f->main->show(QStringLiteral("mainMenu"));
        } else if (screen.startsWith("frame")) {
            f->open(QStringLiteral("location"));
            settle();
            if (screen == "frame-profileBar")
                f->bar().tap(QStringLiteral("profileBtn"));
        } else if (screen == "dialog") {
            popup.showConfirmationDialog(QString(), Message::shown(Message::ACCESS_FORBIDDEN));
        } else if (screen == "dialog-keptTickets" || screen == "error-500" ||
                   screen == "connectionLost") {
            // Start-up: the token request fails, with the tickets kept or not.
            f->main->show(QStringLiteral("splashScreen"));
            // Moves the splash screen on to its token request, which has to be waiting before it
            // can be answered.
            t.clock.advance(1000);
            // A status of 0 stands for no answer at all and leads to the connection message; 500
            // leads to the server error message.
            t.tokenHttp.respond(screen == "error-500" ? 500 : 0);
            if (screen != "dialog-keptTickets")
                QCOMPARE(popup.confirmationDialog()->message(),
                         screen == "error-500"
                             ? Message::shown(Message::ERROR_HTTP_STATUS_500)
                             : Message::shown(Message::INTERNET_CONNECTION_ERROR));
        } else if (screen == "sessionExpired") {
            // The dialog is laid over an open section, so the texts of the section underneath are
            // measured with it.
            f->open(QStringLiteral("location"));
            settle();
            popup.showConfirmationDialog(Message::errorTitle(QStringLiteral("401")),
                                         Message::shown(Message::ACCESS_FORBIDDEN));
        } else if (screen == "alert") {
            f->open(QStringLiteral("myOrder"));
            settle();
            // The callers' titles as they read in Indonesian.
            popup.showMessageAlert(QStringLiteral("Batalkan pemesanan"),
                                   Message::shown(Message::ALERT_CANCEL_BOOKING),
                                   translated("MyProfile", "YES"), translated("MyProfile", "NO"),
                                   [](const QString&) {});
        } else if (screen.startsWith("itemList")) {
            f->open(QStringLiteral("order"));
            settle();
            mobile::popup::ItemList::DataList rows;
            // The itemList-cut row hands over 501 rows where the plain list has 4, to reach the
            // state of a list too long to show whole.
            const int count = screen == "itemList-cut" ? 501 : 4;
            for (int i = 0; i < count; ++i)
                rows.append(
                    QVariantList{i % 2 ? QStringLiteral("Bandung") : QStringLiteral("Jakarta"), i});
            popup.showItemList(QStringLiteral("Kota keberangkatan"), QStringLiteral("Bandung"),
                               rows, [](int, const QString&, const QVariant&) {});
        } else if (screen == "bookingStatus") {
            f->open(QStringLiteral("myOrder"));
            settle();
            // The counts differ in length on purpose of measuring: none, one digit, two digits and
            // three digits.
            popup.showBookingStatus(12, 0, 3, 104, [](const QString&) {});
        } else {
            f->main->show(QStringLiteral("tickets"));
        }
        settle();
        t.clock.advance(2000); // slides and pop-ins at rest
        settle();
        // Checked before measuring, since without its extra action this would be the plain dialog
        // and the row would test nothing new.
        if (screen == "dialog-keptTickets")
            QVERIFY(popup.confirmationDialog() && popup.confirmationDialog()->isActionShown());
        expectEveryTextFits(QStringLiteral("id-") + screen);
    }

    // The booking flow and the departure places, each state as the customer
    // meets it.
    void bookingTextsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"route",
                                   "route-marked",
                                   "route-chosen",
                                   "schedule",
                                   "schedule-empty",
                                   "seat",
                                   "seat-second",
                                   "seat-coach",
                                   "passenger",
                                   "passenger-promo",
                                   "passenger-error",
                                   "payment",
                                   "terms-later",
                                   "terms-now",
                                   "success-later",
                                   "success-free",
                                   "success-va",
                                   "success-atm-steps",
                                   "locations",
                                   "location-jakarta",
                                   "location-bandung",
                                   "location-soekarnoHatta"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }

    void bookingTextsFitTheirBoxes()
    {
        QFETCH(QString, screen);
        QVERIFY(openIndonesianShell());
        auto& t = f->t;

        // Set before a screen opens, and earlier than the trip's date of 26 December and the
        // payment deadline of 24 December used below.
        t.clock.setDateTime(QDateTime(QDate(2026, 12, 23), QTime(7, 15)));
        if (screen.startsWith("location")) {
            f->open(QStringLiteral("location"));
            settle();
            if (screen != "locations") {
                // Cuts "location-jakarta" down to "jakarta", so the button tapped is jakartaBtn.
                const QString place = screen.mid(QStringLiteral("location-").size());
                tapShown(place + QStringLiteral("Btn"));
            }
        } else {
            f->open(QStringLiteral("order"));
            settle();
            movieclips::application::Order* order = f->frame()->orderMc();
            // A reference to the order's own trip, not a copy: what is written here is what the
            // screens opened by switchTo find. It has to be filled before the switch, as no
            // customer has gone through the earlier screens.
            auto& trip = order->trip();
            // A trip chosen up to the screen shown: two passengers on a minibus.
            trip.date = QStringLiteral("2026-12-26");
            trip.tempDateLabel = QStringLiteral("26 December 2026");
            trip.originalId = QStringLiteral("1");
            trip.fromId = QStringLiteral("BM");
            trip.routeId = QStringLiteral("7");
            // The seat-coach row differs in two values that belong together, class 3 and a single
            // passenger; the other rows use class 2 and two passengers.
            trip.classId = screen == "seat-coach" ? QStringLiteral("3") : QStringLiteral("2");
            trip.tempCityLabel = QStringLiteral("Jakarta");
            trip.tempRouteLabel = QStringLiteral("Blok M - Dipati Ukur");
            trip.tempQty = screen == "seat-coach" ? QStringLiteral("1") : QStringLiteral("2");
            trip.tempSchedule = screen == "schedule-empty"
                                    ? QJsonArray()
                                    : QJsonDocument::fromJson(bookingDepartures).array();
            // The time, the price and the manifest id all match the second entry of
            // bookingDepartures, so the summary agrees with the list.
            trip.tempTimeLabel = QStringLiteral("08:00");
            trip.price = QStringLiteral("150000");
            trip.manifestsId = QStringLiteral("52");
            // Seats 1 and 22 lie on either side of the split that seat21to40Btn makes, so the
            // second part of the coach has an entry as well.
            trip.tempSeat = QJsonArray{QJsonObject{{QStringLiteral("seatNumber"), 1}},
                                       QJsonObject{{QStringLiteral("seatNumber"), 22}}};
            trip.p1SeatId = QStringLiteral("3");
            trip.p2SeatId = QStringLiteral("4");
            trip.showPayNow = 1;
            trip.payNowList = QJsonDocument::fromJson(bookingPayNow).array();
            if (screen.startsWith("route")) {
                if (screen == "route-marked") {
                    tapShown(QStringLiteral("nextBtn"));
                } else if (screen == "route-chosen") {
                    tapShown(QStringLiteral("dateBtn"));
                    mobile::popup::Calender* calender = f->main->mainPopup()->calender();
                    QVERIFY(calender);
                    // Three cells after today's is 26 December on this clock, still in the same
                    // month and the same date as in the trip above.
                    calender->press(QStringLiteral("dateCell_") +
                                    QString::number(calender->dateNowCell() + 3));
                    calender->tap(QStringLiteral("setBtn"));
                    settle();
                    // The token is answered first, and settling lets the request for the cities go
                    // out before it is answered in turn.
                    t.tokenHttp.respond(200, tokenOk);
                    settle();
                    t.http.respond(200, R"({"shelterCities":[{"id":1,"cityName":"Jakarta"}]})");
                }
            } else if (screen.startsWith("schedule")) {
                order->switchTo(QStringLiteral("schedule"));
                settle();
                if (screen == "schedule")
                    tapScreen(order, QStringLiteral("timeSchedule1"));
            } else if (screen.startsWith("seat")) {
                order->switchTo(QStringLiteral("seat"));
                settle();
                tapScreen(order, QStringLiteral("seat3"));
                // Seat 3 is already chosen at this point. From there seat-second moves on to the
                // second passenger, and seat-coach turns to the seats from 21 up.
                if (screen == "seat-second")
                    tapScreen(order, QStringLiteral("nextBtn"));
                else if (screen == "seat-coach")
                    tapScreen(order, QStringLiteral("seat21to40Btn"));
            } else if (screen.startsWith("passenger")) {
                // Set before the switch, so the screen opens with the promo code already applied.
                // The sums agree with the trip: two seats at 150000 make 300000, and less 30000
                // that is 270000.
                if (screen == "passenger-promo")
                    order->passengerMemory = {true, QStringLiteral("HEMAT"),
                                              QStringLiteral("30000"), QStringLiteral("270000"),
                                              false};
                order->switchTo(QStringLiteral("enterPassengerData"));
                settle();
                if (screen == "passenger-error") {
                    tapScreen(order, QStringLiteral("addPromoCodeBtn"));
                    // The promo field is reached through the screen's property, as the screen is
                    // held here as a plain object. The code must be typed before apply is tapped,
                    // and the reply then turns it down.
                    order->screens()
                        ->screen()
                        ->property("textPromoCode")
                        .value<platform::TextFieldPart*>()
                        ->setText(QStringLiteral("SALAH"));
                    tapScreen(order, QStringLiteral("applyPromoCodeBtn"));
                    t.tokenHttp.respond(200, tokenOk);
                    settle();
                    t.http.respond(200, R"({"promoValid":"0"})");
                }
            } else if (screen == "payment") {
                order->switchTo(QStringLiteral("paymentMethod"));
                settle();
                tapScreen(order, QStringLiteral("payNowBtn0"));
                // Pay later, under the methods, in sight.
                auto* content = order->screens()
                                    ->screen()
                                    ->property("contentMc")
                                    .value<utils::ScrollContent*>();
                // Matters for the saved picture: isVisible stays true for a text that is merely
                // scrolled out of sight.
                content->setY(content->fullyDown());
            } else if (screen.startsWith("terms")) {
                // The value "0" is paying later, while "2" is the id of the ATM method in
                // bookingPayNow; the terms shown depend on it.
                trip.paymentMethod =
                    screen == "terms-later" ? QStringLiteral("0") : QStringLiteral("2");
                order->switchTo(QStringLiteral("termsAndConditions"));
                settle();
                tapScreen(order, QStringLiteral("checkBoxBtn"));
                // The agreement, under the terms, in sight.
                auto* content = order->screens()
                                    ->screen()
                                    ->property("contentMc")
                                    .value<utils::ScrollContent*>();
                content->setY(content->fullyDown());
            } else {
                // Three endings share this screen: no method for the free booking, "0" for paying
                // later and "2" for the virtual account and its ATM steps.
                trip.paymentMethod = screen == "success-free"    ? QString()
                                     : screen == "success-later" ? QStringLiteral("0")
                                                                 : QStringLiteral("2");
                trip.ATMToken = QStringLiteral("8800123456");
                trip.ATMCompanyCode = QStringLiteral("10081");
                trip.booked.bookingNumber = QStringLiteral("VT-2612-0042");
                // The free booking's total has to be 0 to go with its missing payment method; the
                // others owe 270000.
                trip.booked.totalPayment = screen == "success-free" ? 0 : 270000;
                trip.booked.payBefore =
                    utils::TripTime::readIso(QStringLiteral("2026-12-24T19:30:00+07:00"));
                order->switchTo(QStringLiteral("orderSuccess"));
                settle();
                // The steps for the ATM come after the success page, so one more tap leads to
                // them.
                if (screen == "success-atm-steps")
                    tapScreen(order, QStringLiteral("nextBtn"));
                if (screen == "success-va") {
                    auto* content = order->screens()
                                        ->screen()
                                        ->property("contentMc")
                                        .value<utils::ScrollContent*>();
                    content->setY(content->fullyDown());
                }
            }
        }
        settle();
        t.clock.advance(2000); // slides and pop-ins at rest
        settle();
        expectEveryTextFits(QStringLiteral("id-") + screen);
    }

    // The profile's choice, tapped on the screen: the shown texts follow at
    // once (the app retranslates its engine on the language's signal) and
    // the customer stays where they are.
    void theChoiceRetranslatesTheShownScreen()
    {
        // Starts in the app's first language instead of through openIndonesianShell, so that there
        // is a change to see.
        const QSize size(480, 853);
        f = std::make_unique<testing::FrameFixture>(size.width(), size.height());
        view = std::make_unique<ViewTest>(size);
        // Retranslating makes the engine evaluate its translated bindings again; without it the
        // texts on show would keep the old language. The engine is the receiver, so the connection
        // ends when the view is gone.
        QObject::connect(f->main->language(), &platform::Language::changed, &view->engine(),
                         &QQmlEngine::retranslate);
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(f->main.get())}});
        QVERIFY(view->loadModuleFile(QStringLiteral("src/Shell.qml")));
        f->open(QStringLiteral("myProfile"));
        settle();
        // Only visible texts are gathered, so a hidden page that still holds the word cannot
        // decide a check.
        const auto shownTexts = [this] {
            QStringList texts;
            for (QQuickItem* item : view->root()->findChildren<QQuickItem*>()) {
                if (item->inherits("QQuickText") && item->isVisible())
                    texts.append(item->property("text").toString());
            }
            return texts;
        };
        // Proves that the English text is there to begin with; otherwise its absence after the
        // switch would mean nothing.
        QVERIFY(shownTexts().contains(QStringLiteral("Re-register")));

        tapShown(QStringLiteral("languageIdBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myProfile"));
        QVERIFY(shownTexts().contains(QStringLiteral("Daftar ulang")));
        QVERIFY(!shownTexts().contains(QStringLiteral("Re-register")));

        // Going back shows that the choice works both ways and is not bound to the first change.
        tapShown(QStringLiteral("languageEnBtn"));
        QVERIFY(shownTexts().contains(QStringLiteral("Re-register")));
        QVERIFY2(view->warnings().isEmpty(), qPrintable(view->warnings().join(u'\n')));
    }
    // My bookings: the lists by status, a booking's details with its virtual
    // account, ticket or refund, paying a pending booking, the refund flow
    // and the reschedule's terms and quote.
    void myBookingsTextsFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"list-pending",      "list-paid",           "list-cancel",
                                   "list-empty",        "detail-pending",      "detail-move",
                                   "detail-paid",       "detail-refunded",     "ticket",
                                   "pay-method",        "pay-success",         "refund-terms",
                                   "refund-method",     "refund-bank",         "refund-bank-marked",
                                   "refund-selectBank", "refund-selectReason", "refund-goPay",
                                   "refund-received",   "reschedule-terms",    "reschedule-quote",
                                   "reschedule-moved",  "reschedule-result"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }

    void myBookingsTextsFitTheirBoxes()
    {
        QFETCH(QString, screen);
        const QSize size(480, 853);
        bookingsFixture = std::make_unique<testing::MyOrderFixture>(size.width(), size.height());
        testing::MyOrderFixture& m = *bookingsFixture;
        auto& t = m.t;
        // Hides the member of the same name, which works on f and f is null in this test.
        const auto settle = [&m] {
            QCoreApplication::processEvents();
            m.dropDeleted();
            m.settle();
        };
        // Booking 301 below must be paid by 10:40 on this day, so the clock leaves it 40 minutes.
        t.clock.setDateTime(QDateTime(QDate(2026, 12, 24), QTime(10, 0), QTimeZone(7 * 3600)));
        const testing::TicketSigner signer;
        // Starts from the setup the fixture attached and changes only the ticket key, then
        // attaches it again before any ticket is read.
        net::Setup setup = net::Connect::setup();
        setup.ticketPublicKey = signer.publicKeyBase64();
        net::Connect::attach(setup, t.http, t.tokenHttp);
        m.main->language()->apply(platform::Language::Indonesian);
        view = std::make_unique<ViewTest>(size);
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(m.main.get())}});
        QVERIFY(view->loadModuleFile(QStringLiteral("src/Shell.qml")));

        // Pending 301 due within the hour, pending 302 moving booking 303,
        // paid 303 with its ticket, cancelled 304 refunded to a bank.
        const QString ticket = signer.code(testing::TicketSigner::payload(
            "303", "1008100000000303", "2026-12-26T19:30:00+07:00", "5,6", "Dewi Lestari"));
        // The list is laid out by column: the same place in each array belongs to the same
        // booking, so the third entries are all of 303. A booking added here needs an entry in
        // every column but payment, with a null where it has no value. The statuses are 1 for
        // pending, 2 for paid and 3 for cancelled.
        const QJsonObject list{
            {"bookingStatus", QJsonArray{1, 1, 2, 3}},
            {"bookingTime", QJsonArray{"2026-12-26 19:30:00", "2026-12-28 06:15:00",
                                       "2026-12-26 19:30:00", "2026-12-20 08:00:00"}},
            {"shelterDepartureName",
             QJsonArray{"Dipati Ukur", "Kelapa Gading", "Dipati Ukur", "Blok M"}},
            {"shelterDestinationName",
             QJsonArray{"Bandara Soetta", "Pasteur", "Bandara Soetta", "Pasteur"}},
            {"bookingQuantity", QJsonArray{2, 2, 2, 1}},
            {"bookingId", QJsonArray{301, 302, 303, 304}},
            {"canReschedule", QJsonArray{0, 0, 1, 0}},
            {"canRefund", QJsonArray{0, 0, 1, 0}},
            {"bookingNumber", QJsonArray{"1008100000000301", "1008100000000302", "1008100000000303",
                                         "1008100000000304"}},
            {"replacesBookingId", QJsonArray{QJsonValue(), "303", QJsonValue(), QJsonValue()}},
            {"amountDue", QJsonArray{540000, 75000, QJsonValue(), QJsonValue()}},
            {"payBefore", QJsonArray{"2026-12-24T10:40:00+07:00", "2026-12-25T12:00:00+07:00",
                                     QJsonValue(), QJsonValue()}},
            {"virtualAccount",
             QJsonArray{"10081000000000301", "10081000000000302", QJsonValue(), QJsonValue()}},
            {"ticket", QJsonArray{QJsonValue(), QJsonValue(), ticket, QJsonValue()}},
            {"amountPaid", QJsonArray{QJsonValue(), QJsonValue(), 540000, QJsonValue()}},
            {"refundState", QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), "requested"}},
            {"refundAmount", QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), 243000}},
            {"refundTo", QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), "Bank Mandiri"}},
            {"refundRequestedAt",
             QJsonArray{QJsonValue(), QJsonValue(), QJsonValue(), "2026-12-19T09:05:00+07:00"}},
            {"payment", QJsonArray()}};
        const QByteArray bookings = QJsonDocument(list).toJson(QJsonDocument::Compact);
        // Taps a control of a screen held as a plain object. A null screen or one without such a
        // method fails here, but the test itself goes on.
        const auto invoke = [](QObject* screen, const char* name) {
            QVERIFY(screen);
            QVERIFY(QMetaObject::invokeMethod(screen, "tap", Q_ARG(QString, QString(name))));
        };

        movieclips::application::MyOrder& myOrder = m.openWith(
            screen == "list-empty" ? QByteArray(R"({"bookingStatus":[],"payment":[]})") : bookings);
        settle();
        // The pending list needs no choice, as it is the one shown first. The refund and
        // reschedule rows start from the paid list because booking 303 is the one that allows
        // both.
        if (screen == "list-paid" || screen == "detail-paid" || screen == "ticket" ||
            screen.startsWith("refund") || screen.startsWith("reschedule"))
            m.chooseStatus(QStringLiteral("paidBtn"));
        else if (screen == "list-cancel" || screen == "detail-refunded")
            m.chooseStatus(QStringLiteral("cancelBtn"));
        settle();
        // The index counts within the chosen list, not among all bookings: row 0 is 301 when
        // pending, 303 when paid and 304 when cancelled, and row 1 of the pending list is 302, the
        // one that moves another booking.
        if (screen.startsWith("detail") || screen == "ticket" || screen.startsWith("pay") ||
            screen.startsWith("refund") || screen.startsWith("reschedule"))
            myOrder.tap(QStringLiteral("bookingRow%1").arg(screen == "detail-move" ? 1 : 0));
        settle();
        if (screen == "ticket")
            myOrder.tap(QStringLiteral("ticketBtn"));
        if (screen.startsWith("pay")) {
            // Opens the payment of booking 301 and asks for the methods, which the next reply
            // supplies.
            myOrder.tap(QStringLiteral("payBookingBtn"));
            m.answer(R"([{"id": 2, "paymentMethod": "ATM transfer", "description":
                          "To a virtual account", "image": ""}])");
            settle();
            if (screen == "pay-success") {
                QObject* method = myOrder.payMc()->screens()->screen();
                // The method has to be chosen before next; the reply that follows is for the
                // payment this sends.
                invoke(method, "payNowBtn0");
                invoke(method, "nextBtn");
                m.answer(R"({"errorCode":"0","token":"000000000301","companyCode":"10081",)"
                         R"("bookingNumber":"1008100000000301","totalPayment":540000,)"
                         R"("payBefore":"2026-12-24T10:40:00+07:00"})");
            }
        }
        movieclips::application::Refund& refund = m.refund();
        if (screen.startsWith("refund")) {
            myOrder.tap(QStringLiteral("refundBtn"));
            settle();
            if (screen != "refund-terms") {
                // The terms must be agreed to before next leads on to the request for the refund
                // methods.
                refund.termsAndConditionsMc()->tap(QStringLiteral("checkBoxBtn"));
                refund.termsAndConditionsMc()->tap(QStringLiteral("nextBtn"));
                m.answer(testing::REFUND_METHODS);
            }
            if (screen != "refund-terms" && screen != "refund-method") {
                // The second method leads to the GoPay form and the first to the bank form, so the
                // rows split here.
                const bool goPay = screen == "refund-goPay" || screen == "refund-received";
                m.tap(*refund.refundMethodMc(),
                      QStringLiteral("refundMethodBtn%1").arg(goPay ? 1 : 0));
                refund.refundMethodMc()->tap(QStringLiteral("nextBtn"));
                // The refund quote for the chosen method: 540000 paid less a fee of 54000 leaves
                // 486000.
                m.answer(R"({"errorCode":"0","amountPaid":540000,"refundFee":54000,)"
                         R"("refundAmount":486000,"refundWorkingDays":14})");
            }
            // Next is tapped on a form with nothing filled in, so the fields show their marks.
            if (screen == "refund-bank-marked")
                refund.refundBankMc()->tap(QStringLiteral("nextBtn"));
            if (screen == "refund-selectBank") {
                refund.refundBankMc()->tap(QStringLiteral("selectBankBtn"));
                m.answer(testing::BANKS);
            }
            if (screen == "refund-selectReason") {
                refund.refundBankMc()->tap(QStringLiteral("selectReasonBtn"));
                m.answer(testing::REASONS);
            }
            if (screen == "refund-received") {
                // The form stays in use while the reason is picked on another screen, so it is
                // filled in around that visit: name and phone first, then the reason, then next.
                // The reasons are answered before the refund itself.
                auto& form = *refund.refundGoPayMc();
                form.textName()->setText(QStringLiteral("Dewi Lestari"));
                form.textPhone()->setText(QStringLiteral("081234567890"));
                form.tap(QStringLiteral("selectReasonBtn"));
                m.answer(testing::REASONS);
                m.tap(*refund.selectReasonMc(), QStringLiteral("refundReasonBtn0"));
                form.tap(QStringLiteral("nextBtn"));
                m.answer(R"({"errorCode":"0"})");
            }
        }
        movieclips::application::Reschedule& reschedule = *myOrder.rescheduleMc();
        if (screen.startsWith("reschedule")) {
            myOrder.tap(QStringLiteral("rescheduleBtn"));
            // Jumps straight to the terms, past the screens where the customer would pick a new
            // trip. That is why the trip is filled in by hand below.
            reschedule.switchTo(QStringLiteral("termsAndConditions"));
            if (screen != "reschedule-terms") {
                // The labels are written in Indonesian here because they are data to the screens,
                // which show them as they stand.
                auto& trip = reschedule.trip();
                trip.tempCityLabel = QStringLiteral("Bandung");
                trip.tempRouteLabel = QStringLiteral("Dipati Ukur - Bandara Soetta");
                trip.tempDateLabel = QStringLiteral("Senin, 28 Desember 2026");
                trip.tempTimeLabel = QStringLiteral("13.00");
                trip.manifestsId = QStringLiteral("77");
                trip.fromId = QStringLiteral("DU");
                trip.price = QStringLiteral("300000");
                trip.p1SeatId = QStringLiteral("3");
                trip.p2SeatId = QStringLiteral("4");
                // Opens the summary and asks for the quote, so the trip has to be complete by now.
                // Two seats at 300000 make the new fare of 600000; with the fee of 50000 and less
                // the 540000 paid, 110000 is due.
                reschedule.switchTo(QStringLiteral("enterPassengerData"));
                m.answer(R"({"errorCode":"0","amountPaid":540000,"newFare":600000,)"
                         R"("rescheduleFee":50000,"amountDue":110000})");
            }
            // The result lies beyond the moved state, so both rows confirm the quote. The reply
            // asks for the same 110000 that the quote named as due.
            if (screen == "reschedule-moved" || screen == "reschedule-result") {
                invoke(reschedule.screens()->screen(), "nextBtn");
                m.answer(R"({"errorCode":"0","booking":{"bookingId":305},)"
                         R"("payment":{"insufficientPayment":110000,"rescheduleFee":50000}})");
            }
            // Goes on from the moved message to payment. Closing the message asks whether paying
            // now is offered, then for the methods; only after both replies is there a method to
            // choose, and next asks for the token.
            if (screen == "reschedule-result") {
                m.tapOk();
                m.answer(R"({"showPayNow":1})");
                m.answer(R"([{"id":2,"paymentMethod":"ATM Transfer","description":"",)"
                         R"("image":""}])");
                invoke(reschedule.screens()->screen(), "payNowBtn0");
                invoke(reschedule.screens()->screen(), "nextBtn");
                m.answer(R"({"errorCode":0,"payment":{"token":"58812","companyCode":"10081"}})");
                // Makes sure that the walk got to the end; on a screen along the way the texts
                // might fit and the row would pass for the wrong reason.
                QCOMPARE(reschedule.path(), QStringLiteral("reschedule/orderSuccess"));
            }
        }
        settle();
        t.clock.advance(2000); // slides and pop-ins at rest
        settle();
        if (screen == "reschedule-quote") {
            // The quote's lines are at the foot of the summary.
            view->grab();
            auto* content = reschedule.screens()
                                ->screen()
                                ->property("contentMc")
                                .value<utils::ScrollContent*>();
            QVERIFY(content);
            content->setY(content->fullyDown());
            settle();
        }
        // The longer prefix keeps these pictures apart from those of the other tests.
        expectEveryTextFits(QStringLiteral("id-bookings-") + screen);
    }
};

QTEST_MAIN(TestIndonesianViews)
#include "tst_indonesian_views.moc"
