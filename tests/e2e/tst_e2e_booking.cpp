#include "App.h"
#include "FakeDevice.h"
#include "StandIn.h"
#include "Trips.h"
#include "driver/AppDriver.h"
#include "movieclips/MainApplication.h"
#include "movieclips/ScreenSwitcher.h"
#include "movieclips/application/Order.h"
#include "movieclips/application/order/Seat.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using driver::AppDriver;
using movieclips::application::order::Seat;

namespace {

// The calendar steps to tomorrow, whatever day the test runs.
QString tomorrow()
{
    // The calendar needs a step to the next month only when tomorrow lies in it. On 31 January the
    // steps are "month next" and "day 1"; on 14 January just "day 15".
    const QDate today = QDate::currentDate();
    const QDate next = today.addDays(1);
    QString steps;
    if (next.month() != today.month())
        steps += QStringLiteral("month next\n");
    return steps + QStringLiteral("day %1\n").arg(next.day());
}

// From the main menu to the seat map of tomorrow's 19:30 minibus from Blok M.
QString toTheSeats(int passengers)
{
    return testing::toBlokMToPasteurDepartures(tomorrow(), passengers) +
           QStringLiteral("tap-text 19:30\n"
                          "tap nextBtn\n"
                          "wait main/order/seat\n");
}

// From the seat map, one seat, on to the terms of `method` ("Pay later" or
// a method's name) and the success screen.
QString bookOneSeat(int seat, const QString& method)
{
    // The steps start on the seat map and need exactly one passenger, since a single seat is
    // tapped before the passenger form is awaited. The terms are dragged up, with a pause after
    // it, before the box is tapped.
    return QStringLiteral("tap seat%1\n"
                          "tap nextBtn\n"
                          "wait main/order/enterPassengerData\n"
                          "tap nextBtn\n"
                          "wait main/order/paymentMethod\n"
                          "tap-text %2\n"
                          "tap nextBtn\n"
                          "wait main/order/termsAndConditions\n"
                          "drag textTitle 0 -600 300\n"
                          "sleep 600\n"
                          "tap checkBoxBtn\n"
                          "tap nextBtn\n"
                          "wait main/order/orderSuccess\n")
        .arg(seat)
        .arg(method);
}

} // namespace

// Bookings made through the real screens with real taps, against the
// stand-in, and what the server then holds.
class TestE2eBooking : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::StandIn> server;
    QTemporaryDir storage;
    // Outlives the app of each run, so the links it records add up from test to test until they
    // are cleared.
    testing::FakeDevice device;

    // Plays `script` in a fresh app; `check` reads the app as it ended.
    void play(const QString& script, const std::function<void(Main&)>& check = {})
    {
        // Written anew before each run, so the app starts signed in as the demo customer whatever
        // the last run left in the storage.
        QFile session(storage.filePath(QStringLiteral("mobile20")));
        // A failed check in here marks the test as failed but returns from play alone; the calling
        // test goes on with its next line.
        QVERIFY(session.open(QIODevice::WriteOnly));
        session.write("081200000001");
        session.close();

        App app(server->setup(), storage.path(), QSize(540, 960), &device);
        QVERIFY(app.load());
        // Declared after the app, so it is destroyed before the window and root it works on.
        AppDriver drive(*app.window(), app.root());
        QVERIFY2(drive.load(script), qPrintable(drive.error()));
        // The spy must be listening before the script starts, or an early finish would be missed.
        QSignalSpy finished(&drive, &AppDriver::finished);
        app.start();
        drive.start();
        QVERIFY(finished.wait(60000));
        // Checked before the exit code, so a failed step is reported with the driver's own
        // message.
        QVERIFY2(drive.error().isEmpty(), qPrintable(drive.error()));
        QCOMPARE(finished.first().first().toInt(), 0);
        // The app is still alive here and goes when play returns. Pointers to its screens hold
        // only inside `check`, and a test that needs a value later must copy it out.
        if (check)
            check(app.root());
    }
    static Seat* seatScreen(Main& root)
    {
        // Null when the app has ended on another frame or the order on another screen, so a caller
        // can report that instead of crashing.
        auto* frame = qobject_cast<movieclips::MainApplication*>(root.screen());
        return frame ? qobject_cast<Seat*>(frame->orderMc()->screens()->screen()) : nullptr;
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        // When this fails QtTest runs none of the tests, so they can rely on a server being there.
        QVERIFY(server->isRunning());
    }
    void cleanupTestCase() { server.reset(); }

    void twoSeatsBookedToPayLaterAreTakenAfterwards()
    {
        // With two passengers the seat screen is passed twice, one seat at a time, before the
        // passenger form comes.
        play(toTheSeats(2) + QStringLiteral("tap seat5\n"
                                            "tap nextBtn\n"
                                            "tap seat6\n"
                                            "tap nextBtn\n"
                                            "wait main/order/enterPassengerData\n"
                                            "expect textSeat 5&6\n"
                                            "tap nextBtn\n"
                                            "wait main/order/paymentMethod\n"
                                            "drag paymentMethodTxt 0 -500 300\n"
                                            "sleep 600\n"
                                            "tap payLaterBtn\n"
                                            "tap nextBtn\n"
                                            "wait main/order/termsAndConditions\n"
                                            "drag textTitle 0 -600 300\n"
                                            "sleep 600\n"
                                            "tap checkBoxBtn\n"
                                            "tap nextBtn\n"
                                            "wait main/order/orderSuccess\n"
                                            "expect textSeat : 5&6\n"
                                            "expect textNext Done  ›\n"));

        // The next time anyone comes to this departure, both seats are taken.
        play(toTheSeats(1), [](Main& root) {
            // This is a new app, so what the seat map shows as taken was not kept in memory from
            // the booking.
            Seat* seat = seatScreen(root);
            QVERIFY(seat);
            QCOMPARE(seat->seatState(5), int(Seat::Taken));
            QCOMPARE(seat->seatState(6), int(Seat::Taken));
            // Seat 4 was never booked; finding it free shows that the map does not simply mark
            // everything as taken.
            QCOMPARE(seat->seatState(4), int(Seat::Free));
        });
    }

    void anAtmTransferShowsItsVirtualAccount()
    {
        // Filled inside the check, because the screen is gone once play returns.
        QString account;
        play(toTheSeats(1) + bookOneSeat(9, QStringLiteral("ATM Transfer")),
             [&account](Main& root) {
                 auto* frame = qobject_cast<movieclips::MainApplication*>(root.screen());
                 QVERIFY(frame);
                 const auto* order = frame->orderMc();
                 QVERIFY(!order->trip().ATMToken.isEmpty());
                 QCOMPARE(order->trip().ATMCompanyCode, QStringLiteral("10081"));
                 account = order->screens()->screen()->property("textNoVa").toString();
             });
        // The property must hold the number without spaces: in groups of four it would begin "1008
        // 1" and fail here.
        QVERIFY(account.startsWith(QStringLiteral("10081")));
        // The company code alone is five characters, so a longer text shows that the token follows
        // it.
        QVERIFY(account.size() > 5);
        // A transfer opens no page. This counts on no earlier test having opened one either, and
        // QtTest runs the tests in the order they are declared.
        QVERIFY(device.openedUrls.isEmpty());
    }

    void payingNowOpensTheReceiptPageTheServerServes()
    {
        // Drops links left by earlier tests, so that the count of one below is this booking's own.
        device.openedUrls.clear();
        play(toTheSeats(1) + bookOneSeat(10, QStringLiteral("Credit Card")));
        QCOMPARE(device.openedUrls.size(), 1);
        const QUrl page = device.openedUrls.first();
        QCOMPARE(page.host(), QUrl(server->setup().HOST_NAME).host());
        QVERIFY(page.path().startsWith(QStringLiteral("/receipt/payment/")));

        QNetworkAccessManager network;
        // Fetches the page as a browser would, to show that the link leads to something the server
        // really serves. The reply is declared after the manager and so is deleted before it.
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(page)));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        QVERIFY(done.wait(10000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    }
};

// The tests open a window, so they need the GUI application this macro creates.
QTEST_MAIN(TestE2eBooking)
#include "tst_e2e_booking.moc"
