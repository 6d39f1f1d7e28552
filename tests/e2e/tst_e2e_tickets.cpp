/*
 * Follows one booking from pay-later to boarding, through the app's screens, direct requests to
 * the server and the external reader zbarimg. It is one long test, because each stage needs what
 * the last one left: the payment gives the booking its number, the number finds the ticket, and
 * the stored ticket is what the last stage opens without a server. The app and the server sit in
 * pointers so that they can be stopped and the app started again halfway, on the same storage
 * directory.
 */
#include "PhoneApp.h"
#include "StandIn.h"
#include "Trips.h"
#include "mobile/popup/BookingStatus.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "movieclips/MainApplication.h"
#include "movieclips/MainTickets.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/MyOrder.h"
#include "movieclips/application/PayBooking.h"
#include "movieclips/application/TicketCard.h"
#include "movieclips/application/order/OrderSuccess.h"
#include "movieclips/application/order/PaymentMethod.h"
#include "movieclips/application/order/paynow/MethodItem.h"
#include "net/Connect.h"
#include "platform/RowModel.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using movieclips::application::MyOrder;
using net::Connect;
using testing::rowOf;

namespace {

// One POST to the stand-in outside the app, as the operator's gate makes it.
QJsonObject post(const QString& url, const QJsonObject& body, const QString& bearer = {})
{
    // Uses a client of its own, so the request does not pass through Connect and carries a token
    // only if the caller gives one.
    platform::QtHttpClient client(10000);
    platform::HttpRequest request;
    request.url = QUrl(url);
    request.headers = {{"Content-Type", "application/json"}};
    if (!bearer.isEmpty())
        request.headers.append({"Authorization", "Bearer " + bearer.toLatin1()});
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QByteArray answer;
    bool done = false;
    client.send(request, [&](const platform::HttpResponse& r) {
        answer = r.body;
        done = true;
    });
    // The answer comes through the event loop, which runs here until it is in. After ten seconds
    // an empty object is returned, in which every field reads as missing, so the caller's
    // comparison fails.
    if (!QTest::qWaitFor([&done] { return done; }, 10000))
        return {};
    // A body that is not a JSON object gives an empty object too.
    return QJsonDocument::fromJson(answer).object();
}

} // namespace

// A pay-later booking paid from its details by ATM transfer, paid at the
// stand-in, then shown with its ticket, whose QR code as a scanner reads it
// boards once; and the same ticket opened with the stand-in stopped.
class TestE2eTickets : public QObject
{
    Q_OBJECT
    QTemporaryDir storageDir;
    std::unique_ptr<testing::StandIn> server;
    std::unique_ptr<testing::PhoneApp> main;
    // Kept apart from the server, since startApp needs it again after the server is gone.
    net::Setup setup;

    // Null unless the main frame is the current screen. myOrder() goes through it without a check,
    // so the tests call it only after main is shown.
    movieclips::MainApplication* frame() const
    {
        return qobject_cast<movieclips::MainApplication*>(main->screen());
    }
    MyOrder& myOrder() const { return *frame()->myOrderMc(); }
    mobile::popup::MainPopup& popup() const { return *main->mainPopup(); }
    // Looks at the screen inside the payment flow of the order list, not at the app's own screen;
    // null if it is of another type.
    template <class T> T* payScreen() const
    {
        return qobject_cast<T*>(myOrder().payMc()->screens()->screen());
    }
    // Each start gets the same directory, so what one run stored is found by the next.
    void startApp() { main = std::make_unique<testing::PhoneApp>(setup, storageDir.path()); }
    void stopApp() { main.reset(); }
    void waitForThePopupToClose()
    {
        QTRY_COMPARE_WITH_TIMEOUT(popup().state(), QStringLiteral("blank"), 10000);
    }
    void choose(const QString& list)
    {
        // The list is not switched on the page itself: its status button opens a popup, and the
        // button named here is tapped in that.
        myOrder().tap(QStringLiteral("statusBtn"));
        popup().bookingStatus()->tap(list);
    }

    // Pay later on Blok M - Pasteur, two days ahead.
    QString payLaterBooking()
    {
        // Booked at the server directly, not through the order screens. The test checks the id
        // first, so a refused booking stops it there.
        const testing::Answer booked = testing::bookTwoSeats(
            testing::DEMO_CUSTOMER, testing::blokMToPasteur(2), 1, QStringLiteral("0"));
        return booked.reply.text(QStringLiteral("bookingId"));
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
        setup = server->setup();
        // Fetched and put into the setup before the app starts, because the app is handed its
        // setup at that point.
        setup.ticketPublicKey = post(setup.HOST_NAME + "/mobile/manifest/ticket/key", {})
                                    .value("ticketPublicKey")
                                    .toString();
        QVERIFY(!setup.ticketPublicKey.isEmpty());
        // The stored sign-in has to be there before the app starts, or start-up would not lead to
        // the menu waited for below.
        QVERIFY(testing::StandIn::signInDemoCustomer(storageDir.path()));
        startApp();
        QTRY_COMPARE_WITH_TIMEOUT(main->label(), QStringLiteral("mainMenu"), 15000);
    }
    void cleanupTestCase()
    {
        // The app goes first, so that it does not lose its server while still running.
        stopApp();
        server.reset();
    }

    void aPendingBookingIsPaidAndItsTicketBoardsOnceAndOpensOffline()
    {
        const QString bookingId = payLaterBooking();
        QVERIFY(!bookingId.isEmpty());

        // Set before the frame is shown, so that it opens on this menu.
        main->selectMenu = QStringLiteral("myProfile");
        main->show(QStringLiteral("main"));
        frame()->menuTopBar()->tap(QStringLiteral("myOrderBtn"));
        waitForThePopupToClose();
        // The row becomes part of the button name below, and -1 means the booking is not in the
        // list.
        const int pending = rowOf(*myOrder().containerPendingMc(), bookingId);
        QVERIFY(pending >= 0);
        myOrder().tap(QStringLiteral("bookingRow%1").arg(pending));
        QVERIFY(myOrder().isPayNowShown());
        QVERIFY(myOrder().textAmountDue().startsWith(QStringLiteral("IDR ")));
        QVERIFY2(myOrder().textTimeLeft().endsWith(QStringLiteral(" left")),
                 qPrintable(myOrder().textTimeLeft()));
        // Kept to show that opening the virtual account changes the number.
        const QString numberBefore = myOrder().textBookingId();

        // Paid by ATM transfer from the details.
        myOrder().tap(QStringLiteral("payBookingBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(main->screenPath(),
                                  QStringLiteral("main/myOrder/pay/paymentMethod"), 10000);
        auto* methods = payScreen<movieclips::application::order::PaymentMethod>();
        int atm = -1;
        // The list ends at the first row without an item.
        for (int i = 0; methods->item(i); ++i)
            if (methods->item(i)->idText() == QLatin1String("2"))
                atm = i;
        QVERIFY(atm >= 0);
        methods->tap(QStringLiteral("payNowBtn%1").arg(atm));
        methods->tap(QStringLiteral("nextBtn"));
        QTRY_COMPARE_WITH_TIMEOUT(main->screenPath(),
                                  QStringLiteral("main/myOrder/pay/orderSuccess"), 10000);
        auto* result = payScreen<movieclips::application::order::OrderSuccess>();
        // The account is open but nothing has been transferred yet, so the page must not call the
        // booking confirmed.
        QVERIFY(!result->isConfirmed());
        QCOMPARE(result->textTotalPayment(), myOrder().textAmountDue());
        const QString account = result->textNoVa();
        QVERIFY2(account.startsWith(QStringLiteral("10081")), qPrintable(account));
        // The first virtual account opened gives the booking its number, the
        // same from here on: on this page, in the list and on the ticket.
        const QString number = result->textNoBooking().mid(2);
        // Both texts carry something in front: two characters on the booking line, five on the
        // account. An account of 10081777 therefore belongs to booking number 777, and the same
        // 777 is what the receipt takes as its token below.
        QCOMPARE(number, account.mid(5));
        QVERIFY(number != numberBefore);
        QVERIFY(testing::payAtTheReceipt(setup.HOST_NAME, account.mid(5)));
        result->tap(QStringLiteral("nextBtn"));
        result->tap(QStringLiteral("nextBtn"));
        waitForThePopupToClose();

        // Now paid, with its ticket.
        QCOMPARE(rowOf(*myOrder().containerPendingMc(), bookingId), -1);
        choose(QStringLiteral("paidBtn"));
        const int paid = rowOf(*myOrder().containerPaidMc(), bookingId);
        QVERIFY(paid >= 0);
        myOrder().tap(QStringLiteral("bookingRow%1").arg(paid));
        QCOMPARE(myOrder().textBookingId(), number);
        QVERIFY(myOrder().isTicketAvailable());
        myOrder().tap(QStringLiteral("ticketBtn"));
        const auto* ticket = myOrder().ticketMc();
        QVERIFY(ticket->isValid());
        QCOMPARE(ticket->textBookingNumber(), number);
        QCOMPARE(ticket->textPassenger(), main->userName());

        // The QR code as a scanner reads it from a picture of the screen.
        const QString picture = QDir(storageDir.path()).filePath(QStringLiteral("qr.png"));
        // Saved as a file because the reader is a separate program.
        QVERIFY(ticket->qrImage().save(picture));
        QProcess zbar;
        // With these options the reader prints the decoded text alone, and the line break at its
        // end is trimmed off below. The program has to be installed where the test runs, or the
        // wait fails.
        zbar.start(QStringLiteral("zbarimg"), {"--quiet", "--raw", picture});
        QVERIFY(zbar.waitForFinished(20000));
        const QString scanned = QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
        QVERIFY2(!scanned.isEmpty(), qPrintable(zbar.readAllStandardError()));
        const QString board = setup.HOST_NAME + QStringLiteral("/mobile/manifest/board");
        // The same scanned text is sent twice, and only the first may board. Going through a
        // variant reads the status as text whether the server sends it as a number or as a string.
        const QJsonObject first = post(board, {{"ticket", scanned}}, Connect::accessToken());
        QCOMPARE(first.value("status").toVariant().toString(), QStringLiteral("1"));
        QCOMPARE(first.value("bookingNumber").toVariant().toString(), number);
        const QJsonObject again = post(board, {{"ticket", scanned}}, Connect::accessToken());
        QCOMPARE(again.value("status").toVariant().toString(), QStringLiteral("0"));

        // The stand-in stopped: the app starts to the connection-lost dialog,
        // whose "My tickets" shows the same ticket.
        stopApp();
        server.reset();
        startApp();
        // There is no dialog object until one is first needed, so the pointer is checked before it
        // is asked anything.
        QTRY_VERIFY_WITH_TIMEOUT(
            popup().confirmationDialog() && popup().confirmationDialog()->isActionShown(), 15000);
        QCOMPARE(popup().confirmationDialog()->header(), QStringLiteral("Connetion lost"));
        popup().confirmationDialog()->tap(QStringLiteral("myTicketsBtn"));
        // Compared at once, without waiting, since opening the tickets asks nothing of the server.
        QCOMPARE(main->label(), QStringLiteral("tickets"));
        auto* kept = qobject_cast<movieclips::MainTickets*>(main->screen());
        QVERIFY(kept);
        // The screen shows one ticket at a time and the order is not assumed, so the loop steps
        // through at most count() of them and reads the ticket again after each tap.
        bool found = false;
        for (int i = 0; i < kept->count(); ++i) {
            if (kept->ticketMc()->textBookingNumber() == number) {
                found = true;
                // The ticket is checked on the phone alone, with no server running.
                QVERIFY(kept->ticketMc()->isValid());
                break;
            }
            kept->tap(QStringLiteral("nextTicketBtn"));
        }
        QVERIFY(found);
    }
};

QTEST_MAIN(TestE2eTickets)
#include "tst_e2e_tickets.moc"
