/*
 * Takes one paid booking from the order list through the refund pages to a bank refund, then
 * checks how the list shows it afterwards. One server and one app serve the whole run, and the
 * small accessors look the current screen up through main at every call. The booking is made and
 * paid by helpers outside the app, before the order screen opens, so its list can hold it. The
 * amount text read from the bank form is carried along and compared with the dialog and with the
 * booking's details.
 */
#include "PhoneApp.h"
#include "StandIn.h"
#include "Trips.h"
#include "mobile/popup/BookingStatus.h"
#include "mobile/popup/ConfirmationDialog.h"
#include "movieclips/MainApplication.h"
#include "movieclips/application/MenuTopBar.h"
#include "movieclips/application/MyOrder.h"
#include "movieclips/application/Refund.h"
#include "movieclips/application/order/paynow/Refund.h"
#include "movieclips/application/refund/ReTermsAndConditions.h"
#include "movieclips/application/refund/RefundBank.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "movieclips/application/refund/SelectBank.h"
#include "movieclips/application/refund/SelectReason.h"
#include "platform/TextFieldPart.h"

#include <QTemporaryDir>
#include <QtTest>

using movieclips::application::MyOrder;
using testing::rowOf;

// A paid booking found in My bookings and refunded to a bank through the
// app's own screens, against the stand-in over real HTTP.
class TestE2eMyOrder : public QObject
{
    Q_OBJECT
    QTemporaryDir storageDir;
    // Members are destroyed in reverse order, so main goes before server, and storageDir outlives
    // both.
    std::unique_ptr<testing::StandIn> server;
    std::unique_ptr<testing::PhoneApp> main;

    // Null unless the current screen is a MainApplication. myOrder() and refund() dereference the
    // result unchecked, so they are usable after show("main") has put that screen up.
    movieclips::MainApplication* frame() const
    {
        return qobject_cast<movieclips::MainApplication*>(main->screen());
    }
    MyOrder& myOrder() const { return *frame()->myOrderMc(); }
    movieclips::application::Refund& refund() const { return *myOrder().refundMc(); }
    mobile::popup::MainPopup& popup() const { return *main->mainPopup(); }
    // A finger that lifts where it went down.
    template <class Screen> void tap(Screen& screen, const QString& name)
    {
        // Both events use the same point, so there is no travel between them that could count as a
        // drag. The bank and reason rows are tapped this way; plain buttons are tapped directly.
        main->stage()->press(QPointF(240, 400));
        main->stage()->release(QPointF(240, 400));
        screen.tap(name);
    }

    // A booking on a virtual account, paid on the receipt page.
    QString paidBooking()
    {
        const testing::Answer booked = testing::bookTwoSeats(
            testing::DEMO_CUSTOMER, testing::blokMToPasteur(2), 0, QStringLiteral("2"));
        // An empty token means the booking was refused. The reply is logged and an empty id
        // returned, because QVERIFY's bare return would not compile in a function returning
        // QString; the caller checks the id instead.
        const QString token = booked.reply.text(QStringLiteral("token"));
        if (token.isEmpty()) {
            qWarning("booking refused: %s", qPrintable(booked.reply.toDebugText()));
            return {};
        }
        // The id is returned after payment succeeded, so a non-empty result stands for a booking
        // that is paid as well as made.
        if (!testing::payAtTheReceipt(server->setup().HOST_NAME, token))
            return {};
        return booked.reply.text(QStringLiteral("bookingId"));
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<testing::StandIn>();
        QVERIFY(server->isRunning());
        // Sign-in goes into the storage directory before the app is built on that same path, which
        // lets the app start at the main menu without registering.
        QVERIFY(testing::StandIn::signInDemoCustomer(storageDir.path()));
        main = std::make_unique<testing::PhoneApp>(server->setup(), storageDir.path());
        QTRY_COMPARE_WITH_TIMEOUT(main->label(), QStringLiteral("mainMenu"), 15000);
    }
    void cleanupTestCase()
    {
        // The app was built on the server's setup, so it is taken down while the server still
        // exists.
        main.reset();
        server.reset();
    }

    void aPaidBookingIsRefundedToABank()
    {
        const QString bookingId = paidBooking();
        QVERIFY(!bookingId.isEmpty());

        // Chosen before the screen is shown; the top bar can be reached after show(), since
        // frame() is null until then.
        main->selectMenu = QStringLiteral("myProfile");
        main->show(QStringLiteral("main"));
        frame()->menuTopBar()->tap(QStringLiteral("myOrderBtn"));
        // The row lookup below does not wait, so this wait for the popup to clear is what gives
        // the list time to load.
        QTRY_COMPARE_WITH_TIMEOUT(popup().state(), QStringLiteral("blank"), 10000);
        myOrder().tap(QStringLiteral("statusBtn"));
        popup().bookingStatus()->tap(QStringLiteral("paidBtn"));
        // rowOf gives -1 for a booking that is not in the list. The index also names the button:
        // row 0 is tapped as "bookingRow0".
        const int row = rowOf(*myOrder().containerPaidMc(), bookingId);
        QVERIFY(row >= 0);
        myOrder().tap(QStringLiteral("bookingRow%1").arg(row));
        QVERIFY(myOrder().refundEnabled());
        QVERIFY(myOrder().paymentDetailsVisible()); // the virtual account it was paid into
        myOrder().tap(QStringLiteral("refundBtn"));

        auto& terms = *refund().termsAndConditionsMc();
        terms.tap(QStringLiteral("checkBoxBtn"));
        terms.tap(QStringLiteral("nextBtn"));
        auto& method = *refund().refundMethodMc();
        QTRY_VERIFY_WITH_TIMEOUT(method.isVisible(), 10000);
        // Buttons are numbered by position, not by id, so the entry is searched for: id "1" at
        // index 2 means tapping "refundMethodBtn2". That entry leads to the bank form, and -1
        // remains if none matches.
        int bankEntry = -1;
        for (int entry = 0; entry < method.items().size(); ++entry)
            if (method.items().at(entry)->idText() == QLatin1String("1"))
                bankEntry = entry;
        QVERIFY(bankEntry >= 0);
        method.tap(QStringLiteral("refundMethodBtn%1").arg(bankEntry));
        method.tap(QStringLiteral("nextBtn"));

        auto& bank = *refund().refundBankMc();
        QVERIFY(bank.isVisible());
        // What the form promises before anything is sent.
        QTRY_VERIFY_WITH_TIMEOUT(!bank.textRefundAmount().isEmpty(), 10000);
        // Kept as a copy now, because the dialog and the refunded booking must later repeat
        // exactly this text.
        const QString promised = bank.textRefundAmount();
        QVERIFY(bank.textRefundWhen().contains(QStringLiteral("14 working days")));
        bank.tap(QStringLiteral("selectBankBtn"));
        auto& banks = *refund().selectBankMc();
        QTRY_VERIFY_WITH_TIMEOUT(banks.isVisible(), 10000);
        QVERIFY(banks.rows()->count() > 1);
        tap(banks, QStringLiteral("bankBtn0"));
        // Choosing a row is not the end of it: this button confirms the bank, and the form's bank
        // text is checked straight after. The reason list below needs just the row tap.
        banks.tap(QStringLiteral("nextBtn"));
        QVERIFY(!bank.textBank().isEmpty());
        bank.tap(QStringLiteral("selectReasonBtn"));
        auto& reasons = *refund().selectReasonMc();
        QTRY_VERIFY_WITH_TIMEOUT(reasons.isVisible(), 10000);
        tap(reasons, QStringLiteral("refundReasonBtn0"));
        // The ampersand and the spaces have a special role in URL and form encoding, so these
        // values exercise more than plain letters would.
        bank.textName()->setText(QStringLiteral("Dewi & Lestari"));
        bank.textPhone()->setText(QStringLiteral("1234 5678 90"));
        bank.tap(QStringLiteral("nextBtn"));

        QTRY_COMPARE_WITH_TIMEOUT(popup().state(), QStringLiteral("confirmationDialog"), 10000);
        QCOMPARE(popup().confirmationDialog()->header(), QString());
        // The space after the amount matters: with "10" promised, a message starting "Your refund
        // of 100 " does not match.
        QVERIFY2(popup().confirmationDialog()->message().startsWith(
                     QStringLiteral("Your refund of ") + promised + QLatin1Char(' ')),
                 qPrintable(popup().confirmationDialog()->message() + " / " + promised));
        QVERIFY(
            popup().confirmationDialog()->message().contains(QStringLiteral("14 working days")));
        popup().confirmationDialog()->tap(QStringLiteral("okBtn"));
        QVERIFY(!refund().isVisible());
        // As on the first visit, the lists are read right after this without a further wait.
        QTRY_COMPARE_WITH_TIMEOUT(popup().state(), QStringLiteral("blank"), 10000);
        QCOMPARE(main->screenPath(), QStringLiteral("main/myOrder"));

        // Refunded: no longer paid, listed with the cancelled ones, nothing left to do.
        QCOMPARE(rowOf(*myOrder().containerPaidMc(), bookingId), -1);
        // The row is looked up anew because the booking has changed lists, and its old index says
        // nothing about its place here.
        const int cancelled = rowOf(*myOrder().containerCancelMc(), bookingId);
        QVERIFY(cancelled >= 0);
        // Row button names are the same whichever list is shown, so the filter must be on the
        // cancelled bookings before the row is tapped.
        myOrder().tap(QStringLiteral("statusBtn"));
        popup().bookingStatus()->tap(QStringLiteral("cancelBtn"));
        myOrder().tap(QStringLiteral("bookingRow%1").arg(cancelled));
        QCOMPARE(myOrder().bookingId(), bookingId);
        QVERIFY(!myOrder().reButtonMenuVisible());
        QVERIFY(!myOrder().refundEnabled());
        // Told apart from a cancellation, with the amount the form showed.
        QVERIFY(myOrder().detailRefunded());
        QVERIFY2(myOrder().textRefund().startsWith(QStringLiteral("Refund: ") + promised +
                                                   QStringLiteral(" to ")),
                 qPrintable(myOrder().textRefund()));
    }
};

QTEST_MAIN(TestE2eMyOrder)
#include "tst_e2e_myorder.moc"
