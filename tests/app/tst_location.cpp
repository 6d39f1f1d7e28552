/*
 * Drives the locations section by tapping named buttons and reading back its state, the root's
 * screen path, the active scroll content and the addresses the test device was asked to open. A
 * state of empty string means the list of places; otherwise it is the name of the open page. The
 * fixture owns the whole application, so references taken from it end with it. Slots ending in
 * _data fill rows for the slot of the same name, which then runs once per row.
 */
#include "FrameFixture.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QUrlQuery>
#include <QtTest>

using movieclips::application::Location;

// The locations section: the list of departure places and their pages.
class TestLocation : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::FrameFixture> f;

    // Needs the fixture made by init and has to come before the first tap, since it brings up the
    // frame that owns the section. The reference stays good until cleanup, even while the section
    // is hidden.
    Location& openLocations()
    {
        f->open(QStringLiteral("location"));
        return *f->frame()->locationMc();
    }

private slots:
    // Qt Test runs init and cleanup around every data row too, so an opened address or a page from
    // one row cannot reach the next.
    void init() { f = std::make_unique<testing::FrameFixture>(); }
    void cleanup() { f.reset(); }

    void eachPlaceOpensItsPage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("Jakarta") << "jakartaBtn"
                                 << "jakarta";
        QTest::newRow("Bandung") << "bandungBtn"
                                 << "bandung";
        QTest::newRow("Soekarno-Hatta") << "soekarnoHattaBtn"
                                        << "soekarnoHatta";
    }

    void eachPlaceOpensItsPage()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        Location& location = openLocations();
        QCOMPARE(location.state(), QString());
        f->tap(location, button);
        QCOMPARE(location.state(), page);
        // The state is the last part of the path: jakartaBtn gives "main/location/jakarta", and
        // the list itself adds nothing after "main/location".
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/location/") + page);
        // The list's controls are not on a page.
        f->tap(location, button == "jakartaBtn" ? QStringLiteral("bandungBtn")
                                                : QStringLiteral("jakartaBtn"));
        QCOMPARE(location.state(), page);
        f->tap(location, QStringLiteral("backBtn"));
        QCOMPARE(location.state(), QString());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/location"));
    }

    void directionsHandTheMapAddressToThePhone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("directions");
        QTest::addColumn<QString>("place");
        QTest::newRow("Blok M") << "jakartaBtn"
                                << "directionsBlokMBtn"
                                << "Terminal Blok M";
        QTest::newRow("Kelapa Gading") << "jakartaBtn"
                                       << "directionsKelapaGadingBtn"
                                       << "Kelapa Gading";
        QTest::newRow("Dipati Ukur") << "bandungBtn"
                                     << "directionsDipatiUkurBtn"
                                     << "Jl. Dipati Ukur";
        QTest::newRow("Pasteur") << "bandungBtn"
                                 << "directionsPasteurBtn"
                                 << "Pasteur";
        QTest::newRow("the airport") << "soekarnoHattaBtn"
                                     << "directionsSoekarnoHattaBtn"
                                     << "Bandara Soekarno-Hatta";
    }

    // Taps the directions button twice, first from the list, where it must do nothing, then on its
    // page. The single address at the end therefore comes from the second tap.
    void directionsHandTheMapAddressToThePhone()
    {
        QFETCH(QString, button);
        QFETCH(QString, directions);
        QFETCH(QString, place);
        Location& location = openLocations();
        f->tap(location, directions); // not on the list
        QVERIFY(f->t.device.openedUrls.isEmpty());
        f->tap(location, button);
        f->tap(location, directions);
        QCOMPARE(f->t.device.openedUrls.size(), 1);
        const QUrl map = f->t.device.openedUrls.first();
        QCOMPARE(map.scheme(), QStringLiteral("https"));
        // Full decoding turns percent escapes back into text, so a name with spaces such as
        // "Terminal Blok M" can be looked for as it stands. The query may hold more than the name.
        QVERIFY2(QUrlQuery(map)
                     .queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded)
                     .contains(place),
                 qPrintable(map.toString()));
        // Dropping the three letters of "Btn" turns the button name into the state: "jakartaBtn"
        // becomes "jakarta". New rows have to keep to that naming.
        QCOMPARE(location.state(), button.chopped(3)); // the page stays
    }

    // A tap counts while the finger has moved less than 25 units either way: 24 opens the page, 25
    // does not.
    void aDragOverAPlaceOpensNothing_data()
    {
        QTest::addColumn<double>("dy"); // root units the finger moved
        QTest::addColumn<bool>("opens");
        QTest::newRow("still") << 0.0 << true;
        QTest::newRow("24 down") << 24.0 << true;
        QTest::newRow("24 up") << -24.0 << true;
        QTest::newRow("25 down") << 25.0 << false;
        QTest::newRow("25 up") << -25.0 << false;
        QTest::newRow("a long drag") << 180.0 << false;
    }

    void aDragOverAPlaceOpensNothing()
    {
        QFETCH(double, dy);
        QFETCH(bool, opens);
        Location& location = openLocations();
        f->tap(location, QStringLiteral("bandungBtn"), dy);
        // A refused tap leaves the section on its list, whose state is the empty string.
        QCOMPARE(location.state(), opens ? QStringLiteral("bandung") : QString());
    }

    // The same limit guards the way back: 60 units is a drag, so the page stays open.
    void aDragOverBackStaysOnThePage()
    {
        Location& location = openLocations();
        f->tap(location, QStringLiteral("jakartaBtn"));
        f->tap(location, QStringLiteral("backBtn"), 60);
        QCOMPARE(location.state(), QStringLiteral("jakarta"));
    }

    void eachStateScrollsWhatItShows()
    {
        Location& location = openLocations();
        const double area = location.areaHeight();
        // The section gets what is left of the 800-unit height below the top area.
        QCOMPARE(area, 800 - movieclips::MainApplication::areaTop());
        QCOMPARE(utils::ScrollList::active(), location.contentMc());
        QCOMPARE(location.contentMc()->viewport(), QRectF(0, 0, 480, area));

        f->tap(location, QStringLiteral("jakartaBtn"));
        QCOMPARE(utils::ScrollList::active(), location.jakartaMc());
        // Same top as the list, ending 74 units above the bottom.
        QCOMPARE(location.jakartaMc()->viewport(), QRectF(0, 0, 480, area - 74));

        f->tap(location, QStringLiteral("backBtn"));
        QCOMPARE(utils::ScrollList::active(), location.contentMc());
        f->tap(location, QStringLiteral("bandungBtn"));
        // The list was active in between, so this checks that a second page does not bring the
        // first one's scrolling back.
        QVERIFY(utils::ScrollList::active() != location.jakartaMc());
    }

    void theJakartaPageOpensAtItsTop()
    {
        Location& location = openLocations();
        f->tap(location, QStringLiteral("jakartaBtn"));
        utils::ScrollContent& page = *location.jakartaMc();
        // Taller than the whole 800-unit screen, so there is something to scroll.
        page.setContentHeight(1400);
        // The finger goes from 300 up to 100. The press has to be accepted by the page first, or
        // the move would have nothing to drag.
        QVERIFY(utils::ScrollList::press(page, QPointF(240, 300)));
        utils::ScrollList::move(QPointF(240, 100));
        utils::ScrollList::release();
        // Gives any movement that follows the release time to run before the offset is read.
        f->t.clock.advance(2000);
        // Zero is the top of the page, and scrolling further down makes the offset negative.
        QVERIFY(page.offset() < 0);

        f->tap(location, QStringLiteral("backBtn"));
        f->tap(location, QStringLiteral("jakartaBtn"));
        // The page object is kept between visits, so its offset has to be put back to zero on
        // opening; otherwise the earlier scroll would still show.
        QCOMPARE(page.offset(), 0.0);
        QCOMPARE(utils::ScrollList::active(), &page);
    }

    // Leaves through the top bar while a page is open, without going back first. The section is
    // hidden rather than destroyed, so it must drop its page by itself.
    void everyVisitStartsAtTheList()
    {
        Location& location = openLocations();
        f->tap(location, QStringLiteral("soekarnoHattaBtn"));
        f->frame()->menuTopBar()->tap(QStringLiteral("orderBtn"));
        QVERIFY(!location.isVisible());
        f->frame()->menuTopBar()->tap(QStringLiteral("locationBtn"));
        QVERIFY(location.isVisible());
        QCOMPARE(location.state(), QString());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/location"));
    }
};

// The class is declared in a source file, so the moc output is included below for its slots to be
// found.
QTEST_MAIN(TestLocation)
#include "tst_location.moc"
