#include "mobile/popup/MainPopup.h"

#include <QtTest>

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
            stateInCallback = popup.state();
        });
        auto* dialog = popup.confirmationDialog();
        dialog->tap(QStringLiteral("textMessage")); // elsewhere: nothing
        QCOMPARE(calls, 0);
        dialog->tap(QStringLiteral("okBtn"));
        dialog->tap(QStringLiteral("okBtn")); // a second tap before it is gone
        QCOMPARE(calls, 1);
        QCOMPARE(stateInCallback, QStringLiteral("blank"));
    }

    void alertAnswersWithTheChosenLabel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::newRow("left") << "leftBtn" << "YES";
        QTest::newRow("right") << "rightBtn" << "NO";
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
        popup.messageAlert()->tap(QStringLiteral("bgMc"));
        popup.messageAlert()->tap(button);
        QCOMPARE(answers, QStringList{label});
        QCOMPARE(popup.state(), QStringLiteral("blank"));
    }

    void showingAnotherPopupDropsTheFirstWithoutItsCallback()
    {
        MainPopup popup;
        int calls = 0;
        popup.showConfirmationDialog("A", "first", [&] { ++calls; });
        QPointer<QObject> first = popup.confirmationDialog();
        popup.showConfirmationDialog("B", "second");
        QCOMPARE(popup.confirmationDialog()->message(), QStringLiteral("second"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        popup.confirmationDialog()->tap(QStringLiteral("okBtn"));
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(TestPopup)
#include "tst_popup.moc"
