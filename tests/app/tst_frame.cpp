/*
 * Checks the application frame with its five sections and the bar that switches between them,
 * through the controllers alone. A fixture starts the app, open() brings up the frame for a menu
 * choice, taps go to the bar, the frame or a section by control name, and the manual clock moves
 * the slides on. Visibility and path change at the tap itself; the indicators and the sub-bar
 * arrive later, so a test calls settle() before checkShows(), which compares final positions.
 */
#include "FrameFixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using movieclips::MainApplication;
using movieclips::application::MenuTopBar;
using movieclips::application::Section;

namespace {

// myProfile and myOrder are two sections, yet share the bar's profile button.
QList<Section*> sectionsOf(const MainApplication& frame)
{
    return {frame.orderMc(), frame.locationMc(), frame.myProfileMc(), frame.myOrderMc(),
            frame.otherMc()};
}

// Anything but the first three names counts as otherBtn.
double buttonX(const QString& button)
{
    if (button == QLatin1String("orderBtn"))
        return MenuTopBar::ORDER_X;
    if (button == QLatin1String("locationBtn"))
        return MenuTopBar::LOCATION_X;
    if (button == QLatin1String("profileBtn"))
        return MenuTopBar::PROFILE_X;
    return MenuTopBar::OTHER_X;
}

// A strong ease-out has covered 1 - 0.5^5 of the way at half time.
double halfway(double from, double to)
{
    // 0.5^5 is 1/32, so 31/32 of the way is done: from 0 to 100 this gives 96.875.
    return from + (to - from) * (1 - std::pow(0.5, 5));
}

} // namespace

// The application frame and its section bar, on the controllers.
class TestFrame : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

    // Exactly one section is visible, the bar's current one, and everything
    // the bar shows agrees with it.
    void checkShows(const QString& section)
    {
        // The slides must be over before this is called. A failed QCOMPARE returns from this
        // function only, and the calling test runs on.
        MainApplication& frame = *f->frame();
        for (Section* each : sectionsOf(frame))
            QCOMPARE(each->isVisible(), each->name() == section);
        QCOMPARE(f->bar().current()->name(), section);
        const bool profileGroup = section == "myProfile" || section == "myOrder";
        QCOMPARE(f->bar().isMenuProfileBarVisible(), profileGroup);
        QCOMPARE(f->bar().selectedBar()->x(), buttonX(f->bar().currentButton()));
        // Outside the group the sub-bar is hidden, so its place and its indicator aren't compared.
        if (profileGroup) {
            QCOMPARE(f->bar().menuProfileBar()->y(), 0.0);
            QCOMPARE(f->bar().menuProfileSelectedBar()->x(),
                     section == "myProfile" ? MenuTopBar::MY_PROFILE_X : MenuTopBar::MY_ORDER_X);
        }
    }

private slots:
    // QtTest runs init() before each test function and each row, so no row sees the sections or
    // choices another one left.
    void init() { f = std::make_unique<testing::FrameFixture>(); }
    void cleanup() { f.reset(); }

    void opensOnTheSectionTheMenuChose_data()
    {
        QTest::addColumn<QString>("selectMenu");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("path");
        QTest::newRow("order") << "order"
                               << "order"
                               << "orderBtn"
                               << "main/order/route";
        QTest::newRow("location") << "location"
                                  << "location"
                                  << "locationBtn"
                                  << "main/location";
        QTest::newRow("myProfile") << "myProfile"
                                   << "myProfile"
                                   << "profileBtn"
                                   << "main/myProfile";
        // about and contactUs are pages inside the other section, so choice, section and path
        // differ.
        QTest::newRow("about") << "about"
                               << "other"
                               << "otherBtn"
                               << "main/other/about";
        QTest::newRow("contactUs") << "contactUs"
                                   << "other"
                                   << "otherBtn"
                                   << "main/other/contactUs";
        // An empty choice falls back to the order section.
        QTest::newRow("no choice yet") << ""
                                       << "order"
                                       << "orderBtn"
                                       << "main/order/route";
    }

    void opensOnTheSectionTheMenuChose()
    {
        QFETCH(QString, selectMenu);
        QFETCH(QString, section);
        QFETCH(QString, button);
        QFETCH(QString, path);
        MainApplication* frame = f->open(selectMenu);
        QCOMPARE(f->main->label(), QStringLiteral("main"));
        QCOMPARE(frame->textWelcome(), QStringLiteral("Welcome, Dewi Lestari"));
        QCOMPARE(f->bar().currentButton(), button);
        // The main indicator is placed at once; only the profile's sub-bar
        // indicator slides.
        QCOMPARE(f->bar().selectedBar()->x(), buttonX(button));
        QCOMPARE(f->bar().isSliding(), selectMenu == "myProfile");
        // Main's label stands in front of the frame's own path; frame->path() has no main/.
        QCOMPARE(f->main->screenPath(), path);
        f->settle();
        checkShows(section);
    }

    void theBarActsOnlyWhereItShould_data()
    {
        QTest::addColumn<QString>("selectMenu");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("path");
        // Tells whether the last tap changes a section's visibility and starts a slide; the taps
        // before it only set the stage.
        QTest::addColumn<bool>("lastTapActs");

        QTest::newRow("order while shown") << "order" << QStringList{"orderBtn"} << "order"
                                           << "order/route" << false;
        QTest::newRow("location while shown")
            << "location" << QStringList{"locationBtn"} << "location"
            << "location" << false;
        QTest::newRow("other while shown") << "about" << QStringList{"otherBtn"} << "other"
                                           << "other/about" << false;
        QTest::newRow("my profile while shown")
            << "myProfile" << QStringList{"myProfileBtn"} << "myProfile"
            << "myProfile" << false;
        QTest::newRow("my bookings while shown")
            << "myProfile" << QStringList{"myOrderBtn", "myOrderBtn"} << "myOrder"
            << "myOrder" << false;
        // The main bar's button acts even when its group is open: it shows the remembered section
        // again, where a repeated tap in the sub-bar does nothing.
        QTest::newRow("profile while my bookings shown")
            << "myProfile" << QStringList{"myOrderBtn", "profileBtn"} << "myOrder"
            << "myOrder" << true;
        QTest::newRow("profile while profile shown")
            << "myProfile" << QStringList{"profileBtn"} << "myProfile"
            << "myProfile" << true;
        QTest::newRow("order from location") << "location" << QStringList{"orderBtn"} << "order"
                                             << "order/route" << true;
        QTest::newRow("other keeps its page")
            << "contactUs" << QStringList{"orderBtn", "otherBtn"} << "other"
            << "other/contactUs" << true;
        QTest::newRow("profile remembers my bookings")
            << "myProfile" << QStringList{"myOrderBtn", "locationBtn", "profileBtn"} << "myOrder"
            << "myOrder" << true;
        QTest::newRow("profile from order opens the profile")
            << "order" << QStringList{"profileBtn"} << "myProfile"
            << "myProfile" << true;
        // profileBtn brings back My bookings, so the last tap has something to switch.
        QTest::newRow("back to my profile in the sub-bar")
            << "myProfile" << QStringList{"myOrderBtn", "otherBtn", "profileBtn", "myProfileBtn"}
            << "myProfile"
            << "myProfile" << true;
        // This control belongs to the frame; the bar ignores a name it doesn't know.
        QTest::newRow("not a control") << "order" << QStringList{"vantoraBtn"} << "order"
                                       << "order/route" << false;
    }

    void theBarActsOnlyWhereItShould()
    {
        QFETCH(QString, selectMenu);
        QFETCH(QStringList, taps);
        QFETCH(QString, section);
        QFETCH(QString, path);
        QFETCH(bool, lastTapActs);
        MainApplication* frame = f->open(selectMenu);
        f->settle();
        // Takes the last tap out of the list, so the loop plays just those before it.
        const QString last = taps.takeLast();
        for (const QString& tap : std::as_const(taps)) {
            f->bar().tap(tap);
            // Lets the slide end; otherwise isSliding() below could be true from an earlier tap.
            f->settle();
        }
        // Spies can't be copied, which a QList asks of its elements, hence the pointers. They are
        // made after the first taps, so they count the last one alone.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (Section* each : sectionsOf(*frame))
            spies << std::make_shared<QSignalSpy>(each, &Section::visibleChanged);

        f->bar().tap(last);
        int changes = 0;
        for (const auto& spy : spies)
            changes += spy->count();
        // A switch hides one section and shows another, which makes more than one change, so any
        // number above zero counts.
        QCOMPARE(changes > 0, lastTapActs);
        // Read before settle(), which would end the slide.
        QCOMPARE(f->bar().isSliding(), lastTapActs);
        f->settle();
        checkShows(section);
        QCOMPARE(frame->path(), path);
    }

    void profileWhileMyBookingsShownShowsItAgain()
    {
        MainApplication* frame = f->open(QStringLiteral("myProfile"));
        f->bar().tap(QStringLiteral("myOrderBtn"));
        f->settle();
        QSignalSpy visible(frame->myOrderMc(), &Section::visibleChanged);
        f->bar().tap(QStringLiteral("profileBtn"));
        QCOMPARE(visible.count(), 2); // hidden, then shown
        QVERIFY(frame->myOrderMc()->isVisible());
    }

    void slidesTakeThreeQuartersOfASecondWithAStrongEaseOut()
    {
        f->open(QStringLiteral("myProfile"));
        f->settle();
        f->bar().tap(QStringLiteral("locationBtn"));
        // Two advances by half make one whole slide, so the end positions further down can be
        // compared exactly.
        f->t.clock.advance(MenuTopBar::SLIDE_MS / 2);
        QCOMPARE(f->bar().selectedBar()->x(),
                 halfway(MenuTopBar::PROFILE_X, MenuTopBar::LOCATION_X));
        // The sub-bar slides out of view first and is hidden when it is there.
        QVERIFY(f->bar().isMenuProfileBarVisible());
        // Both slides start with the same tap and run side by side.
        QCOMPARE(f->bar().menuProfileBar()->y(), halfway(0, -MenuTopBar::SUB_BAR_HEIGHT));
        f->t.clock.advance(MenuTopBar::SLIDE_MS / 2);
        QCOMPARE(f->bar().selectedBar()->x(), MenuTopBar::LOCATION_X);
        QCOMPARE(f->bar().menuProfileBar()->y(), -MenuTopBar::SUB_BAR_HEIGHT);
        QVERIFY(!f->bar().isMenuProfileBarVisible());

        // Back into the group: visible at once, then sliding into view.
        f->bar().tap(QStringLiteral("profileBtn"));
        QVERIFY(f->bar().isMenuProfileBarVisible());
        f->t.clock.advance(MenuTopBar::SLIDE_MS / 2);
        QCOMPARE(f->bar().menuProfileBar()->y(), halfway(-MenuTopBar::SUB_BAR_HEIGHT, 0));
        // Tapped while the sub-bar is still on its way. The indicator's slide starts here, so half
        // a slide later it is at its own halfway point.
        f->bar().tap(QStringLiteral("myOrderBtn"));
        f->t.clock.advance(MenuTopBar::SLIDE_MS / 2);
        QCOMPARE(f->bar().menuProfileSelectedBar()->x(),
                 halfway(MenuTopBar::MY_PROFILE_X, MenuTopBar::MY_ORDER_X));
    }

    void leavingTheGroupMidSlideAndComingBackKeepsTheSubBar()
    {
        f->open(QStringLiteral("myProfile"));
        f->settle();
        // Starts the sub-bar's slide out, which the next tap cuts off after 200 ms.
        f->bar().tap(QStringLiteral("orderBtn"));
        f->t.clock.advance(200);
        f->bar().tap(QStringLiteral("profileBtn"));
        f->settle(); // the slide out, replaced, never hides the sub-bar
        // Were the first slide's end still to hide the sub-bar, it would be invisible here
        // although its section is current.
        checkShows(QStringLiteral("myProfile"));
    }

    void aChoiceInTheSubBarCountsBeforeItsIndicatorArrives()
    {
        f->open(QStringLiteral("myProfile"));
        f->settle();
        // The choice has to be stored by the tap, not worked out from where the indicator is:
        // after 48 ms that is still below MY_ORDER_FROM, and the following profileBtn must show
        // myOrder all the same.
        f->bar().tap(QStringLiteral("myOrderBtn"));
        f->t.clock.advance(48); // the indicator is still left of 240
        QVERIFY(f->bar().menuProfileSelectedBar()->x() < MenuTopBar::MY_ORDER_FROM);
        f->bar().tap(QStringLiteral("profileBtn"));
        f->settle();
        checkShows(QStringLiteral("myOrder"));
    }

    void theHomeControlDiscardsTheWholeFrame()
    {
        // A QPointer turns null when its object is deleted, which is how the test sees the frame
        // and its section go.
        QPointer<MainApplication> first = f->open(QStringLiteral("myProfile"));
        f->bar().tap(QStringLiteral("myOrderBtn"));
        f->bar().tap(QStringLiteral("otherBtn"));
        first->otherMc()->tap(QStringLiteral("contactUsBtn"));
        f->settle();
        QPointer<Section> oldOther = first->otherMc();

        // The menu is up at once while the frame is still alive, so first can be tapped again.
        first->tap(QStringLiteral("vantoraBtn"));
        QCOMPARE(f->main->label(), QStringLiteral("mainMenu"));
        first->tap(QStringLiteral("vantoraBtn")); // a second tap on the way out does nothing
        // Carries out the pending deletion; only after this call are both pointers expected to be
        // null.
        f->dropDeleted();
        QVERIFY(first.isNull());
        QVERIFY(oldOther.isNull());

        // Everything starts afresh: no page, no My bookings remembered.
        MainApplication* second = f->open(QStringLiteral("order"));
        QCOMPARE(second->otherMc()->state(), QString());
        f->bar().tap(QStringLiteral("profileBtn"));
        f->settle();
        checkShows(QStringLiteral("myProfile"));
        f->bar().tap(QStringLiteral("otherBtn"));
        // Without a page the path is the section's name alone.
        QCOMPARE(second->path(), QStringLiteral("other"));
    }

    void theFrameSaysWhereTheCustomerIs()
    {
        MainApplication* frame = f->open(QStringLiteral("order"));
        // Five moves follow, each with one signal: other, contactUs, location, jakarta, myProfile.
        QSignalSpy changed(f->main.get(), &Main::screenPathChanged);
        f->bar().tap(QStringLiteral("otherBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/other"));
        frame->otherMc()->tap(QStringLiteral("contactUsBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/other/contactUs"));
        f->bar().tap(QStringLiteral("locationBtn"));
        f->tap(*frame->locationMc(), QStringLiteral("jakartaBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/location/jakarta"));
        f->bar().tap(QStringLiteral("profileBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myProfile"));
        QCOMPARE(changed.count(), 5);
        f->bar().tap(QStringLiteral("myProfileBtn")); // nothing moved, nothing said
        QCOMPARE(changed.count(), 5);
        // Leaving for the menu is one more signal, not one for the frame and one for the menu.
        frame->tap(QStringLiteral("vantoraBtn"));
        QCOMPARE(changed.count(), 6);
        QCOMPARE(f->main->screenPath(), QStringLiteral("mainMenu"));
    }

    void tapsAfterLeavingDoNothing()
    {
        MainApplication* frame = f->open(QStringLiteral("order"));
        // Held from before the frame is left, so the test reaches this very bar afterwards.
        MenuTopBar& bar = *frame->menuTopBar();
        frame->tap(QStringLiteral("vantoraBtn"));
        // The frame lives on until the event loop deletes it.
        bar.tap(QStringLiteral("locationBtn"));
        frame->otherMc()->tap(QStringLiteral("aboutBtn"));
        // Nothing moved: the section shown at opening is still the visible one.
        QVERIFY(frame->orderMc()->isVisible());
        QCOMPARE(frame->otherMc()->state(), QString());
        QVERIFY(!bar.isSliding());
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
