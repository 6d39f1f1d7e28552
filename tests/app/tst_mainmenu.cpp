/*
 * Shows the main menu on the root object and checks its greeting, its strip of two banners and the
 * buttons that lead to the sections. The strip position runs from 0 for the first page to -480 for
 * the second, in design units, while stage points are in pixels. A swipe needs a press on the
 * stage and then one on the menu's strip; moves and the release go through the stage alone. After
 * the release the strip slides to a page on the test clock.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "movieclips/MainMenu.h"
#include "net/Connect.h"

#include <QtTest>

using movieclips::MainMenu;

// The main menu's greeting, carousel and section buttons, on the controller.
class TestMainMenu : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    std::unique_ptr<Main> main;

    // The name is set before the menu is shown, because the greeting is read when the menu is
    // made. The root owns the returned menu.
    MainMenu* showMenu(double width = 480, double height = 800)
    {
        main = std::make_unique<Main>(t->platform);
        main->start(width, height);
        main->setUserName(QStringLiteral("Dewi Lestari"));
        main->show(QStringLiteral("mainMenu"));
        return qobject_cast<MainMenu*>(main->screen());
    }
    // A finger on the strip at design x `from`, moved to `to` and lifted.
    void swipe(MainMenu* menu, double from, double to, double y = 300)
    {
        // Turns design units into stage pixels: at scale 2, design x 300 is pressed at pixel 600.
        // The y values are passed on unscaled.
        const double s = main->screenScale();
        main->stage()->press(QPointF(from * s, y));
        // This tells the menu that the press landed on the strip. Without it the strip ignores the
        // moves that follow.
        menu->press(QStringLiteral("imageViewMc"));
        main->stage()->move(QPointF(to * s, y + 40));
        main->stage()->release(QPointF(to * s, y + 40));
    }

private slots:
    void init()
    {
        t = std::make_unique<testing::TestPlatform>();
        net::Connect::attach({QStringLiteral("https://api.test.example"), "1", "2", "3", {}, {}},
                             t->http, t->tokenHttp);
    }
    void cleanup()
    {
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    void greetsAndShowsWhatBannersThereAre()
    {
        QImage banner(20, 20, QImage::Format_RGB32);
        banner.fill(Qt::red);
        main = std::make_unique<Main>(t->platform);
        main->start(540, 960);
        main->setUserName(QStringLiteral("Dewi"));
        // Index 1 is the second banner and index 0 stays empty. The second keeps its place at 480
        // instead of moving up into the gap.
        main->imageView[1] = banner; // the first banner failed to load
        main->show(QStringLiteral("mainMenu"));
        auto* menu = qobject_cast<MainMenu*>(main->screen());
        QCOMPARE(menu->textWelcome(), QStringLiteral("Welcome, Dewi"));
        QCOMPARE(menu->indicatorState(), 1);
        QCOMPARE(menu->stripX(), 0.0);
        QVERIFY(!menu->hasImage1());
        QVERIFY(menu->hasImage2());
        QCOMPARE(menu->image2X(), 480.0);
        // The height in design units: 960 pixels at scale 540 / 480 = 1.125 are about 853.
        QCOMPARE(menu->visibleHeight(), 960 / 1.125);
    }

    // A finger travel of more than 75 units turns the page in its direction. Otherwise the nearer
    // page wins, with the halfway point -240 going to page two: from -480, a move of 75 right ends
    // at -405 and slides back to -480.
    void releaseDecidesThePage_data()
    {
        QTest::addColumn<double>("startX"); // strip position before the swipe
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("target");
        QTest::addColumn<int>("indicator");

        QTest::newRow("swipe left") << 0.0 << 300.0 << 200.0 << -480.0 << 2;
        QTest::newRow("swipe right") << -480.0 << 100.0 << 200.0 << 0.0 << 1;
        QTest::newRow("exactly 75 left stays nearer page") << 0.0 << 300.0 << 225.0 << 0.0 << 1;
        QTest::newRow("exactly 75 right stays nearer page") << -480.0 << 100.0 << 175.0 << -480.0 << 2;
        QTest::newRow("76 left is a swipe") << 0.0 << 300.0 << 224.0 << -480.0 << 2;
        // A drag that comes back: let go by where the strip is.
        QTest::newRow("let go at -240 goes to page two") << -240.0 << 200.0 << 200.0 << -480.0 << 2;
        QTest::newRow("let go at -239 goes to page one") << -239.0 << 200.0 << 200.0 << 0.0 << 1;
    }

    void releaseDecidesThePage()
    {
        QFETCH(double, startX);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, target);
        QFETCH(int, indicator);

        MainMenu* menu = showMenu(960, 1600); // scale 2: design units differ from pixels
        // Sets the starting place directly, which also allows positions between the pages that no
        // finished slide would leave.
        menu->setStripX(startX);
        swipe(menu, from, to);
        QVERIFY(menu->isSliding());
        // Half of the 500 ms slide.
        t->clock.advance(250);
        // A strong ease-out has covered 1 - 0.5^5 of the way at half time.
        const double released = std::clamp(startX + to - from, -480.0, 0.0);
        // For the first row the strip is let go at -100 and heads for -480, so at half time it is
        // at -100 - 380 * 0.96875 = -468.125.
        QCOMPARE(menu->stripX(), released + (target - released) * (1 - std::pow(0.5, 5)));
        t->clock.advance(250);
        QCOMPARE(menu->stripX(), target);
        QCOMPARE(menu->indicatorState(), indicator);
        QVERIFY(!menu->isSliding());
    }

    // The display has scale 1, so pixels are design units. From a press at 400, moving to 300
    // gives -100, moving to -400 would give -800 and stops at -480, and moving to 900 stops at 0.
    // Vertical movement has no effect.
    void stripFollowsTheFingerWithinItsTwoPages()
    {
        MainMenu* menu = showMenu();
        main->stage()->press(QPointF(400, 300));
        menu->press(QStringLiteral("imageViewMc"));
        main->stage()->move(QPointF(300, 500));
        QCOMPARE(menu->stripX(), -100.0);
        main->stage()->move(QPointF(-400, 500));
        QCOMPARE(menu->stripX(), -480.0);
        main->stage()->move(QPointF(900, 500));
        QCOMPARE(menu->stripX(), 0.0);
    }

    // The same kind of sideways drag, but without the press on the strip, so there is neither
    // movement nor a slide on release.
    void movesAwayFromTheStripDoNothing()
    {
        MainMenu* menu = showMenu();
        main->stage()->press(QPointF(400, 700)); // a press elsewhere on the screen
        main->stage()->move(QPointF(100, 700));
        main->stage()->release(QPointF(100, 700));
        QCOMPARE(menu->stripX(), 0.0);
        QVERIFY(!menu->isSliding());
    }

    // Section names do not always follow from the button: profileBtn opens "myProfile". The
    // section goes into selectMenu, while the root's label becomes "main" for every row.
    void sectionButtonsOpenTheFrame_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("section");
        QTest::newRow("order") << "orderBtn" << "order";
        QTest::newRow("location") << "locationBtn" << "location";
        QTest::newRow("profile") << "profileBtn" << "myProfile";
        QTest::newRow("about") << "aboutBtn" << "about";
        QTest::newRow("contact") << "contactUsBtn" << "contactUs";
    }

    void sectionButtonsOpenTheFrame()
    {
        QFETCH(QString, button);
        QFETCH(QString, section);
        MainMenu* menu = showMenu();
        // A tap on something that is not a section button must leave the menu on screen.
        menu->tap(QStringLiteral("logoMc"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        menu->tap(button);
        QCOMPARE(main->selectMenu, section);
        QCOMPARE(main->label(), QStringLiteral("main"));
        // The menu has been replaced by now. In the about row, a menu that still listened would
        // change selectMenu from "about" to "order".
        menu->tap(QStringLiteral("orderBtn")); // no longer listening
        QCOMPARE(main->selectMenu, section);
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
