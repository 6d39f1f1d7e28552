/*
 * Runs the app's shell in a window and checks it as drawn: items are found by name, pressed with
 * the mouse and compared with the controller's state. showShell() creates and starts the
 * controller, lets a test prepare it and then loads a small QML root around it. Tests then change
 * the screen or popup, let the event loop run so that the scene catches up, and read back
 * positions, text, pixels or warnings. Slides run on the test platform's clock, which the test
 * moves forward itself. The view is released before the controller it shows, and the platform
 * last.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "ViewTest.h"
#include "mobile/popup/MainPopup.h"
#include "movieclips/MainMenu.h"

#include <QQuickItem>
#include <QtTest>

#include <functional>

using mobile::popup::MainPopup;
using testing::ViewTest;

namespace {

// One flat colour, 480 wide like the default display, so a banner is as wide as one carousel page.
QImage banner(QColor colour)
{
    QImage image(480, 520, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Has to wrap to at least three lines in the dialog, since
// okSitsRightUnderAMessageOfSeveralLines() checks the line count before it measures.
const QString longMessage = QStringLiteral(
    "Your booking is saved. Pay before the deadline shown in My bookings, or the seats "
    "are released for other passengers. You can still reschedule up to two hours before "
    "departure.");

} // namespace

// The app's views, driven through the shell with real mouse events.
class TestViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    // The view's root holds a plain pointer to this object, so it has to outlive the view.
    std::unique_ptr<Main> main;
    std::unique_ptr<ViewTest> view;
    // Read by showShell(), so a test that wants another size sets it before that call. init() puts
    // it back to 480 by 800 for the next run.
    QSize display{480, 800};

    // The preparation runs after start() but before the QML is loaded, so the first bindings
    // already see its banners or number. Returns whether the source loaded, which callers check
    // with QVERIFY.
    bool showShell(const std::function<void(Main&)>& prepare = {})
    {
        main = std::make_unique<Main>(t->platform);
        main->start(display.width(), display.height());
        main->setUserName(QStringLiteral("Dewi Lestari"));
        if (prepare)
            prepare(*main);
        view = std::make_unique<ViewTest>(display);
        // The root declares main as a required property, so it has to be given before loading;
        // without it the root could not be created.
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        // What the window holds: the splash it draws itself, the shell above.
        return view->loadSource(R"(
            import QtQuick
            import Vantora
            import VantoraStart
            Item {
                id: root
                required property MainController main
                MainSplashScreen { anchors.fill: parent; controller: root.main.splash }
                Shell { anchors.fill: parent; main: root.main }
            })");
    }
    // Running the event loop once lets the change of screen reach the scene before a test looks up
    // the menu's items.
    void showMenu()
    {
        main->show(QStringLiteral("mainMenu"));
        QCoreApplication::processEvents();
    }
    // Gives null while another screen is current, so it is used only after showMenu().
    auto* menu() { return qobject_cast<movieclips::MainMenu*>(main->screen()); }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        display = QSize(480, 800);
    }
    // The view goes first because its bindings read the controller. Deleting the controller first
    // would leave them evaluating against a destroyed object.
    void cleanup()
    {
        view.reset();
        main.reset();
        t.reset();
    }

    // banners is how many images are filled in from the front, popup picks the kind of popup, and
    // shows names an item that must be visible in that state.
    void everyViewShowsWithoutAWarning_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("banners");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("shows");
        QTest::newRow("splash") << "splashScreen" << 0 << ""
                                << "logoMc";
        QTest::newRow("menu without banners") << "mainMenu" << 0 << ""
                                              << "textWelcome";
        // isVisible() on an item does not ask whether it lies inside the window, so image2 counts
        // as visible while its page is still off to the side.
        QTest::newRow("menu with banners") << "mainMenu" << 2 << ""
                                           << "image2";
        QTest::newRow("loader") << "mainMenu" << 2 << "loader"
                                << "loaderMc";
        QTest::newRow("car loader") << "splashScreen" << 0 << "loaderCar"
                                    << "loaderCarMc";
        QTest::newRow("dialog with header") << "mainMenu" << 2 << "dialog"
                                            << "headerMc";
        QTest::newRow("dialog without header") << "mainMenu" << 2 << "plainDialog"
                                               << "okBtn";
        QTest::newRow("two-button alert") << "mainMenu" << 2 << "alert"
                                          << "rightBtn";
    }

    void everyViewShowsWithoutAWarning()
    {
        QFETCH(QString, screen);
        QFETCH(int, banners);
        QFETCH(QString, popup);
        QFETCH(QString, shows);
        QVERIFY(showShell([&](Main& m) {
            // The two tests add up: a count of 2 fills both slots, 0 leaves both empty.
            if (banners > 0)
                m.imageView[0] = banner(QColor("#2D7FF9"));
            if (banners > 1)
                m.imageView[1] = banner(QColor("#FF9F1C"));
        }));
        main->show(screen);
        // A row with no popup name matches none of the branches below, and the screen is shown
        // bare.
        MainPopup& host = *main->mainPopup();
        if (popup == "loader")
            host.showLoader();
        else if (popup == "loaderCar")
            host.showLoaderCar();
        else if (popup == "dialog")
            host.showConfirmationDialog(QStringLiteral("Booking saved"), longMessage);
        else if (popup == "plainDialog")
            host.showConfirmationDialog(QString(), QStringLiteral("The promo code is applied."));
        else if (popup == "alert")
            host.showMessageAlert(QStringLiteral("Cancel booking"),
                                  QStringLiteral("Do you want to cancel this booking?"),
                                  QStringLiteral("YES"), QStringLiteral("NO"), nullptr);
        QCoreApplication::processEvents();
        QVERIFY(view->item(shows)->isVisible());
        // The splash's logo is decoded off the first frame's path.
        if (shows == "logoMc")
            QTRY_COMPARE(view->item(shows)->property("status").toInt(), 1); // Image.Ready
        // The row's name becomes the picture's name, with hyphens for spaces: "menu with banners"
        // is saved as "menu-with-banners".
        view->saveScreenshot(QString(QTest::currentDataTag()).replace(' ', '-'));
        // Checked last, so that warnings raised while drawing the screenshot count as well.
        QVERIFY(view->warnings().isEmpty());
    }

    void theSplashGivesWayToTheMenuWithoutAWarning()
    {
        QVERIFY(showShell());
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        showMenu();
        // processEvents() does not delete objects queued with deleteLater(), so that is forced
        // here. A binding that still reads such an object then shows up as a warning below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view->item("textWelcome")->isVisible());
        QCOMPARE(view->item("textWelcome")->property("text").toString(),
                 QStringLiteral("Welcome, Dewi Lestari"));
        QVERIFY(!view->item("logoMc")->isVisible());
        QVERIFY(view->warnings().isEmpty());
    }

    // Once the first frame is reported, the menu's items already exist but stay hidden behind the
    // splash. Showing the menu must reveal those same items and not build a second set.
    void theMenuBuiltDuringTheSplashIsTheOneShown()
    {
        QVERIFY(showShell([](Main& m) { m.setMobile(QStringLiteral("0812345")); }));
        main->setFirstFrameDrawn();
        QCoreApplication::processEvents();
        // A QPointer turns null when its item is deleted, so the comparison below fails if the
        // menu was rebuilt, even if a new item landed at the old address.
        QPointer<QQuickItem> welcome = view->item("textWelcome");
        QVERIFY(!welcome->isVisible());
        QVERIFY(view->item("logoMc")->isVisible());

        // Set after the menu's items exist, so this banner reaches a menu that is already built
        // and not one about to be.
        main->imageView[0] = banner(QColor("#2D7FF9"));
        showMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(view->item("textWelcome"), welcome.data());
        QVERIFY(welcome->isVisible());
        QCOMPARE(welcome->property("text").toString(), QStringLiteral("Welcome, Dewi Lestari"));
        QVERIFY(view->warnings().isEmpty());
        view->saveScreenshot(QStringLiteral("menu-built-ahead"));
    }

    void aPopupKeepsPressesFromTheScreenBelow_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::newRow("loader") << "loader";
        QTest::newRow("dialog") << "dialog";
    }

    // The same tap is made twice at the same button. It must do nothing under the popup and open
    // the section once the popup is gone; the second half proves that the first tap was blocked
    // and did not simply miss.
    void aPopupKeepsPressesFromTheScreenBelow()
    {
        QFETCH(QString, popup);
        QVERIFY(showShell());
        showMenu();
        if (popup == "loader")
            main->mainPopup()->showLoader();
        else
            main->mainPopup()->showConfirmationDialog(QString(), QStringLiteral("Saved"));
        QCoreApplication::processEvents();

        view->tap("orderBtn");
        QCoreApplication::processEvents();
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        QVERIFY(main->selectMenu.isEmpty());

        main->mainPopup()->destroy();
        QCoreApplication::processEvents();
        view->tap("orderBtn");
        QCoreApplication::processEvents();
        QCOMPARE(main->selectMenu, QStringLiteral("order"));
        QCOMPARE(main->label(), QStringLiteral("main"));
    }

    void okSitsRightUnderAMessageOfSeveralLines()
    {
        QVERIFY(showShell());
        main->mainPopup()->showConfirmationDialog(QStringLiteral("Booking saved"), longMessage);
        // Drawing a frame completes the pending layout, so the line count and positions read below
        // are final.
        view->renderFrame();
        QQuickItem* message = view->item("textMessage");
        QQuickItem* ok = view->item("okBtn");
        QVERIFY(message->property("lineCount").toInt() >= 3);
        // Both edges are mapped to the scene because an item's own coordinates cannot be compared
        // with those of another item. With the message ending at 400, an OK starting at 430
        // passes, while 400 overlaps and 460 is too far away.
        const double messageBottom = message->mapToScene(QPointF(0, message->height())).y();
        const double okTop = ok->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(okTop > messageBottom, "OK overlaps the message");
        QVERIFY2(okTop - messageBottom < 60, qPrintable(QString::number(okTop - messageBottom)));

        view->tap("okBtn");
        QCoreApplication::processEvents();
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
    }

    void okIsWholeOnAScaledDisplay_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        // The line breaks are written into the text, so it has at least three lines at each width
        // and does not depend on wrapping.
        const QString three = QStringLiteral("Reschedule success \nInsufficient Payment: IDR "
                                             "85,000\nReschedule Fee: IDR 25,000");
        // Measured against the default width of 480, these are 1.125, 1.25, 1.5, 2.25 and 3 times
        // as wide, so both whole and fractional factors are covered.
        for (const QSize size : {QSize(540, 960), QSize(600, 1066), QSize(720, 1280),
                                 QSize(1080, 1920), QSize(1440, 2560)}) {
            const QByteArray wide = QByteArray::number(size.width()) + " wide";
            QTest::newRow(wide + ", one line") << size << QStringLiteral("Reschedule success");
            QTest::newRow(wide + ", three lines") << size << three;
        }
    }
    // Scaled to the display, the software renderer drew a line of the dialog's
    // white through the middle of the OK pill's round ends.
    void okIsWholeOnAScaledDisplay()
    {
        QFETCH(QSize, size);
        QFETCH(QString, message);
        // Has to come before showShell(), which sizes both the controller and the window from it.
        display = size;
        QVERIFY(showShell());
        main->mainPopup()->showConfirmationDialog(QString(), message);
        view->renderFrame();
        const QImage frame = view->grab();
        QQuickItem* face = view->item("okBtnFace");
        // The colour is read from the item itself, so a change of theme does not break the test.
        const QColor pill = face->property("color").value<QColor>();
        // The scene rectangle is used directly as pixel positions in the grabbed frame, so one
        // scene unit has to equal one pixel.
        const QRectF area = face->mapRectToScene(QRectF(0, 0, face->width(), face->height()));
        // Adds up the differences of the three channels and allows less than 24 in total: 7 off in
        // each gives 21 and passes, 8 off in each gives 24 and fails.
        const auto isPill = [&](int x, int y) {
            const QColor c = frame.pixelColor(x, y);
            return qAbs(c.red() - pill.red()) + qAbs(c.green() - pill.green()) +
                       qAbs(c.blue() - pill.blue()) <
                   24;
        };
        // Looks at seven rows around the middle and at 6 to 23 pixels in from each end, inside the
        // rounded parts. With the centre at 400, rows 397 to 403 are read. The outermost pixels
        // are left out because the edge is blended there.
        const int middle = qRound(area.center().y());
        for (int y = middle - 3; y <= middle + 3; ++y) {
            for (int inset = 6; inset < 24; ++inset) {
                QVERIFY2(isPill(qRound(area.left()) + inset, y), qPrintable(QString::number(y)));
                QVERIFY2(isPill(qRound(area.right()) - inset, y), qPrintable(QString::number(y)));
            }
        }
    }

    void theCarouselFollowsARealDragAndSlidesHome()
    {
        QVERIFY(showShell([](Main& m) { m.imageView[1] = banner(Qt::darkGreen); }));
        showMenu();
        QQuickItem* strip = view->item("imageViewMc");
        // Taken once, before the strip moves. Later presses reuse this point in the window,
        // because image1 itself slides away with the strip.
        const QPointF centre = view->centreOf("image1"); // the first page, where it sits now

        view->press(centre);
        view->move(centre - QPointF(60, 0));
        // While the button is held, the strip follows the pointer one to one: 60 to the left gives
        // -60.
        QCOMPARE(strip->x(), -60.0);
        view->move(centre - QPointF(160, 0));
        view->release(centre - QPointF(160, 0));
        // The slide runs on the test clock, so moving it by the full duration ends the slide
        // without waiting. The strip then rests exactly one page of 480 to the left.
        t->clock.advance(movieclips::MainMenu::SLIDE_MS);
        QCOMPARE(strip->x(), -480.0);
        QCOMPARE(menu()->indicatorState(), 2);
        // The second page now fills the window onto the strip.
        QCOMPARE(view->item("image2")->mapToScene(QPointF(24, 0)).x(), 24.0);

        // From the second page, a drag of 100 to the right is enough to bring the strip back to 0
        // and the indicator to 1.
        view->drag(centre, centre + QPointF(100, 0));
        t->clock.advance(movieclips::MainMenu::SLIDE_MS);
        QCOMPARE(strip->x(), 0.0);
        QCOMPARE(menu()->indicatorState(), 1);
        QVERIFY(main->selectMenu.isEmpty()); // a drag is not a section tap
        QVERIFY(view->warnings().isEmpty());
    }

    void aSectionButtonOpensItsSection_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("section");
        QTest::newRow("order") << "orderBtn"
                               << "order";
        QTest::newRow("location") << "locationBtn"
                                  << "location";
        // The section's name is not simply the button's name without its ending: profileBtn opens
        // "myProfile".
        QTest::newRow("profile") << "profileBtn"
                                 << "myProfile";
        QTest::newRow("about") << "aboutBtn"
                               << "about";
        QTest::newRow("contact") << "contactUsBtn"
                                 << "contactUs";
    }

    // All five buttons lead to the same screen, "main", so selectMenu is what tells the sections
    // apart.
    void aSectionButtonOpensItsSection()
    {
        QFETCH(QString, button);
        QFETCH(QString, section);
        QVERIFY(showShell());
        showMenu();
        view->tap(button);
        QCoreApplication::processEvents();
        QCOMPARE(main->selectMenu, section);
        QCOMPARE(main->label(), QStringLiteral("main"));
        QVERIFY(view->warnings().isEmpty());
    }
};

// Creates the application object before the tests run; windows and mouse events cannot work
// without one.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
