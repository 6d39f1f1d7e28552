/*
 * Runs MainPopup and its dialogs without a view, calling tap() with control names where a user
 * would touch the screen. The host shows one popup at a time and names it in state(), which is
 * "blank" when there is none. A popup ends through one of its controls, cancel() or back(), and
 * then reports to the callback it was shown with; one that is replaced by another goes without
 * reporting. Pickers leave with an animation, so their test passes in a ManualClock and moves it
 * on.
 */
#include "mobile/popup/ConfirmationDialog.h"
#include "mobile/popup/MainPopup.h"
#include "platform/Clock.h"

#include <QtTest>

using mobile::popup::ConfirmationDialog;
using mobile::popup::MainPopup;

class TestPopup : public QObject
{
    Q_OBJECT
private slots:
    void dialogWithoutCallbackOnlyCloses()
    {
        MainPopup popup;
        popup.showConfirmationDialog(QString(), QStringLiteral("Saved"));
        QVERIFY(popup.isVisible());
        // An empty title hides the header instead of leaving a blank one.
        QVERIFY(!popup.confirmationDialog()->headerVisible());
        popup.confirmationDialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(popup.state(), QStringLiteral("blank"));
        QVERIFY(!popup.isVisible());
    }

    void okRunsItsCallbackOnceAfterClosing()
    {
        MainPopup popup;
        int calls = 0;
        QString stateInCallback;
        popup.showConfirmationDialog(QStringLiteral("Title"), QStringLiteral("Text"), [&] {
            ++calls;
            // Read inside the callback to prove the order: the popup is closed first, so a
            // callback that shows a new popup does not have it closed again on return.
            stateInCallback = popup.state();
        });
        auto* dialog = popup.confirmationDialog();
        dialog->tap(QStringLiteral("textMessage")); // elsewhere: nothing
        QCOMPARE(calls, 0);
        dialog->tap(QStringLiteral("okBtn"));
        // The dialog object outlives its closing until the event loop deletes it, so the pointer
        // is still good here, and the late tap must not answer twice.
        dialog->tap(QStringLiteral("okBtn")); // a second tap before it is gone
        QCOMPARE(calls, 1);
        QCOMPARE(stateInCallback, QStringLiteral("blank"));
    }

    void alertAnswersWithTheChosenLabel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("left") << "leftBtn"
                              << "YES";
        QTest::newRow("right") << "rightBtn"
                               << "NO";
    }

    void alertAnswersWithTheChosenLabel()
    {
        QFETCH(QString, button);
        QFETCH(QString, label);
        MainPopup popup;
        QStringList answers;
        popup.showMessageAlert(QStringLiteral("Cancel"), QStringLiteral("Sure?"), "YES", "NO",
                               [&](const QString& chosen) { answers << chosen; });
        QCOMPARE(popup.messageAlert()->leftLabelButton(), QStringLiteral("YES"));
        // Not one of the two buttons, so the alert has to stay open and unanswered; otherwise the
        // next tap would find nothing to answer.
        popup.messageAlert()->tap(QStringLiteral("bgMc"));
        popup.messageAlert()->tap(button);
        // The callback gets the label given by the caller and not the control's name: leftBtn
        // answers "YES".
        QCOMPARE(answers, QStringList{label});
        QCOMPARE(popup.state(), QStringLiteral("blank"));
    }

    void cancelTakesThePopupsOwnWayOut_data()
    {
        // The name in this column picks the popup to show and is also the state expected while it
        // is open. An empty answer means that the callback must not run.
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("stateAfter");
        QTest::addColumn<QString>("answer");
        QTest::newRow("dialog: its OK") << "confirmationDialog"
                                        << "blank"
                                        << "ok";
        QTest::newRow("alert: its right button") << "messageAlert"
                                                 << "blank"
                                                 << "NO";
        QTest::newRow("item list: closed, nothing picked") << "itemList"
                                                           << "blank"
                                                           << "";
        QTest::newRow("calendar: closed, no day") << "calender"
                                                  << "blank"
                                                  << "";
        QTest::newRow("loader: stays") << "loader"
                                       << "loader"
                                       << "";
        QTest::newRow("status picker: stays") << "bookingStatus"
                                              << "bookingStatus"
                                              << "";
    }

    void cancelTakesThePopupsOwnWayOut()
    {
        QFETCH(QString, popup);
        QFETCH(QString, stateAfter);
        QFETCH(QString, answer);
        // Declared before the host, which keeps using it for its animations, so that it is
        // destroyed after it.
        platform::ManualClock clock;
        MainPopup host(clock);
        QStringList answers;
        if (popup == "confirmationDialog")
            host.showConfirmationDialog("Title", "Text", [&] { answers << "ok"; });
        else if (popup == "messageAlert")
            host.showMessageAlert("Cancel", "Sure?", "YES", "NO",
                                  [&](const QString& chosen) { answers << chosen; });
        else if (popup == "itemList")
            host.showItemList(
                "City", QString(), {{"Bandung", 1}, {"Jakarta", 2}},
                [&](int, const QString& label, const QVariant&) { answers << label; });
        else if (popup == "calender")
            host.showCalender("Date", QString(),
                              [&](const QString& label, const QString&) { answers << label; });
        else if (popup == "loader")
            host.showLoader();
        else
            host.showBookingStatus(1, 0, 2, 3, [&](const QString& label) { answers << label; });
        // Guards the chain above: its last branch takes any name not listed, and a mistyped one
        // would show the booking status and be caught here.
        QCOMPARE(host.state(), popup);
        host.cancel();
        clock.advance(2000); // a picker slides out before it is gone
        QCOMPARE(host.state(), stateAfter);
        // An empty answer becomes an empty list, not a list of one empty string, so a callback
        // that ran with an empty label would still fail.
        QCOMPARE(answers, answer.isEmpty() ? QStringList() : QStringList{answer});
    }

    void aDialogsSecondControlLeadsItsOwnWay_data()
    {
        QTest::addColumn<QString>("tapped");
        QTest::addColumn<QStringList>("answers");
        // The dialog is shown with an action but no callback for OK, so OK leaves the list empty
        // while both ways close it.
        QTest::newRow("the second control") << "myTicketsBtn" << QStringList{"tickets"};
        QTest::newRow("OK only closes") << "okBtn" << QStringList();
    }
    void aDialogsSecondControlLeadsItsOwnWay()
    {
        QFETCH(QString, tapped);
        QFETCH(QStringList, answers);
        MainPopup popup;
        QStringList heard;
        // The action brings its own control name, label and callback, so the dialog has to match
        // taps against a name chosen by the caller.
        popup.showConfirmationDialog(
            "Connetion lost", "Text",
            ConfirmationDialog::Action{"myTicketsBtn", "My tickets", [&] { heard << "tickets"; }});
        auto* dialog = popup.confirmationDialog();
        QVERIFY(dialog->isActionShown());
        QCOMPARE(dialog->actionLabel(), QStringLiteral("My tickets"));
        // Neither OK nor the action's control, so the dialog must still be open for the tap that
        // follows.
        dialog->tap(QStringLiteral("otherBtn"));
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
        dialog->tap(tapped);
        QCOMPARE(heard, answers);
        QCOMPARE(popup.state(), QStringLiteral("blank"));
    }

    void aPlainDialogHasNoSecondControl()
    {
        MainPopup popup;
        popup.showConfirmationDialog("Title", "Text");
        QVERIFY(!popup.confirmationDialog()->isActionShown());
        popup.confirmationDialog()->tap(QString()); // an empty name is no control
        QCOMPARE(popup.state(), QStringLiteral("confirmationDialog"));
    }

    void showingAnotherPopupDropsTheFirstWithoutItsCallback()
    {
        MainPopup popup;
        int calls = 0;
        popup.showConfirmationDialog("A", "first", [&] { ++calls; });
        // A QPointer turns null when its object is destroyed, which shows that the replaced dialog
        // is freed and not just hidden.
        QPointer<QObject> first = popup.confirmationDialog();
        popup.showConfirmationDialog("B", "second");
        QCOMPARE(popup.confirmationDialog()->message(), QStringLiteral("second"));
        // No event loop runs inside this test, so the deletion posted for the first dialog has to
        // be carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        // The second dialog has no callback. A count above 0 would mean that the first one's was
        // kept and run by this OK.
        popup.confirmationDialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(calls, 0);
    }

    // A message past the limit is cut before any view lays it out.
    void longMessagesAreCut_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // The limit counts UTF-16 units, as QString does. A message of exactly this length is
        // shown whole.
        const QString limit(MainPopup::MESSAGE_LIMIT, QLatin1Char('a'));
        // The ellipsis comes on top of the limit, so a cut message is one unit longer than the
        // longest uncut one.
        const QString ellipsis(QChar(0x2026));
        QTest::newRow("short") << "Seat taken"
                               << "Seat taken";
        QTest::newRow("at the limit") << limit << limit;
        QTest::newRow("one past") << limit + "b" << limit + ellipsis;
        QTest::newRow("18 KB") << QString(18 * 1024, QLatin1Char('a')) << limit + ellipsis;
        QTest::newRow("1 MB") << QString(1 << 20, QLatin1Char('a')) << limit + ellipsis;
        // An emoji across the limit goes whole or not at all.
        const QString pair = QString::fromUtf8("\xF0\x9F\x9A\x8C");
        // The emoji takes two units, and the limit falls between them. Cutting there would leave
        // half a pair, so the cut moves back by one: MESSAGE_LIMIT - 1 letters and the ellipsis.
        const QString upToPair = QString(MainPopup::MESSAGE_LIMIT - 1, QLatin1Char('a'));
        QTest::newRow("surrogate pair at the cut")
            << upToPair + pair + "tail" << upToPair + ellipsis;
    }
    void longMessagesAreCut()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        MainPopup popup;
        popup.showConfirmationDialog(QString(), message);
        QCOMPARE(popup.confirmationDialog()->message(), shown);
        // The alert replaces the dialog in the same host; both have to apply the same cut.
        popup.showMessageAlert(QString(), message, "YES", "NO", [](const QString&) {});
        QCOMPARE(popup.messageAlert()->message(), shown);
    }

    // The back key closes a dialog as OK does and an alert as its declining
    // button; a loader stays; with nothing shown the key is not taken.
    void theBackKeyClosesAsCancelOrOk()
    {
        MainPopup popup;
        // False tells the caller that the key is still free for its own use, such as leaving the
        // screen.
        QVERIFY(!popup.back());

        int oks = 0;
        popup.showConfirmationDialog(QString(), QStringLiteral("Refused"), [&] { ++oks; });
        QVERIFY(popup.back());
        QCOMPARE(oks, 1);
        QCOMPARE(popup.state(), QStringLiteral("blank"));

        QStringList answers;
        popup.showMessageAlert(QStringLiteral("Cancel"), QStringLiteral("Sure?"), "YES", "NO",
                               [&](const QString& chosen) { answers << chosen; });
        QVERIFY(popup.back());
        // Going back never counts as consent: the answer is the right button's label, the same as
        // cancel() gives.
        QCOMPARE(answers, QStringList{QStringLiteral("NO")});
        QCOMPARE(popup.state(), QStringLiteral("blank"));

        popup.showLoader();
        // True although nothing closes: the key is taken, so that it does not act on what lies
        // behind the loader.
        QVERIFY(popup.back());
        QCOMPARE(popup.state(), QStringLiteral("loader"));
    }
};

QTEST_GUILESS_MAIN(TestPopup)
#include "tst_popup.moc"
