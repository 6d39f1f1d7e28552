/*
 * Plays short text scripts in the real app window within the test process and checks how each run
 * ends. A slot passes its script to play, which signs in a customer in a fresh storage folder,
 * loads the app against the shared server, lets an AppDriver carry out the script and returns the
 * exit code, the error text and the carousel's state. The server is started once for all slots,
 * while storage, app and driver are made anew for each script.
 */
#include "App.h"
#include "StandIn.h"
#include "driver/AppDriver.h"
#include "movieclips/MainMenu.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using driver::AppDriver;

// Drive scripts played against the real app and window, signed in as the
// stand-in's demo customer.
class TestE2eDriver : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::StandIn> server;

    // The exit code stays -1 when play gives up before the driver has finished, which no slot
    // accepts. indicatorState stays 0 when the run ends on a screen other than the main menu.
    struct Played
    {
        int exitCode = -1;
        QString error;
        int indicatorState = 0;
    };

    Played play(const QString& script)
    {
        // Declared before the app, so it is destroyed after it and the folder exists for as long
        // as the app does.
        QTemporaryDir storage;
        if (!testing::StandIn::signInDemoCustomer(storage.path()))
            return {};

        App app(server->setup(), storage.path(), QSize(540, 960));
        if (!app.load())
            return {};
        AppDriver drive(*app.window(), app.root());
        // A script that does not load gives 2, apart from the 1 that the slots expect of a line
        // failing during the run.
        if (!drive.load(script))
            return {2, drive.error()};
        // The spy has to listen before the driver starts, or a finish signal sent early would be
        // missed and the wait would run its full 30 seconds.
        QSignalSpy finished(&drive, &AppDriver::finished);
        app.start();
        drive.start();
        if (!finished.wait(30000))
            return {};
        Played played{finished.first().first().toInt(), drive.error()};
        // The cast gives null on any other screen, so only a run that ends on the menu reports a
        // state.
        if (auto* menu = qobject_cast<movieclips::MainMenu*>(app.root().screen()))
            played.indicatorState = menu->indicatorState();
        return played;
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
    }

    void cleanupTestCase() { server.reset(); }

    void aScriptReachesTheMenuAndSwipesTheCarousel()
    {
        const Played played = play(QStringLiteral("# to the second banner and check the greeting\n"
                                                  "wait mainMenu 20\n"
                                                  "expect textWelcome Welcome, Dewi Lestari\n"
                                                  "drag imageViewMc -200 0 200\n"
                                                  "sleep 700\n"));
        QCOMPARE(played.error, QString());
        QCOMPARE(played.exitCode, 0);
        QCOMPARE(played.indicatorState, 2);
    }

    // Ten days ahead is within the booking limit, in this month or the next;
    // the driver pages the calendar when it must.
    void aDayFromTodayIsChosenInTheCalendar()
    {
        const QDate day = QDate::currentDate().addDays(10);
        // The locale is fixed to English so that the label does not follow the machine's language.
        // The day has no leading zero: "5 March 2030", not "05 March 2030".
        const QString label =
            QLocale(QLocale::English).toString(day, QStringLiteral("d MMMM yyyy"));
        const Played played = play(QStringLiteral("wait mainMenu 20\ntap orderBtn\n"
                                                  "wait main/order/route\ntap dateBtn\n"
                                                  "wait-popup calender\nday +10\n"
                                                  "expect textSelectedDate ") +
                                   label);
        QCOMPARE(played.error, QString());
        QCOMPARE(played.exitCode, 0);
    }

    void aFailingLineEndsTheRunWithItsNumber_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("tap of a missing control")
            << "wait mainMenu 20\n\ntap nextBtn\ntap orderBtn\n"
            << "drive: line 3: no visible control named nextBtn on mainMenu";
        QTest::newRow("wait time-out")
            << "wait mainMenu 20\nwait main/myProfile 0.3\n"
            << "drive: line 2: waited 0.3 s for main/myProfile, still mainMenu";
        QTest::newRow("wrong text")
            << "wait mainMenu 20\nexpect textWelcome Welcome, Budi\n"
            << "drive: line 2: expected textWelcome to read \"Welcome, Budi\"; it reads "
               "\"Welcome, Dewi Lestari\"";
    }

    void aFailingLineEndsTheRunWithItsNumber()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        const Played played = play(script);
        QCOMPARE(played.error, error);
        QCOMPARE(played.exitCode, 1);
    }
};

// The app opens a window in this process, so the test needs a GUI application object.
QTEST_MAIN(TestE2eDriver)
#include "tst_e2e_driver.moc"
