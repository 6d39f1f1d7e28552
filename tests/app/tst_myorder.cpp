/*
 * Drives the bookings section through its controller, with no view loaded: taps are sent by
 * control name, replies are fed in by hand, and the checks read the popup state, the screen path
 * and the request log. The fixture is rebuilt for every test, so request counts start anew. After
 * openWith() the lists are loaded and one request is counted, and the tests measure further
 * traffic against that 1. From there a test chooses a list, opens a row and acts on the detail;
 * where an action sends a request, the test answers it before it checks the outcome.
 */
#include "MyOrderFixture.h"
#include "core/Message.h"
#include "mobile/popup/BookingStatus.h"
#include "mobile/popup/MessageAlert.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/reschedule/ReTermsAndConditions.h"
#include "platform/RowModel.h"

#include <QtTest>

using movieclips::application::MyOrder;
using testing::BOOKINGS;

namespace {

// Takes one role from each row in row order, so a single QCOMPARE covers content, order and number
// of rows. An empty model gives an empty list, and a value that cannot be turned into text comes
// out as an empty string.
QStringList column(const platform::RowModel& rows, const QString& role)
{
    QStringList values;
    for (int row = 0; row < rows.count(); ++row)
        values << rows.value(row, role).toString();
    return values;
}

} // namespace

// My bookings: the lists by status, the status picker, a booking's details
// and its cancellation.
class TestMyOrder : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::MyOrderFixture> f;

    // The first booking of the list shown, its cancel alert answered.
    MyOrder& answerCancel(const QString& button, const QString& list = "pendingBtn")
    {
        // The list has to be chosen before the row is tapped, because bookingRow0 counts within
        // the list shown: it is booking 101 after pendingBtn and 104 after cancelBtn. A request
        // set off by the answer is left open, so the caller decides how the server replies.
        MyOrder& myOrder = f->openWith();
        f->chooseStatus(list);
        myOrder.tap(QStringLiteral("bookingRow0"));
        // This is the button of the detail. The status picker has a cancelBtn too, which chooses
        // the cancelled list, so it matters which object gets the tap.
        myOrder.tap(QStringLiteral("cancelBtn"));
        f->popup().messageAlert()->tap(button);
        return myOrder;
    }

private slots:
    // Qt Test calls this before each test function and before each data row, so a popup, a chosen
    // list or a request count cannot carry over from one row to the next.
    void init() { f = std::make_unique<testing::MyOrderFixture>(); }
    // Destroys the old fixture before the next one is built. The assignment in init() alone would
    // build the new one first and have two alive for a moment.
    void cleanup() { f.reset(); }

    void showLoadsTheListsUnderTheLoader()
    {
        // open() stops before the reply, unlike openWith(), which leaves room to check the loader
        // and the request before the lists are filled.
        MyOrder& myOrder = f->open();
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("phone")),
                 QStringLiteral("081200000001"));
        f->answer(BOOKINGS);
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        QCOMPARE(myOrder.statusMc(), QStringLiteral("pending"));
        QCOMPARE(myOrder.shownList(), myOrder.containerPendingMc());
        // One reply fills all three lists, which is why choosing another list later needs no
        // request.
        QCOMPARE(column(*myOrder.containerPendingMc(), "bookingId"), QStringList{"101"});
        // A braced list with a comma needs the extra parentheses, or the macro would read its
        // parts as separate arguments. A list of one has no comma and does without.
        QCOMPARE(column(*myOrder.containerPaidMc(), "bookingId"), (QStringList{"102", "103"}));
        QCOMPARE(column(*myOrder.containerCancelMc(), "bookingId"), QStringList{"104"});
        QCOMPARE(column(*myOrder.containerPendingMc(), "textTime"), QStringList{"Time: 08:30:00"});
        QCOMPARE(column(*myOrder.containerPaidMc(), "textRoute"),
                 (QStringList{"Route: Pasteur - Blok M", "Route: Kelapa Gading - Dipati Ukur"}));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
    }

    void theStatusPickerCountsAndChooses_data()
    {
        // QFETCH finds these columns by name and type, so a change here must be made in the test
        // function as well. The plain literals below are stored as QString, which fits the
        // declared type.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("pending") << "pendingBtn"
                                 << "pending" << QStringList{"101"};
        QTest::newRow("paid") << "paidBtn"
                              << "paid" << QStringList{"102", "103"};
        QTest::newRow("cancelled") << "cancelBtn"
                                   << "cancel" << QStringList{"104"};
    }

    void theStatusPickerCountsAndChooses()
    {
        QFETCH(QString, button);
        QFETCH(QString, status);
        QFETCH(QStringList, shown);
        MyOrder& myOrder = f->openWith();
        myOrder.tap(QStringLiteral("statusBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("bookingStatus"));
        // Booking 105 is in no list and counted nowhere.
        const auto* picker = f->popup().bookingStatus();
        // The counts are read before a button is tapped, since choosing a list closes the picker.
        // They come out the same in all three runs because the choice has not been made yet.
        QCOMPARE(picker->textPendingCount(), QStringLiteral("1"));
        QCOMPARE(picker->textPaidCount(), QStringLiteral("2"));
        QCOMPARE(picker->textCancelCount(), QStringLiteral("1"));
        f->popup().bookingStatus()->tap(button);
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        QCOMPARE(myOrder.statusMc(), status);
        QCOMPARE(column(*myOrder.shownList(), "bookingId"), shown);
        QCOMPARE(f->t.http.count(), 1); // choosing a list loads nothing
    }

    void aRefusedListShowsTheServersTextAndNoBookings()
    {
        // The reply carries booking fields beside its error text. The text alone decides: nothing
        // is taken into a list, and the picker counts 0 instead of failing on lists that were
        // never filled.
        MyOrder& myOrder = f->openWith(R"({"errorMessage": "Customer not found",
                                          "bookingStatus": [1], "bookingId": [1]})");
        // A refusal in the reply's body has no header. An HTTP failure does have one, with the
        // status code in it, as the 401 test shows.
        QCOMPARE(f->dialogHeader(), QString());
        QCOMPARE(f->dialogMessage(), QStringLiteral("Customer not found"));
        QCOMPARE(myOrder.containerPendingMc()->count(), 0);
        myOrder.tap(QStringLiteral("statusBtn"));
        QCOMPARE(f->popup().bookingStatus()->textPendingCount(), QStringLiteral("0"));
    }

    void theDetailFollowsTheBooking_data()
    {
        QTest::addColumn<QString>("button"); // of the status picker
        // Counts from 0 within the list that the button chooses, so paidBtn with 1 means booking
        // 103.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("bookingId");
        QTest::addColumn<QString>("virtualAccount");
        // Tells whether the menu with the two action buttons shows at all; the next two columns
        // tell which of them works.
        QTest::addColumn<bool>("actions");
        QTest::addColumn<bool>("reschedule");
        QTest::addColumn<bool>("refund");
        // The last of two payment records gives the number.
        QTest::newRow("pending: no buttons") << "pendingBtn" << 0 << "101"
                                             << "10081555000111222" << false << false << false;
        QTest::newRow("paid, refund only, no record") << "paidBtn" << 0 << "102"
                                                      << "" << true << false << true;
        QTest::newRow("paid, reschedule only") << "paidBtn" << 1 << "103"
                                               << "10081303030303030" << true << true << false;
        QTest::newRow("cancelled") << "cancelBtn" << 0 << "104"
                                   << "" << false << false << false;
    }

    void theDetailFollowsTheBooking()
    {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(QString, bookingId);
        QFETCH(QString, virtualAccount);
        QFETCH(bool, actions);
        QFETCH(bool, reschedule);
        QFETCH(bool, refund);
        // Both action buttons are tapped further down whatever the row says, so the rows for
        // pending and cancelled bookings also prove that a tap on a hidden button is ignored.
        MyOrder& myOrder = f->openWith();
        f->chooseStatus(button);
        myOrder.tap(QStringLiteral("bookingRow%1").arg(row));
        QVERIFY(myOrder.detailBookingVisible());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        QCOMPARE(myOrder.detailState(), myOrder.statusMc());
        QCOMPARE(myOrder.bookingId(), bookingId);
        QCOMPARE(myOrder.textBookingId(), bookingId);
        QCOMPARE(myOrder.textNoVa(), virtualAccount);
        // No number, no payment part: bookings 102 and 104 hide it, 101 and 103 show it.
        QCOMPARE(myOrder.paymentDetailsVisible(), !virtualAccount.isEmpty());
        QCOMPARE(myOrder.reButtonMenuVisible(), actions);
        QCOMPARE(myOrder.rescheduleEnabled(), reschedule);
        QCOMPARE(myOrder.refundEnabled(), refund);
        QCOMPARE(myOrder.textSeatQuantity(), QStringLiteral("Seat quantity: ") + myOrder.seatQty());

        // A dimmed button does nothing; a working one starts its flow.
        myOrder.tap(QStringLiteral("rescheduleBtn"));
        QCOMPARE(myOrder.rescheduleMc()->isVisible(), reschedule);
        if (reschedule) {
            // The flow must be given the booking that was open, not merely become visible.
            QCOMPARE(myOrder.rescheduleMc()->bookingId, bookingId);
            QCOMPARE(myOrder.rescheduleMc()->trip().tempQty, QStringLiteral("2"));
            QCOMPARE(f->main->screenPath(),
                     QStringLiteral("main/myOrder/reschedule/termsAndConditions"));
            // Back on the reschedule terms leaves the flow for the details.
            qobject_cast<movieclips::application::reschedule::ReTermsAndConditions*>(
                myOrder.rescheduleMc()->screens()->screen())
                ->tap(QStringLiteral("backBtn"));
            QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        }
        // Booking 103 gets here after leaving the reschedule flow, the others straight from the
        // detail, so at this tap all of them stand on the detail.
        myOrder.tap(QStringLiteral("refundBtn"));
        QCOMPARE(f->refund().isVisible(), refund);
        QCOMPARE(f->main->screenPath(), refund ? QStringLiteral("main/myOrder/refund/terms")
                                               : QStringLiteral("main/myOrder/detail"));
        if (refund)
            QCOMPARE(f->refund().bookingId, bookingId);
        // Opening a detail and the first screen of either flow sends nothing, so the count is
        // still the 1 from loading the lists.
        QCOMPARE(f->t.http.count(), 1);
    }

    void aRowPastTheListOpensNothing()
    {
        // Uneven lists: only the first booking is whole.
        MyOrder& myOrder = f->openWith(R"({"bookingStatus": [1, 1, 1],
            "bookingTime": ["2026-12-24 08:30:00", "2026-12-25 08:30:00"],
            "shelterDepartureName": ["Blok M", "Pasteur", "Blok M"],
            "shelterDestinationName": ["Pasteur", "Blok M", "Pasteur"],
            "bookingQuantity": [1, 1, 1], "bookingId": [201],
            "canReschedule": [1, 1, 1], "canRefund": [1, 1, 1]})");
        // The reply holds one array for each field, and equal indexes make a booking. Against 3
        // statuses there are 2 times and 1 id, so the shortest array decides and 1 row is left.
        QCOMPARE(myOrder.containerPendingMc()->count(), 1);
        // The names cover an index past the end, one below zero and none at all. The last matters
        // because a failed number conversion in Qt yields 0, which would open the first booking.
        for (const char* name : {"bookingRow1", "bookingRow2", "bookingRow-1", "bookingRow"}) {
            myOrder.tap(QString::fromLatin1(name));
            QVERIFY2(!myOrder.detailBookingVisible(), name);
        }
        // Tapped last, to show that the refused names left the list in working order.
        myOrder.tap(QStringLiteral("bookingRow0"));
        QCOMPARE(myOrder.bookingId(), QStringLiteral("201"));
    }

    void backClosesTheDetailAndTheListActsAgain()
    {
        MyOrder& myOrder = f->openWith();
        myOrder.tap(QStringLiteral("bookingRow0"));
        myOrder.tap(QStringLiteral("statusBtn")); // a control of the list, not of the detail
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        myOrder.tap(QStringLiteral("backBtn"));
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
        // The same tap as before, now accepted: what a control name does depends on whether the
        // detail is open.
        myOrder.tap(QStringLiteral("statusBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("bookingStatus"));
    }

    void cancelAsksFirst()
    {
        MyOrder& myOrder = f->openWith();
        myOrder.tap(QStringLiteral("bookingRow0"));
        myOrder.tap(QStringLiteral("cancelBtn"));
        const auto* alert = f->popup().messageAlert();
        QVERIFY(alert);
        QCOMPARE(alert->header(), QStringLiteral("Cancel Booking"));
        QCOMPARE(alert->message(), core::Message::ALERT_CANCEL_BOOKING);
        // Left is YES and right is NO, which is what leftBtn and rightBtn stand for in the calls
        // of answerCancel().
        QCOMPARE(alert->leftLabelButton(), QStringLiteral("YES"));
        QCOMPARE(alert->rightLabelButton(), QStringLiteral("NO"));
    }

    void noSendsNothing()
    {
        MyOrder& myOrder = answerCancel(QStringLiteral("rightBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        QCOMPARE(f->t.http.count(), 1);
        QVERIFY(myOrder.detailBookingVisible());
    }

    void yesCancelsClosesTheDetailAndReloads()
    {
        // Starts from the cancelled list because it is not the default one, so a reload that fell
        // back to pending would be noticed at the end.
        MyOrder& myOrder = answerCancel(QStringLiteral("leftBtn"), QStringLiteral("cancelBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/cancel"));
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("bookingId")), QStringLiteral("104"));
        // An object without an error text counts as success. This reply closes the detail and sets
        // off the list request by itself, so a second answer is needed before the loader goes.
        f->answer("{}");
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
        QCOMPARE(myOrder.containerCancelMc()->count(), 0); // emptied until the reply
        // Status 3 puts both bookings in the cancelled list. Booking 106 was not in the first
        // load, so seeing it proves that the rows come from this reply.
        f->answer(R"({"bookingStatus": [3, 3], "bookingTime": ["2026-12-20 19:45:00",
            "2026-12-21 07:00:00"], "shelterDepartureName": ["Dipati Ukur", "Blok M"],
            "shelterDestinationName": ["Kelapa Gading", "Pasteur"], "bookingQuantity": [1, 2],
            "bookingId": [104, 106], "canReschedule": [0, 0], "canRefund": [0, 0]})");
        // A reload after a cancellation keeps the chosen list, whereas showing the section anew or
        // finishing a reschedule goes back to pending.
        QCOMPARE(myOrder.statusMc(), QStringLiteral("cancel"));
        QCOMPARE(column(*myOrder.shownList(), "bookingId"), (QStringList{"104", "106"}));
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
    }

    void aRefusedCancellationKeepsTheDetail()
    {
        MyOrder& myOrder = answerCancel(QStringLiteral("leftBtn"));
        // The error text is what separates this from the accepted case, where an empty object
        // closed the detail.
        f->answer(R"({"errorMessage": "Only pending bookings can be cancelled"})");
        QCOMPARE(f->dialogHeader(), QString());
        QCOMPARE(f->dialogMessage(), QStringLiteral("Only pending bookings can be cancelled"));
        QVERIFY(myOrder.detailBookingVisible());
        QCOMPARE(f->t.http.count(), 2); // the list is not loaded again
    }

    void anExpiredSessionRefreshesTheToken()
    {
        MyOrder& myOrder = answerCancel(QStringLiteral("leftBtn"));
        f->answer(R"({"message": "Token expired"})", 401);
        QCOMPARE(f->dialogHeader(), QStringLiteral("Vantora error(401)"));
        QCOMPARE(f->dialogMessage(), QStringLiteral("Token expired"));
        // The token is not requested when the 401 arrives but when its dialog is confirmed, hence
        // 0 here and 1 after tapOk(). Token requests are counted apart from the others.
        QCOMPARE(f->t.tokenHttp.count(), 0);
        f->tapOk();
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(f->t.tokenHttp.count(), 1);
        QVERIFY(myOrder.detailBookingVisible());
    }

    void showActsOnlyWhileHidden()
    {
        MyOrder& myOrder = f->openWith();
        f->chooseStatus(QStringLiteral("paidBtn"));
        myOrder.tap(QStringLiteral("bookingRow0"));
        // The paid list and an open detail are set up first so that a show() that did act would be
        // seen: it would close the detail, go back to pending and raise the count to 2.
        myOrder.show();
        QCOMPARE(f->t.http.count(), 1);
        QVERIFY(myOrder.detailBookingVisible());
        QCOMPARE(myOrder.statusMc(), QStringLiteral("paid"));

        // The bar's profile button hides the section, then shows it anew.
        f->bar().tap(QStringLiteral("profileBtn"));
        QCOMPARE(f->t.http.count(), 2);
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(myOrder.statusMc(), QStringLiteral("pending"));
        QCOMPARE(myOrder.containerPaidMc()->count(), 0);
        f->answer(BOOKINGS);
        QCOMPARE(myOrder.containerPaidMc()->count(), 2);
    }

    void aFinishedRescheduleReloadsTheList()
    {
        MyOrder& myOrder = f->openWith();
        f->chooseStatus(QStringLiteral("paidBtn"));
        myOrder.tap(QStringLiteral("bookingRow1"));
        myOrder.tap(QStringLiteral("rescheduleBtn"));
        QVERIFY(myOrder.rescheduleMc()->isVisible());
        myOrder.tap(QStringLiteral("backBtn")); // the flow's own controls are not the detail's
        QVERIFY(myOrder.detailBookingVisible());
        // The signal is emitted by hand instead of walking through the flow, so what is tested is
        // the section's reaction: close flow and detail, return to pending and load again.
        emit myOrder.rescheduleMc()->finished();
        QVERIFY(!myOrder.rescheduleMc()->isVisible());
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(myOrder.statusMc(), QStringLiteral("pending"));
        QCOMPARE(f->t.http.count(), 2);
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
    }

    void aFlowLeftOpenIsClosedByTheNextShow()
    {
        f->startRefund();
        MyOrder& myOrder = f->myOrder();
        QVERIFY(f->refund().isVisible());
        // The flow is past its first step here, so the later check for state 1 proves a real reset
        // and not a state that never changed.
        QCOMPARE(f->refund().state(), 2);
        f->bar().tap(QStringLiteral("myProfileBtn"));
        // Two bar taps are needed, because show() acts only on a hidden section: the first leaves
        // it, the second shows it again and thereby closes the flow.
        f->bar().tap(QStringLiteral("myOrderBtn"));
        QVERIFY(!f->refund().isVisible());
        QCOMPARE(f->refund().state(), 1);
        QVERIFY(!myOrder.detailBookingVisible());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
    }
};

// Supplies main() and the application object. The moc file is included after the class because a
// Q_OBJECT class declared in a .cpp file needs its meta-object code compiled in the same place.
QTEST_MAIN(TestMyOrder)
#include "tst_myorder.moc"
