/*
 * Loads the shell, presses its controls at their scene positions and checks the path that main
 * reports and the items then visible. A test calls showShell first: it builds the fixture, then a
 * view whose "main" property points into that fixture. The tap helper finds a visible item by
 * name, presses it and lets events, deletions and the fixture's clock run before the test compares
 * anything. After each test or data row cleanup takes both objects down, so rows share no state.
 */
#include "FrameFixture.h"
#include "ViewTest.h"
#include "utils/ScrollContent.h"

#include <QQuickItem>
#include <QtTest>

using testing::ViewTest;

// The application frame's views, driven through the shell with real taps.
class TestFrameViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;
    // Declared after the fixture so that it is destroyed first: the loaded scene holds a plain
    // pointer to f->main.
    std::unique_ptr<ViewTest> view;

    bool showShell(QSize size)
    {
        f = std::make_unique<testing::FrameFixture>(size.width(), size.height());
        view = std::make_unique<ViewTest>(size);
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(f->main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    // Sections share control names (each page has its `backBtn`): the one
    // that counts is the one the customer can see.
    QQuickItem* shown(const QString& name) const
    {
        // A button on a hidden page can still have its own visible flag set, but isVisible is also
        // false when a parent is hidden, so such a button is passed over. The first visible match
        // wins.
        const auto items = view->root()->findChildren<QQuickItem*>(name);
        for (QQuickItem* item : items) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    // A real tap, then what it started: the event loop delivers the tap and
    // drops the screen left behind; the clock lets every slide arrive.
    void tap(const QString& name)
    {
        QQuickItem* item = shown(name);
        // A failed check here leaves only this helper; the test goes on to its next comparison
        // with the failure recorded.
        QVERIFY2(item, qPrintable("no visible " + name));
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        view->press(centre);
        view->release(centre);
        QCoreApplication::processEvents();
        f->dropDeleted();
        f->settle();
    }
    void shoot(const QString& name, QSize size)
    {
        view->saveScreenshot(QStringLiteral("frame-%1-%2").arg(name).arg(size.width()));
    }

private slots:
    void cleanup()
    {
        // The view goes before the fixture because its scene still refers to f->main.
        view.reset();
        f.reset();
    }

    void everySectionThroughRealTaps_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("480 wide") << QSize(480, 800);
        QTest::newRow("1080 wide") << QSize(1080, 1920);
    }

    void everySectionThroughRealTaps()
    {
        QFETCH(QSize, size);
        QVERIFY(showShell(size));
        QCoreApplication::processEvents();

        struct Step
        {
            // An empty shows skips the visibility check. The steps form one walk: each control
            // must be visible in the state the step before it left.
            QString control, path, shows;
        };
        const QList<Step> steps{
            // The route screen has a locationBtn of its own, so the booking
            // section comes last.
            {"locationBtn", "main/location", "jakartaBtn"}, // on the main menu
            {"jakartaBtn", "main/location/jakarta", "jakartaMc"},
            {"backBtn", "main/location", "bandungBtn"},
            {"bandungBtn", "main/location/bandung", "bandungMc"},
            {"backBtn", "main/location", "soekarnoHattaBtn"},
            {"soekarnoHattaBtn", "main/location/soekarnoHatta", "soekarnoHattaMc"},
            {"profileBtn", "main/myProfile", "reRegistrasiBtn"},
            {"myOrderBtn", "main/myOrder", "myProfileBtn"},
            {"otherBtn", "main/other", "aboutBtn"},
            {"aboutBtn", "main/other/about", "aboutMc"},
            {"backBtn", "main/other", "contactUsBtn"},
            {"contactUsBtn", "main/other/contactUs", "emailBtn"},
            {"callBtn", "main/other/contactUs", "callBtn"},
            {"orderBtn", "main/order/route", "orderBtn"},
            {"vantoraBtn", "mainMenu", "imageViewMc"},
        };
        // The first control is looked up on the main menu, so the walk has to start there.
        f->main->show(QStringLiteral("mainMenu"));
        QCoreApplication::processEvents();
        for (const Step& step : steps) {
            tap(step.control);
            QCOMPARE(f->main->screenPath(), step.path);
            if (!step.shows.isEmpty())
                QVERIFY2(shown(step.shows), qPrintable(step.shows));
            // Dropping "main/" turns "main/location/jakarta" into "location-jakarta". The main
            // menu has no such prefix and gets no picture, and callBtn stays on contactUs, whose
            // picture it would write over.
            if (step.path.startsWith(QLatin1String("main/")) && step.control != "callBtn")
                shoot(QString(step.path).mid(5).replace('/', '-'), size);
        }
        // The call step changes no path, so its effect is looked for in the URLs opened over the
        // whole walk.
        QCOMPARE(f->t.device.openedUrls.size(), 1);
        QVERIFY(view->warnings().isEmpty());
    }

    void theIndicatorAndTheLabelMarkTheCurrentSection()
    {
        QVERIFY(showShell(QSize(480, 800)));
        f->open(QStringLiteral("myProfile"));
        QCoreApplication::processEvents();
        f->settle();
        const auto centreX = [this](const QString& name) { return view->centreOf(name).x(); };
        QCOMPARE(centreX("selectedBar"), centreX("profileBtn"));
        QCOMPARE(centreX("menuProfileSelectedBar"), centreX("myProfileBtn"));
        QVERIFY(view->item("menuProfileBar")->isVisible());

        tap("myOrderBtn");
        QCOMPARE(centreX("menuProfileSelectedBar"), centreX("myOrderBtn"));
        tap("locationBtn");
        QCOMPARE(centreX("selectedBar"), centreX("locationBtn"));
        QVERIFY(!view->item("menuProfileBar")->isVisible());
        // The section shown reads as such without its colour: a bold label.
        const auto bold = [this](const QString& name) {
            // QFont counts weights above Medium as bold, so a DemiBold label passes too.
            return view->item(name)->property("font").value<QFont>().bold();
        };
        QVERIFY(bold("locationBtnLabel"));
        QVERIFY(!bold("profileBtnLabel"));
        QVERIFY(!bold("myOrderBtnLabel"));
    }

    void aRealDragScrollsThePageAndOpensNoPlace()
    {
        QVERIFY(showShell(QSize(1080, 1920)));
        auto* location = f->open(QStringLiteral("location"))->locationMc();
        QCoreApplication::processEvents();

        // Down the list and back onto the same place: moved too far to be a tap.
        const QPointF place = shown(QStringLiteral("bandungBtn"))->mapToScene(QPointF(200, 40));
        // The release is only 30 from the press, but the pointer has been 80 away in between.
        view->press(place);
        view->move(place + QPointF(0, 40));
        view->move(place + QPointF(0, 80));
        view->move(place + QPointF(0, 30));
        view->release(place + QPointF(0, 30));
        QCoreApplication::processEvents();
        QCOMPARE(location->state(), QString());

        tap(QStringLiteral("jakartaBtn"));
        QCOMPARE(location->state(), QStringLiteral("jakarta"));
        QVERIFY(location->jakartaMc()->isClipped()); // taller than its area
        const QPointF from = shown(QStringLiteral("jakartaMc"))->mapToScene(QPointF(240, 500));
        view->drag(from, from - QPointF(0, 600));
        // Three seconds of clock time let any movement after the release end, so the offset is
        // read at rest.
        f->t.clock.advance(3000);
        // Offsets turn negative as the page scrolls down, and fullyDown is the lowest one allowed.
        // The 600 drag may therefore stop early at the foot of the page.
        QVERIFY(location->jakartaMc()->offset() < -100);
        QVERIFY(location->jakartaMc()->offset() >= location->jakartaMc()->fullyDown());
        shoot(QStringLiteral("location-jakarta-scrolled"), QSize(1080, 1920));
        QCOMPARE(location->state(), QStringLiteral("jakarta")); // the drag tapped nothing
        QVERIFY(view->warnings().isEmpty());
    }

    void theProfileAlertBlocksTheFrameUntilAnswered()
    {
        QVERIFY(showShell(QSize(480, 800)));
        f->open(QStringLiteral("myProfile"));
        QCoreApplication::processEvents();
        tap("reRegistrasiBtn");
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("messageAlert"));
        shoot(QStringLiteral("reRegistrasi"), QSize(480, 800));
        view->tap("locationBtn"); // under the alert's backdrop
        QCoreApplication::processEvents();
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myProfile"));
        tap("rightBtn");
        QCOMPARE(f->main->mainPopup()->state(), QStringLiteral("blank"));
        // The same button that did nothing under the alert now works, so it was the alert that
        // held the earlier tap back.
        tap("locationBtn");
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/location"));
    }
};

QTEST_MAIN(TestFrameViews)
#include "tst_frameviews.moc"
