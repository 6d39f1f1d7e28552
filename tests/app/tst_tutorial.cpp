/*
 * Drives the tutorial inside a real Main on a test platform, with finger events on the stage, a
 * clock moved by hand and recorded requests. A gesture needs both the stage, which knows where the
 * finger is, and the tutorial, which is told that its pictures were pressed. After the release the
 * strip slides to its page as the clock advances, so tests move the clock before they look at the
 * resting place. Positions given to the stage are display pixels, while the tutorial's own
 * measures are design units.
 */
#include "Main.h"
#include "TestPlatform.h"
#include "movieclips/MainTutorial.h"
#include "net/Connect.h"

#include <QtTest>

using movieclips::MainTutorial;

// The tutorial's pages, swipes, dots and bars, on the controller.
class TestTutorial : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::TestPlatform> t;
    std::unique_ptr<Main> main;

    // Starts a new Main and gives its tutorial, or null if another screen is shown. The scale is
    // the width divided by 480, so at the default size one pixel is one unit.
    MainTutorial* showTutorial(double width = 480, double height = 800)
    {
        main = std::make_unique<Main>(t->platform);
        main->start(width, height);
        main->show(QStringLiteral("tutorial"));
        return qobject_cast<MainTutorial*>(main->screen());
    }
    // A finger on the pictures at display x `from`, moved to `to` and lifted.
    void swipe(MainTutorial* tutorial, double from, double to)
    {
        // The position goes in first, and then the pictures are pressed as the start of a drag.
        main->stage()->press(QPointF(from, 400));
        tutorial->press(QStringLiteral("imageViewMc"));
        // The finger also drifts 20 pixels down, which must not count. Measured along the slope,
        // the row of exactly 200 pixels would be about 201 and would turn the page.
        main->stage()->move(QPointF((from + to) / 2, 410));
        main->stage()->move(QPointF(to, 420));
        main->stage()->release(QPointF(to, 420));
        // Lets the slide run to its end, so that the next swipe starts from a resting strip.
        t->clock.advance(MainTutorial::SLIDE_MS);
    }
    void goToPage(MainTutorial* tutorial, int page)
    {
        // Moves forward only, by 300 pixels a swipe. The page must be at most 4, because the fifth
        // page turns no further and the loop would not end.
        while (tutorial->index() < page)
            swipe(tutorial, 400, 100);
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
        // Main goes first, while the connection and the platform it was built on still exist. The
        // connection is then detached before t frees the HTTP fakes that were attached to it.
        main.reset();
        net::Connect::detach();
        t.reset();
    }

    void picturesFillTheScreenLessTheFrame()
    {
        MainTutorial* tutorial = showTutorial(1080, 1920);
        // 1080 / 480 gives a scale of 2.25, so 1920 pixels are about 853.3 units. The pictures are
        // then about 653.3 high, start at 140 and end 60 above the bottom.
        const double visible = 1920 / 2.25;
        QCOMPARE(tutorial->pictureHeight(), visible - 200);
        QCOMPARE(tutorial->pictureWidth(), (visible - 200) * MainTutorial::PICTURE_ASPECT);
        QCOMPARE(tutorial->stripY() + tutorial->pictureHeight(), visible - 60);
        // 240 is half the design width of 480. The first picture is centred there and each later
        // one lies one picture width further right.
        QCOMPARE(tutorial->pictureCenterX(2), 2 * tutorial->pictureWidth() + 240);
        QCOMPARE(tutorial->pictures().first(), QStringLiteral("tutorial-1-ios.png"));
        QCOMPARE(tutorial->pictures().size(), 5);
        QCOMPARE(tutorial->index(), 0);
        QCOMPARE(tutorial->textLabel(), QStringLiteral("Registration"));
        QCOMPARE(tutorial->bulletOpacities(), (QList<qreal>{1, 0.4, 0.4, 0.4, 0.4}));
        QVERIFY(!tutorial->isFinishMenuMcVisible());
    }

    void aSwipeTurnsThePageOnlyPast200DisplayPixels_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("startPage");
        QTest::addColumn<double>("distance"); // display pixels, minus = to the left
        QTest::addColumn<int>("page");
        QTest::newRow("150 left stays") << 480.0 << 0 << -150.0 << 0;
        QTest::newRow("200 left stays") << 480.0 << 0 << -200.0 << 0;
        QTest::newRow("201 left turns") << 480.0 << 0 << -201.0 << 1;
        QTest::newRow("201 right turns back") << 480.0 << 2 << 201.0 << 1;
        QTest::newRow("150 right stays") << 480.0 << 2 << 150.0 << 2;
        QTest::newRow("first page, right stays") << 480.0 << 0 << 300.0 << 0;
        QTest::newRow("fifth page, left stays") << 480.0 << 4 << -300.0 << 4;
        // 201 pixels are under 90 design units on a 1080-wide display.
        QTest::newRow("1080 wide, 201 turns") << 1080.0 << 0 << -201.0 << 1;
        QTest::newRow("1080 wide, 199 stays") << 1080.0 << 0 << -199.0 << 0;
    }

    void aSwipeTurnsThePageOnlyPast200DisplayPixels()
    {
        QFETCH(double, width);
        QFETCH(int, startPage);
        QFETCH(double, distance);
        QFETCH(int, page);
        // Keeps the display at 16:9, for example 1080 by 1920.
        MainTutorial* tutorial = showTutorial(width, width * 16 / 9);
        goToPage(tutorial, startPage);
        QCOMPARE(tutorial->index(), startPage);
        const double from = width / 2;
        swipe(tutorial, from, from + distance);
        QCOMPARE(tutorial->index(), page);
        QCOMPARE(tutorial->textLabel(), MainTutorial::TITLES.at(page));
        // The strip comes to rest on the current page.
        QCOMPARE(tutorial->stripX(), -page * tutorial->pictureWidth());
        QVERIFY(!tutorial->isSliding());
    }

    void theStripFollowsTheFingerWithinItsEnds()
    {
        MainTutorial* tutorial = showTutorial(960, 1600); // scale 2
        main->stage()->press(QPointF(500, 400));
        tutorial->press(QStringLiteral("imageViewMc"));
        main->stage()->move(QPointF(400, 400));
        QCOMPARE(tutorial->stripX(), -50.0); // 100 pixels are 50 units
        // The finger is now 400 pixels right of where it went down, or 200 units. That would pull
        // the strip past its first picture, so it is held at 0.
        main->stage()->move(QPointF(900, 400));
        QCOMPARE(tutorial->stripX(), 0.0);
        main->stage()->move(QPointF(-20000, 400));
        // Five pictures allow four widths of travel, which leaves the last one in view.
        QCOMPARE(tutorial->stripX(), -4 * tutorial->pictureWidth());
    }

    void theSlideEasesOutOverHalfASecond()
    {
        MainTutorial* tutorial = showTutorial();
        main->stage()->press(QPointF(400, 400));
        tutorial->press(QStringLiteral("imageViewMc"));
        main->stage()->move(QPointF(150, 400));
        main->stage()->release(QPointF(150, 400));
        // 150 - 400 at scale 1. The release itself does not move the strip; the slide starts from
        // where the finger left it.
        const double released = -250;
        const double target = -tutorial->pictureWidth();
        QCOMPARE(tutorial->stripX(), released);
        t->clock.advance(250);
        // Halfway through the 500 ms the easing has covered 1 - 0.5^5 = 0.96875 of the way, so the
        // slide starts fast and ends slowly.
        QCOMPARE(tutorial->stripX(), released + (target - released) * (1 - std::pow(0.5, 5)));
        t->clock.advance(250);
        QCOMPARE(tutorial->stripX(), target);
    }

    void dotsAndFinishFollowThePage()
    {
        MainTutorial* tutorial = showTutorial();
        for (int page = 1; page < 5; ++page) {
            swipe(tutorial, 400, 100);
            QCOMPARE(tutorial->index(), page);
            QList<qreal> dots(5, 0.4);
            dots[page] = 1;
            QCOMPARE(tutorial->bulletOpacities(), dots);
            QCOMPARE(tutorial->isFinishMenuMcVisible(), page == 4);
        }
        // Back from the fifth page to the fourth, where the finish menu has to go again.
        swipe(tutorial, 100, 400);
        QVERIFY(!tutorial->isFinishMenuMcVisible());
    }

    void finishCountsOnlyOnTheFifthPage()
    {
        MainTutorial* tutorial = showTutorial();
        // Still on the first page, so the tap must send nothing.
        tutorial->tap(QStringLiteral("finishBtn"));
        QCOMPARE(t->http.count(), 0);
        goToPage(tutorial, 4);
        tutorial->tap(QStringLiteral("finishBtn"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        QCOMPARE(t->http.last().url.path(), QStringLiteral("/mobile/apps/banner"));
    }

    void skipLoadsTheBannersAndOpensTheMenu()
    {
        MainTutorial* tutorial = showTutorial();
        tutorial->tap(QStringLiteral("skipBtn"));
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("loaderCar"));
        QCOMPARE(t->http.count(), 1);
        tutorial->tap(QStringLiteral("skipBtn")); // once only
        QCOMPARE(t->http.count(), 1);
        // An empty banner list is a good enough reply to open the menu and close the loader.
        QVERIFY(t->http.respond(200, R"({"bannerUrl":[]})"));
        QCOMPARE(main->label(), QStringLiteral("mainMenu"));
        QVERIFY(!main->mainPopup()->isVisible());
    }

    void movesAwayFromThePicturesDoNothing()
    {
        MainTutorial* tutorial = showTutorial();
        // tutorial->press() is left out here, so 400 pixels of travel, twice what a page needs,
        // move nothing.
        main->stage()->press(QPointF(400, 780)); // on a bar, not the pictures
        main->stage()->move(QPointF(0, 780));
        main->stage()->release(QPointF(0, 780));
        QCOMPARE(tutorial->index(), 0);
        QCOMPARE(tutorial->stripX(), 0.0);
    }
};

QTEST_MAIN(TestTutorial)
#include "tst_tutorial.moc"
