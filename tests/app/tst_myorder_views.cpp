/*
 * Loads the QML shell on top of the bookings fixture and sends presses, drags and keys to its
 * window, so that layout, covering items and scrolling are tested together with the controllers.
 * Helpers look an item up by name among the visible ones, press at its centre and let pending
 * events run before the next check. Replies are still fed in by hand, and flings end because the
 * test moves the clock forward. The tag of the data row sets the window size before fixture and
 * view are built, and both take their size from it.
 */
#include "BookingLists.h"
#include "MyOrderFixture.h"
#include "ViewTest.h"
#include "movieclips/application/Reschedule.h"
#include "movieclips/application/refund/RefundBank.h"
#include "platform/TextFieldPart.h"
#include "utils/ScrollContent.h"
#include "utils/ScrollList.h"

#include <QQuickItem>
#include <QtTest>

using testing::BANKS;
using testing::BOOKINGS;
using testing::REASONS;
using testing::REFUND_METHODS;
using testing::ViewTest;

// My bookings and its refund flow in the real views, driven with real taps
// and typing through the shell, with pictures of every screen.
class TestMyOrderViews : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::MyOrderFixture> f;
    // The view is handed the fixture's main object, so it has to go first. cleanup() resets it
    // first, and declaring it after the fixture gives the same order when the members are
    // destroyed.
    std::unique_ptr<ViewTest> view;
    QSize size;

    bool showShell()
    {
        f = std::make_unique<testing::MyOrderFixture>(size.width(), size.height());
        view = std::make_unique<ViewTest>(size);
        // Has to come before the file is loaded, so that bindings find main when they are first
        // evaluated.
        view->setInitialProperties({{QStringLiteral("main"), QVariant::fromValue(f->main.get())}});
        return view->loadModuleFile(QStringLiteral("src/Shell.qml"));
    }
    // The visible items of that name below `scope` in the item tree (rows
    // made by a Repeater are not QObject children of the view).
    static QList<QQuickItem*> visibleItems(QQuickItem* scope, const QString& name)
    {
        // Searches depth first, so an item comes before the matches nested in it. A hidden child
        // ends its branch, and nothing below it is found.
        QList<QQuickItem*> found;
        for (QQuickItem* child : scope->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                found << child;
            found << visibleItems(child, name);
        }
        return found;
    }
    // The visible item of that name inside the visible item `within`:
    // screens stacked in the refund flow share their control names.
    QQuickItem* shown(const QString& name, const QString& within = {}) const
    {
        // A null result means that nothing visible has the name, be it the scope or the item. The
        // tests rely on this when they check with !shown(...) that something is hidden.
        QQuickItem* scope = view->root();
        if (!within.isEmpty()) {
            const QList<QQuickItem*> scopes = visibleItems(scope, within);
            if (scopes.isEmpty())
                return nullptr;
            // Of several visible scopes the last is taken, since later siblings are drawn over
            // earlier ones. Among the items inside the scope the first one wins.
            scope = scopes.last();
        }
        const QList<QQuickItem*> items = visibleItems(scope, name);
        return items.isEmpty() ? nullptr : items.first();
    }
    void settle()
    {
        // processEvents() does not by itself carry out deleteLater() here, hence the separate call
        // between the two rounds. The second round handles what the deletions set off.
        QCoreApplication::processEvents();
        f->dropDeleted();
        QCoreApplication::processEvents();
        f->settle();
    }
    void tap(const QString& name, const QString& within = {})
    {
        // Positioners place their rows when the frame is drawn.
        view->grab();
        QQuickItem* item = shown(name, within);
        // By default a failed check marks the test as failed but returns from this helper only, so
        // the calling test runs on and may report follow-up failures. The first one is the one to
        // read.
        QVERIFY2(item, qPrintable("no visible " + name));
        // The press goes to a point of the window and not to the item, so whatever lies on top
        // there receives it. An item scrolled out of the window still counts as visible and would
        // be missed.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        view->press(centre);
        view->release(centre);
        settle();
    }
    // Drags the page up until the item is above the bottom bar.
    void bringIntoView(const QString& name, const QString& within)
    {
        const QSizeF window = view->window().size();
        // Turns layout units into pixels: 1 at 480 wide, 2.25 at 1080. The 80 units kept free for
        // the bar mean that the item's bottom must lie above 720 in a window 800 high, and above
        // 1740 in one 1920 high.
        const double scale = window.width() / 480;
        // Each drag covers 0.3 of the window height, 240 pixels of 800. The limit of ten ends the
        // loop for an item that can never be reached. The item is looked up anew in each round, as
        // settle() may have deleted the old one.
        for (int drag = 0; drag < 10; ++drag) {
            view->grab();
            QQuickItem* item = shown(name, within);
            QVERIFY2(item, qPrintable("no visible " + name));
            const double bottom = item->mapToScene(QPointF(0, item->height())).y();
            if (bottom < window.height() - 80 * scale)
                return;
            view->drag(QPointF(window.width() / 2, window.height() * 0.6),
                       QPointF(window.width() / 2, window.height() * 0.3));
            // Moves past the longest fling, so the page is at rest when the next round measures
            // it.
            f->t.clock.advance(utils::ScrollList::MAX_FLING_MS);
            settle();
        }
        QFAIL(qPrintable(name + " stays out of view"));
    }
    void type(const QString& field, const QString& within, const QString& text)
    {
        tap(field, within);
        // Keys go to the window, which passes them to the item with the focus; the tap above is
        // what gives it to the field. toLatin1() yields 0 for a character outside Latin-1, so the
        // text must stay within that set.
        for (const QChar c : text)
            QTest::keyClick(&view->window(), c.toLatin1());
        settle();
    }
    void shoot(const QString& name)
    {
        // The width is part of the name, so the two runs keep separate pictures, for example
        // myorder-paid-480 and myorder-paid-1080.
        const QString file =
            view->saveScreenshot(QStringLiteral("myorder-%1-%2").arg(name).arg(size.width()));
        QVERIFY(!file.isEmpty());
    }
    void openMyBookings()
    {
        QVERIFY(showShell());
        // The qualified call is needed because MyOrderFixture has an open() of its own, which
        // hides the one that takes a section name. Starting in another section makes the bar tap
        // below the one that loads the bookings.
        f->FrameFixture::open(QStringLiteral("myProfile"));
        settle();
        tap(QStringLiteral("myOrderBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        f->answer(BOOKINGS);
        settle();
    }
    // The refund flow of paid booking 102, its terms ticked.
    void openRefundTerms()
    {
        openMyBookings();
        chooseStatus(QStringLiteral("paidBtn"));
        tap(QStringLiteral("bookingRow0"));
        tap(QStringLiteral("refundBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/terms"));
        // The flow covers the page whole, so the page below is not drawn.
        QVERIFY(!shown(QStringLiteral("detailBookingMc")));
        QVERIFY(!shown(QStringLiteral("statusBtn")));
        shoot(QStringLiteral("refund-terms"));
        // The callers make this same tap again after the box is ticked, and then it requests the
        // refund methods.
        tap(QStringLiteral("nextBtn"), QStringLiteral("termsAndConditionsMc"));
        QCOMPARE(f->t.http.count(), 1); // not without the tick
        // tap() presses at the item's centre wherever that lies, so the box must first be scrolled
        // clear of the bottom bar.
        bringIntoView(QStringLiteral("checkBoxBtn"), QStringLiteral("termsAndConditionsMc"));
        tap(QStringLiteral("checkBoxBtn"));
    }
    // The booking rows the view has made, in sight or not.
    static QList<QQuickItem*> bookingRows(QQuickItem* scope)
    {
        // Matches by the start of the name, whatever the index. The result is the number of row
        // items, which may be far below the number of bookings in the model.
        QList<QQuickItem*> rows;
        for (QQuickItem* child : scope->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName().startsWith(QLatin1String("bookingRow")))
                rows << child;
            rows << bookingRows(child);
        }
        return rows;
    }
    QList<QQuickItem*> bookingRows() const { return bookingRows(view->root()); }
    // The item shows inside the list's viewport.
    bool inSight(const QString& name) const
    {
        // A row cut by the edge of the viewport counts as in sight. The viewport is that of the
        // pending list, so the answer is false whenever that list itself is not visible.
        QQuickItem* item = shown(name);
        QQuickItem* list = shown(QStringLiteral("containerPendingMc"));
        if (!item || !list)
            return false;
        const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF viewport = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        return viewport.intersects(rect);
    }
    // The description that the card of refund method `index` shows.
    QString methodDescription(int index) const
    {
        // The description belongs to the card and not to the button, so the search starts at the
        // button's parent. A hidden text gives an empty string even if it still holds words, just
        // as a missing one does.
        const QQuickItem* button = shown(QStringLiteral("refundMethodBtn%1").arg(index));
        const auto* text =
            button ? button->parentItem()->findChild<QQuickItem*>(QStringLiteral("descriptionTxt"))
                   : nullptr;
        return text && text->isVisible() ? text->property("text").toString() : QString();
    }
    void chooseStatus(const QString& button)
    {
        // Works from the list page only, since the section ignores statusBtn while a detail is
        // open. Unlike the fixture's function of the same name, it goes through presses in the
        // window.
        tap(QStringLiteral("statusBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("bookingStatus"));
        tap(button);
    }

private slots:
    void init()
    {
        // Comparing with a QByteArray compares the characters; two plain pointers would compare
        // addresses. Tags other than "1080 wide" give the small window, so the data functions must
        // spell that one exactly so.
        size = QTest::currentDataTag() == QByteArray("1080 wide") ? QSize(1080, 1920)
                                                                  : QSize(480, 800);
    }
    void cleanup()
    {
        view.reset();
        f.reset();
    }

    // A list longer than the limit: the view makes only the rows in sight,
    // wherever the list is scrolled, and ends with the line that it was cut.
    void aLongListMakesOnlyTheRowsInSight_data()
    {
        // Qt Test wants a column before rows can be added. The value is not read; the tag is what
        // counts, as init() picks the window size by it.
        QTest::addColumn<int>("unused");
        QTest::newRow("480 wide") << 0;
        QTest::newRow("1080 wide") << 0;
    }

    void aLongListMakesOnlyTheRowsInSight()
    {
        QVERIFY(showShell());
        f->FrameFixture::open(QStringLiteral("myProfile"));
        settle();
        tap(QStringLiteral("myOrderBtn"));
        f->answer(testing::bookingList(600));
        settle();
        view->grab();
        // 600 bookings were sent and 500 kept, so the cut is made in the model and not merely in
        // what is drawn.
        QCOMPARE(f->myOrder().containerPendingMc()->count(), 500);
        // The page shows about six rows of 112 units.
        const int made = int(bookingRows().size());
        // The margin around six allows for rows cut at the edges and for the two page heights: 800
        // units in the small window, about 853 in the large one (1920 / 2.25).
        QVERIFY2(made >= 4 && made <= 8, qPrintable(QString::number(made)));
        QVERIFY(inSight(QStringLiteral("bookingRow0")));
        QVERIFY(!shown(QStringLiteral("bookingRow100")));

        // Dragged past the end, the list comes to rest at its end stop with
        // the last row and the line in sight.
        utils::ScrollContent& list = *f->myOrder().listMc();
        // Jumping close to the end spares dragging through 500 rows. The drag that follows covers
        // 0.3 of the window height, 240 pixels of 800, which is more than the 200 left, so it runs
        // past the end.
        list.setY(list.fullyDown() + 200);
        settle();
        const QSizeF window = view->window().size();
        view->drag(QPointF(window.width() / 2, window.height() * 0.7),
                   QPointF(window.width() / 2, window.height() * 0.4));
        f->t.clock.advance(utils::ScrollList::MAX_FLING_MS);
        settle();
        view->grab();
        QCOMPARE(list.y(), list.fullyDown());
        // Rows count from 0, so 499 is the last of the 500 kept.
        QVERIFY(inSight(QStringLiteral("bookingRow499")));
        QVERIFY(!shown(QStringLiteral("bookingRow0")));
        QCOMPARE(shown(QStringLiteral("textListCut"))->property("text").toString(),
                 QStringLiteral("Showing the first 500 bookings"));
        QVERIFY(inSight(QStringLiteral("textListCut")));
        // One row more than at the top is allowed, because a list that does not begin on a row
        // boundary can show a cut row at both edges.
        QVERIFY(bookingRows().size() <= made + 1);
        shoot(QStringLiteral("long-list-end"));
    }

    void theListsAndTheDetails_data()
    {
        QTest::addColumn<int>("unused");
        QTest::newRow("480 wide") << 0;
        QTest::newRow("1080 wide") << 0;
    }

    void theListsAndTheDetails()
    {
        openMyBookings();
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
        QVERIFY(shown(QStringLiteral("bookingRow0")));
        QVERIFY(!shown(QStringLiteral("bookingRow1")));
        shoot(QStringLiteral("pending"));

        tap(QStringLiteral("statusBtn"));
        shoot(QStringLiteral("statusPicker"));
        tap(QStringLiteral("paidBtn"));
        QCOMPARE(f->myOrder().statusMc(), QStringLiteral("paid"));
        QVERIFY(shown(QStringLiteral("bookingRow1")));
        shoot(QStringLiteral("paid"));
        chooseStatus(QStringLiteral("cancelBtn"));
        shoot(QStringLiteral("cancel"));

        // A paid booking that may only be refunded: the other action is
        // dimmed, says so, and a real tap on it does nothing.
        chooseStatus(QStringLiteral("paidBtn"));
        tap(QStringLiteral("bookingRow0"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        QVERIFY(!shown(QStringLiteral("paymentDetailsMc")));
        QCOMPARE(shown(QStringLiteral("rescheduleBtnNote"))->property("text").toString(),
                 QStringLiteral("Not available for this booking"));
        // The dimming is read from the button's parent, so the opacity has to be changed there for
        // this check to follow it.
        QCOMPARE(shown(QStringLiteral("rescheduleBtn"))->parentItem()->opacity(), 0.4);
        tap(QStringLiteral("rescheduleBtn"));
        QVERIFY(!f->myOrder().rescheduleMc()->isVisible());
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        shoot(QStringLiteral("detail-paid"));
        tap(QStringLiteral("backBtn"));

        chooseStatus(QStringLiteral("paidBtn"));
        tap(QStringLiteral("bookingRow1"));
        // Read out in fours; the controller keeps the digits.
        QCOMPARE(shown(QStringLiteral("textNoVa"))->property("text").toString(),
                 QStringLiteral("1008 1303 0303 0303 0"));
        QCOMPARE(shown(QStringLiteral("textVaNote"))->property("text").toString(),
                 QStringLiteral("Paid by bank transfer to this number."));
        shoot(QStringLiteral("detail-paid-va"));
        tap(QStringLiteral("backBtn"));

        chooseStatus(QStringLiteral("pendingBtn"));
        tap(QStringLiteral("bookingRow0"));
        QCOMPARE(shown(QStringLiteral("textNoVa"))->property("text").toString(),
                 QStringLiteral("1008 1555 0001 1122 2"));
        // The wording follows the status: a pending booking still asks for the payment, a paid one
        // reports it.
        QCOMPARE(shown(QStringLiteral("textVaNote"))->property("text").toString(),
                 QStringLiteral("Pay by bank transfer to this number."));
        QVERIFY(!shown(QStringLiteral("reButtonMenuMc")));
        shoot(QStringLiteral("detail-pending"));
        tap(QStringLiteral("cancelBtn"));
        QCOMPARE(f->popup().state(), QStringLiteral("messageAlert"));
        shoot(QStringLiteral("cancelAlert"));
        tap(QStringLiteral("rightBtn"));
        // The one request is the first load: no list, detail or alert on the way has sent another,
        // and neither has the NO just tapped.
        QCOMPARE(f->t.http.count(), 1);
        // QML reports a broken binding or an unknown property as a warning and carries on, so the
        // test has to ask for warnings itself.
        QVERIFY(view->warnings().isEmpty());
    }

    // Borrows the two rows of the other test; init() reads their tags, so the window size follows
    // here as well.
    void aBankRefundThroughRealTaps_data() { theListsAndTheDetails_data(); }

    void aBankRefundThroughRealTaps()
    {
        openRefundTerms();
        shoot(QStringLiteral("refund-terms-ticked"));
        tap(QStringLiteral("nextBtn"), QStringLiteral("termsAndConditionsMc"));
        // The flow asks for one thing at a time, and the replies below keep its order: methods,
        // amounts, banks, reasons and at last the refund itself.
        f->answer(REFUND_METHODS);
        settle();
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/method"));
        // A method without a description of its own shows none.
        QCOMPARE(methodDescription(0), QStringLiteral("To an account in your name"));
        QCOMPARE(methodDescription(1), QString());
        tap(QStringLiteral("refundMethodBtn0"));
        shoot(QStringLiteral("refund-method"));
        tap(QStringLiteral("nextBtn"), QStringLiteral("refundMethodMc"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/bank"));
        f->answer(R"({"errorCode":"0","errorMessage":"Success","amountPaid":165000,)"
                  R"("refundFee":16500,"refundAmount":148500,"refundWorkingDays":14})");
        settle();
        // Shows refundAmount from the reply, which is the 165000 paid less the fee of 16500, with
        // the currency in front and a comma between the thousands.
        QCOMPARE(f->refund().refundBankMc()->textRefundAmount(), QStringLiteral("IDR 148,500"));

        // Nothing filled: every marker says what is missing.
        tap(QStringLiteral("nextBtn"), QStringLiteral("refundBankMc"));
        QVERIFY(shown(QStringLiteral("alertBank")));
        shoot(QStringLiteral("refund-bank-markers"));

        tap(QStringLiteral("selectBankBtn"));
        f->answer(BANKS);
        settle();
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/selectBank"));
        tap(QStringLiteral("bankBtn1"));
        shoot(QStringLiteral("refund-selectBank"));
        tap(QStringLiteral("nextBtn"), QStringLiteral("selectBankMc"));
        type(QStringLiteral("textName"), QStringLiteral("refundBankMc"),
             QStringLiteral("Dewi & Co"));
        type(QStringLiteral("textPhone"), QStringLiteral("refundBankMc"),
             QStringLiteral("1234567890"));
        QCOMPARE(f->refund().refundBankMc()->textName()->text(), QStringLiteral("Dewi & Co"));
        tap(QStringLiteral("selectReasonBtn"), QStringLiteral("refundBankMc"));
        f->answer(REASONS);
        settle();
        shoot(QStringLiteral("refund-selectReason"));
        // A reason is taken by the tap itself, which leads straight back to the form. The bank
        // list needed its nextBtn as well.
        tap(QStringLiteral("refundReasonBtn1"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/bank"));
        shoot(QStringLiteral("refund-bank"));

        // The loader lies over the form: a second real tap sends nothing.
        tap(QStringLiteral("nextBtn"), QStringLiteral("refundBankMc"));
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        const QPointF next = view->centreOf(QStringLiteral("nextBtn"));
        view->press(next);
        view->release(next);
        settle();
        // The press landed on the button's place but the loader lay above it. Had it reached the
        // button, a second refund would be waiting and the count would be 2.
        QCOMPARE(f->t.http.pendingCount(), 1);
        // An ampersand separates the parameters of a query, so a name containing one arrives whole
        // only if it was escaped. FullyDecoded undoes the escapes, which allows a comparison with
        // the text as typed.
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("accountName"), QUrl::FullyDecoded),
                 QStringLiteral("Dewi & Co"));
        // Code 0 means success even with a text in errorMessage, whereas in the bookings reply
        // such a text alone is a refusal. The code comes as a number here and as the string "0" in
        // the amounts reply, and both have to be accepted.
        f->answer(R"({"errorCode": 0,
                      "errorMessage": "IDR 162,000 will be sent to Mandiri 1234567890."})");
        settle();
        shoot(QStringLiteral("refund-done"));
        tap(QStringLiteral("okBtn"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder"));
        // Confirming the result closes flow and detail and loads the bookings again, so the list
        // does not keep showing the state from before the refund.
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
        QVERIFY(shown(QStringLiteral("statusBtn"))); // uncovered again
        QVERIFY(view->warnings().isEmpty());
    }

    void aGoPayRefundForm_data() { theListsAndTheDetails_data(); }

    void aGoPayRefundForm()
    {
        openRefundTerms();
        tap(QStringLiteral("nextBtn"), QStringLiteral("termsAndConditionsMc"));
        f->answer(REFUND_METHODS);
        settle();
        // The second method leads to a form of its own instead of the bank form.
        tap(QStringLiteral("refundMethodBtn1"));
        tap(QStringLiteral("nextBtn"), QStringLiteral("refundMethodMc"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/goPay"));
        type(QStringLiteral("textName"), QStringLiteral("refundGoPayMc"),
             QStringLiteral("Dewi Lestari"));
        tap(QStringLiteral("nextBtn"), QStringLiteral("refundGoPayMc"));
        // The name is filled in and the reason is not, so the marker for the reason must appear
        // although part of the form is done.
        QVERIFY(shown(QStringLiteral("alertReason"), QStringLiteral("refundGoPayMc")));
        shoot(QStringLiteral("refund-goPay"));
        // Back goes one screen at a time: form, methods, terms, detail. The stacked screens share
        // the name backBtn, so each tap has to say which screen it means.
        tap(QStringLiteral("backBtn"), QStringLiteral("refundGoPayMc"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/refund/method"));
        tap(QStringLiteral("backBtn"), QStringLiteral("refundMethodMc"));
        tap(QStringLiteral("backBtn"), QStringLiteral("termsAndConditionsMc"));
        QCOMPARE(f->main->screenPath(), QStringLiteral("main/myOrder/detail"));
        QVERIFY(view->warnings().isEmpty());
    }
};

QTEST_MAIN(TestMyOrderViews)
#include "tst_myorder_views.moc"
