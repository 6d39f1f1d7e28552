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

QImage banner(QColor colour)
{
    QImage image(480, 520, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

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
    std::unique_ptr<Main> main;
    std::unique_ptr<ViewTest> view;

    bool showShell(const std::function<void(Main&)>& prepare = {})
    {
        main = std::make_unique<Main>(t->platform);
        main->start(480, 800);
        main->setUserName(QStringLiteral("Dewi Lestari"));
        if (prepare)
            prepare(*main);
        view = std::make_unique<ViewTest>(QSize(480, 800));
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    void showMenu()
    {
        main->show(QStringLiteral("mainMenu"));
        QCoreApplication::processEvents();
    }
    auto* menu() { return qobject_cast<movieclips::MainMenu*>(main->screen()); }

private slots:
    void init() { t = std::make_unique<testing::TestPlatform>(); }
    void cleanup()
    {
        view.reset();
        main.reset();
        t.reset();
    }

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
            if (banners > 0)
                m.imageView[0] = banner(QColor("#2D7FF9"));
            if (banners > 1)
                m.imageView[1] = banner(QColor("#FF9F1C"));
        }));
        main->show(screen);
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
        view->saveScreenshot(QString(QTest::currentDataTag()).replace(' ', '-'));
        QVERIFY(view->warnings().isEmpty());
    }

    void theSplashGivesWayToTheMenuWithoutAWarning()
    {
        QVERIFY(showShell());
        QCOMPARE(main->label(), QStringLiteral("splashScreen"));
        showMenu();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(view->item("textWelcome")->isVisible());
        QCOMPARE(view->item("textWelcome")->property("text").toString(),
                 QStringLiteral("Welcome, Dewi Lestari"));
        QVERIFY(view->warnings().isEmpty());
    }

    void aPopupKeepsPressesFromTheScreenBelow_data()
    {
        QTest::addColumn<QString>("popup");
        QTest::newRow("loader") << "loader";
        QTest::newRow("dialog") << "dialog";
    }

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
        view->renderFrame();
        QQuickItem* message = view->item("textMessage");
        QQuickItem* ok = view->item("okBtn");
        QVERIFY(message->property("lineCount").toInt() >= 3);
        const double messageBottom = message->mapToScene(QPointF(0, message->height())).y();
        const double okTop = ok->mapToScene(QPointF(0, 0)).y();
        QVERIFY2(okTop > messageBottom, "OK overlaps the message");
        QVERIFY2(okTop - messageBottom < 60, qPrintable(QString::number(okTop - messageBottom)));

        view->tap("okBtn");
        QCoreApplication::processEvents();
        QCOMPARE(main->mainPopup()->state(), QStringLiteral("blank"));
    }

    void theCarouselFollowsARealDragAndSlidesHome()
    {
        QVERIFY(showShell([](Main& m) { m.imageView[1] = banner(Qt::darkGreen); }));
        showMenu();
        QQuickItem* strip = view->item("imageViewMc");
        const QPointF centre = view->centreOf("image1"); // the first page, where it sits now

        view->press(centre);
        view->move(centre - QPointF(60, 0));
        QCOMPARE(strip->x(), -60.0);
        view->move(centre - QPointF(160, 0));
        view->release(centre - QPointF(160, 0));
        t->clock.advance(movieclips::MainMenu::SLIDE_MS);
        QCOMPARE(strip->x(), -480.0);
        QCOMPARE(menu()->indicatorState(), 2);
        // The second page now fills the window onto the strip.
        QCOMPARE(view->item("image2")->mapToScene(QPointF(24, 0)).x(), 24.0);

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
        QTest::newRow("profile") << "profileBtn"
                                 << "myProfile";
        QTest::newRow("about") << "aboutBtn"
                               << "about";
        QTest::newRow("contact") << "contactUsBtn"
                                 << "contactUs";
    }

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

QTEST_MAIN(TestViews)
#include "tst_views.moc"
