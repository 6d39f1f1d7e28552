/*
 * Drives the refund flow through its user interface: each test taps named buttons, answers the
 * HTTP requests those taps cause, and checks what is then shown, stored or sent. The fixture f
 * holds the fake server, the popup and the order screen, and is rebuilt for every test and every
 * data row. The helpers stack up: toMethods leads from the terms to the method list, toForm goes
 * on to a form, and chooseBank, chooseReason and fill complete that form. Replies have to be given
 * in the order the flow asks, since a screen that waits for a list opens only once its answer is
 * in.
 */
#include "MyOrderFixture.h"
#include "movieclips/InputFieldAlert.h"
#include "movieclips/application/order/paynow/Refund.h"
#include "movieclips/application/refund/ReTermsAndConditions.h"
#include "movieclips/application/refund/RefundBank.h"
#include "movieclips/application/refund/RefundGoPay.h"
#include "movieclips/application/refund/RefundMethod.h"
#include "movieclips/application/refund/SelectBank.h"
#include "movieclips/application/refund/SelectReason.h"
#include "platform/RowModel.h"
#include "platform/TextFieldPart.h"
#include "platform/TwoState.h"

#include "platform/Language.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <QSignalSpy>
#include <QtTest>

using namespace movieclips::application::refund;
using movieclips::InputFieldAlert;
using testing::BANKS;
using testing::REASONS;
using testing::REFUND_METHODS;

namespace {

// Gives one mark per row in row order, so a test can compare the whole list at once. A row reads
// "1" when it is not chosen and "2" when it is: a list of three with the middle row chosen gives
// 1, 2, 1.
QStringList radios(const platform::RowModel& rows)
{
    QStringList marks;
    for (int row = 0; row < rows.count(); ++row)
        marks << rows.value(row, QStringLiteral("radio")).toString();
    return marks;
}

// Folds visibility and state into one word. The state counts only while the marker is on show, so
// a hidden marker reads "hidden" whatever state it holds.
QString marker(const InputFieldAlert& alert)
{
    return alert.isVisible() ? alert.state() : QStringLiteral("hidden");
}

} // namespace

// The refund flow: terms, method, the bank and GoPay forms, the bank and
// reason lists, and the refund request.
class TestRefund : public QObject
{
    Q_OBJECT
    std::unique_ptr<testing::MyOrderFixture> f;

    // These accessors look the object up on every call instead of keeping it. The screens belong
    // to one run of the flow and their pointers are null after it closes, so the accessors below
    // may be used only while the flow is open.
    movieclips::application::Refund& refund() const { return f->refund(); }
    ReTermsAndConditions& terms() const { return *refund().termsAndConditionsMc(); }
    RefundMethod& method() const { return *refund().refundMethodMc(); }
    RefundBank& bank() const { return *refund().refundBankMc(); }
    RefundGoPay& goPay() const { return *refund().refundGoPayMc(); }
    SelectBank& banks() const { return *refund().selectBankMc(); }
    SelectReason& reasons() const { return *refund().selectReasonMc(); }
    QString path() const { return f->main->screenPath(); }

    // Terms ticked and the methods fetched.
    void toMethods()
    {
        // The box is a toggle, so this helper works from unticked terms only. A test that returns
        // to terms already ticked has to tap nextBtn by itself, or the tick would be taken away.
        terms().tap(QStringLiteral("checkBoxBtn"));
        terms().tap(QStringLiteral("nextBtn"));
        f->answer(REFUND_METHODS);
    }
    // Entry 0 opens the bank form and entry 1 the goPay form. The quote is answered with a 404,
    // which leaves the form usable without amounts and raises no dialog, so tests that don't care
    // about the quote can go straight on. A test of the quote has to take these steps itself.
    void toForm(int entry)
    {
        toMethods();
        method().tap(QStringLiteral("refundMethodBtn%1").arg(entry));
        method().tap(QStringLiteral("nextBtn"));
        answerQuote(404, {});
    }
    // The quote the form asked for on opening.
    void answerQuote(int status, const QByteArray& body)
    {
        // A failed QCOMPARE returns from this helper alone. The reply is then not given, but the
        // calling test carries on, so the failures that follow may only be echoes of this one.
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/refund/quote"));
        f->answer(body, status);
    }
    // A tap on a reason both chooses it and closes the list, so no nextBtn follows as it does in
    // chooseBank. It is a template because either form can open the list.
    template <class Form> void chooseReason(Form& form, int row, bool fetch = true)
    {
        form.tap(QStringLiteral("selectReasonBtn"));
        if (fetch)
            f->answer(REASONS);
        f->tap(reasons(), QStringLiteral("refundReasonBtn%1").arg(row));
    }
    // The tap on a row only marks the bank. It is nextBtn that hands the choice to the form and
    // closes the list.
    void chooseBank(int row, bool fetch = true)
    {
        bank().tap(QStringLiteral("selectBankBtn"));
        if (fetch)
            f->answer(BANKS);
        f->tap(banks(), QStringLiteral("bankBtn%1").arg(row));
        banks().tap(QStringLiteral("nextBtn"));
    }
    // A bank and a reason chosen on the bank form, then on to GoPay.
    void bankFormThenGoPay(int bankRow, int reasonRow)
    {
        toForm(0);
        chooseBank(bankRow);
        chooseReason(bank(), reasonRow);
        // Going back keeps what the bank form holds, so the callers can check that none of it
        // leaks into the second form. Unlike toForm, nothing is answered after the last tap.
        bank().tap(QStringLiteral("backBtn"));
        method().tap(QStringLiteral("refundMethodBtn1"));
        method().tap(QStringLiteral("nextBtn"));
    }
    // Works on the base class, so it serves both forms. The second field is sent as accountNumber:
    // an account number on the bank form, a phone number on the other.
    void fill(RefundForm& form, const QString& name, const QString& number)
    {
        form.textName()->setText(name);
        form.textPhone()->setText(number);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no choice,
    // request count or screen carries over between them.
    void init()
    {
        f = std::make_unique<testing::MyOrderFixture>();
        // Leaves the flow open on its terms with one request already sent, which is why the
        // request counts in the tests start from 1.
        f->startRefund();
    }
    void cleanup() { f.reset(); }

    void theFlowStartsOnTheTermsUnticked()
    {
        QVERIFY(refund().isVisible());
        // State 2 is the open flow; the tests that leave it expect 1.
        QCOMPARE(refund().state(), 2);
        QVERIFY(terms().isVisible());
        QCOMPARE(terms().contentState(), 2);
        // 1 is unticked and 2 is ticked.
        QCOMPARE(terms().checkBoxState(), 1);
        // The later screens exist from the start of a run and are merely hidden, so they can be
        // dereferenced before the customer gets to them.
        for (RefundScreen* hidden :
             QList<RefundScreen*>{&method(), &bank(), &goPay(), &banks(), &reasons()})
            QVERIFY(!hidden->isVisible());
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/terms"));
    }

    void nextWaitsForTheTick()
    {
        terms().tap(QStringLiteral("nextBtn"));
        // Still only the request from before the flow opened: without the tick, nextBtn sends
        // nothing and shows no loader.
        QCOMPARE(f->t.http.count(), 1);
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        terms().tap(QStringLiteral("checkBoxBtn"));
        // The second tap takes the tick away again, so the nextBtn after it has to be as dead as
        // the first one.
        terms().tap(QStringLiteral("checkBoxBtn"));
        QCOMPARE(terms().checkBoxState(), 1);
        terms().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), 1);

        terms().tap(QStringLiteral("checkBoxBtn"));
        terms().tap(QStringLiteral("nextBtn"));
        // The terms stay up under the loader while the list is on its way. Only the reply swaps
        // them for the method screen.
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund/method"));
        f->answer(REFUND_METHODS);
        QCOMPARE(f->popup().state(), QStringLiteral("blank"));
        QVERIFY(!terms().isVisible());
        QVERIFY(method().isVisible());
        QCOMPARE(method().items().size(), 2);
        QCOMPARE(method().items().at(0)->name(), QStringLiteral("Bank transfer"));
        // An entry without a description gives an empty text. A null and an empty QString compare
        // equal here.
        QCOMPARE(method().items().at(1)->description(), QString());
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/method"));
    }

    // Qt Test pairs this function with the test by the _data ending of its name and runs the test
    // once per row. The rows cover three ways to fail: no HTTP status at all, a refusal inside a
    // 200 reply, and an HTTP error.
    void theMethodListFailsOnTheTerms_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("message");
        QTest::newRow("no connection")
            << 0 << QByteArray() << "Connection lost"
            << "Please make sure you have an internet connection and try again.";
        // A refusal shows the server's own errorMessage, under an empty header.
        QTest::newRow("refused") << 200
                                 << QByteArray(R"({"errorCode": 1, "errorMessage": "Not now"})")
                                 << ""
                                 << "Not now";
        // The body of an HTTP error is not shown. The header carries the status and the message is
        // a fixed text.
        QTest::newRow("server error")
            << 503 << QByteArray("<html>busy</html>") << "Vantora error(503)"
            << "Sorry our system has experienced an internal error, "
               "we will fix it as soon possible.";
    }

    void theMethodListFailsOnTheTerms()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, header);
        QFETCH(QString, message);
        terms().tap(QStringLiteral("checkBoxBtn"));
        terms().tap(QStringLiteral("nextBtn"));
        f->answer(body, status);
        QCOMPARE(f->dialogHeader(), header);
        QCOMPARE(f->dialogMessage(), message);
        QVERIFY(terms().isVisible());
        QVERIFY(!method().isVisible());
        // The tick survives the failure, so the customer can try again with nextBtn alone.
        QCOMPARE(terms().checkBoxState(), 2);
    }

    void theMethodChoiceLeadsOn_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("paymentMethod");
        QTest::addColumn<QString>("screen");
        QTest::newRow("bank") << QStringList{"refundMethodBtn0"} << "1"
                              << "bank";
        QTest::newRow("GoPay") << QStringList{"refundMethodBtn1"} << "2"
                               << "goPay";
        QTest::newRow("bank, then GoPay")
            << QStringList{"refundMethodBtn0", "refundMethodBtn1"} << "2"
            << "goPay";
        // With nothing chosen the payment method reads "0", and nextBtn stays on the method
        // screen.
        QTest::newRow("none") << QStringList{} << "0"
                              << "method";
        // There are two entries, numbered 0 and 1, so this name matches none of them and the tap
        // must choose nothing.
        QTest::newRow("past the list") << QStringList{"refundMethodBtn2"} << "0"
                                       << "method";
    }

    void theMethodChoiceLeadsOn()
    {
        QFETCH(QStringList, taps);
        QFETCH(QString, paymentMethod);
        QFETCH(QString, screen);
        refund().bankId = QStringLiteral("7"); // from an earlier visit of the bank form
        toMethods();
        for (const QString& tap : taps)
            method().tap(tap);
        // Only the entry tapped last is chosen.
        for (int entry = 0; entry < method().items().size(); ++entry) {
            // For the taps refundMethodBtn0 then refundMethodBtn1, entry 0 is expected back at
            // state 1 and entry 1 at state 2. For refundMethodBtn2 no entry matches, so both stay
            // at 1.
            const bool chosen =
                !taps.isEmpty() && taps.last() == QStringLiteral("refundMethodBtn%1").arg(entry);
            QCOMPARE(method().items().at(entry)->state(), chosen ? 2 : 1);
        }
        method().tap(QStringLiteral("nextBtn"));
        QCOMPARE(refund().paymentMethod, paymentMethod);
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/") + screen);
        QVERIFY(method().isVisible()); // beneath the form it opened
        // Only method "2" clears the bank, because that refund has none. The bank form and the
        // rows that stay on the method screen leave the earlier "7" alone.
        QCOMPARE(refund().bankId, paymentMethod == "2" ? QString() : QStringLiteral("7"));
        // The terms' methods, then the form's quote of what comes back.
        const bool formShown = screen != QLatin1String("method");
        // One request from before the flow opened and one for the methods make 2. An opened form
        // adds its quote, which makes 3.
        QCOMPARE(f->t.http.count(), formShown ? 3 : 2);
        if (formShown)
            QCOMPARE(f->t.http.last().url.path(), QStringLiteral("/mobile/refund/quote"));
    }

    void backToTheTermsAndOnFetchesTheMethodsAgain()
    {
        toMethods();
        method().tap(QStringLiteral("refundMethodBtn1"));
        method().tap(QStringLiteral("backBtn"));
        QVERIFY(!method().isVisible());
        QVERIFY(terms().isVisible());
        QCOMPARE(terms().checkBoxState(), 2); // as it was left
        // No tap on the box here: it is still ticked, and another tap would block nextBtn.
        terms().tap(QStringLiteral("nextBtn"));
        f->answer(R"({"errorCode": "0", "refund": [{"id": 1, "refundMethod": "Bank"}]})");
        // The new reply replaces the two earlier entries instead of adding to them, and the choice
        // made among those is dropped, so the chosen method is "0" again.
        QCOMPARE(method().items().size(), 1);
        QCOMPARE(method().chosenMethod(), QStringLiteral("0"));
    }

    // A refund method whose id does not read as a whole number from 1 is not
    // offered: chosen, it would go out as "0", no method.
    void aMethodWithoutAUsableIdIsNotOffered()
    {
        // The first fetch brings in two good methods, so the second one also shows that entries
        // from an earlier reply don't linger.
        toMethods();
        method().tap(QStringLiteral("backBtn"));
        terms().tap(QStringLiteral("nextBtn"));
        // The text "bank", the number 0 and the missing id are each left out. Only id 2 remains,
        // and it moves up to position 0.
        f->answer(R"({"errorCode": "0", "refund": [{"id": "bank", "refundMethod": "Bank"},)"
                  R"({"id": 0, "refundMethod": "None"}, {"refundMethod": "No id"},)"
                  R"({"id": 2, "refundMethod": "GoPay"}]})");
        QCOMPARE(method().items().size(), 1);
        QCOMPARE(method().items().at(0)->name(), QStringLiteral("GoPay"));
    }

    void aRunWithoutAMethodShowsTheOtherTermsNextTime()
    {
        toMethods();
        // Nothing is chosen, so this stays on the method screen and leaves the payment method at
        // "0" for the rest of the run.
        method().tap(QStringLiteral("nextBtn"));
        method().tap(QStringLiteral("backBtn"));
        terms().tap(QStringLiteral("backBtn"));
        QVERIFY(!refund().isVisible());
        QCOMPARE(refund().state(), 1);
        QCOMPARE(path(), QStringLiteral("main/myOrder/detail"));
        f->myOrder().tap(QStringLiteral("refundBtn"));
        // The first run showed content 2. After a run that ended without a method the terms show
        // content 1, and the box starts unticked as before.
        QCOMPARE(terms().contentState(), 1);
        QCOMPARE(terms().checkBoxState(), 1);
    }

    void theBankListIsFetchedOncePerRun()
    {
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund/bank"));
        f->answer(BANKS);
        QVERIFY(banks().isVisible());
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/selectBank"));
        QCOMPARE(banks().rows()->count(), 3);
        // Leaving by backBtn without a choice still keeps the fetched list, so the next opening
        // sends nothing.
        banks().tap(QStringLiteral("backBtn"));
        const int sent = f->t.http.count();
        bank().tap(QStringLiteral("selectBankBtn"));
        QCOMPARE(f->t.http.count(), sent);
        QVERIFY(banks().isVisible());

        // A new run has fresh screens, which ask again.
        banks().tap(QStringLiteral("backBtn"));
        bank().tap(QStringLiteral("backBtn"));
        method().tap(QStringLiteral("backBtn"));
        terms().tap(QStringLiteral("backBtn"));
        f->myOrder().tap(QStringLiteral("refundBtn"));
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        // The new run sends three requests: the methods and the quote inside toForm, then the bank
        // list, which is left unanswered.
        QCOMPARE(f->t.http.count(), sent + 3);
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund/bank"));
    }

    // More banks than anyone scrolls through: the first ones are listed,
    // in order, with a line saying so; the last one listed is chosen.
    void aLongBankListStopsAtItsLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("line");
        // Exactly 500 banks are all listed, so no line about a cut appears; 501 is the smallest
        // list that is cut.
        QTest::newRow("at the limit") << 500 << QString();
        QTest::newRow("one over") << 501 << QStringLiteral("Showing the first 500 banks");
        QTest::newRow("far over") << 10000 << QStringLiteral("Showing the first 500 banks");
    }

    void aLongBankListStopsAtItsLimit()
    {
        QFETCH(int, count);
        QFETCH(QString, line);
        QJsonArray list;
        // Ids count from 1 while rows count from 0, so row 499 holds id 500 and the name "Bank
        // 500". That lets the checks below prove that the first 500 are kept and stay in order.
        for (int i = 1; i <= count; ++i)
            list.append(QJsonObject{{"id", i},
                                    {"bankCode", "00" + QString::number(i)},
                                    {"bankName", "Bank " + QString::number(i)}});
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        f->answer(QJsonDocument(QJsonObject{{"errorCode", 0}, {"refund", list}})
                      .toJson(QJsonDocument::Compact));
        // The same count suits every data row, as none of them sends fewer than 500 banks.
        QCOMPARE(banks().rows()->count(), 500);
        QCOMPARE(banks().textListCut(), line);
        f->tap(banks(), QStringLiteral("bankBtn499"));
        banks().tap(QStringLiteral("nextBtn"));
        QCOMPARE(refund().bankId, QStringLiteral("500"));
        QCOMPARE(bank().textBank(), QStringLiteral("Bank 500"));
    }

    void aFailedBankListIsAskedForAgain()
    {
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        f->answer(R"({"errorCode": 1, "errorMessage": "No banks today"})");
        QCOMPARE(f->dialogMessage(), QStringLiteral("No banks today"));
        QVERIFY(!banks().isVisible());
        // Takes the error dialog away before the list is asked for again.
        f->popup().destroy();
        bank().tap(QStringLiteral("selectBankBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund/bank"));
        // A refused reply does not count as a fetched list, so a second request goes out instead
        // of an empty list being shown.
        QCOMPARE(f->t.http.pendingCount(), 1);
    }

    // A press that moves up to 24 either way still counts as a tap; from 25 on it is a scroll and
    // chooses nothing. The pairs of rows pin that edge in both directions.
    void aDragChoosesNothing_data()
    {
        QTest::addColumn<double>("dy");
        QTest::addColumn<bool>("chooses");
        QTest::newRow("still") << 0.0 << true;
        QTest::newRow("24 down") << 24.0 << true;
        QTest::newRow("24 up") << -24.0 << true;
        QTest::newRow("25 down") << 25.0 << false;
        QTest::newRow("25 up") << -25.0 << false;
        QTest::newRow("a scroll") << 140.0 << false;
    }

    void aDragChoosesNothing()
    {
        QFETCH(double, dy);
        QFETCH(bool, chooses);
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        f->answer(BANKS);
        f->tap(banks(), QStringLiteral("bankBtn1"), dy);
        QCOMPARE(radios(*banks().rows()),
                 chooses ? (QStringList{"1", "2", "1"}) : (QStringList{"1", "1", "1"}));
        banks().tap(QStringLiteral("nextBtn"));
        // nextBtn closes the list only if the tap before it chose a bank, so after a drag the list
        // stays open and the form's bank stays empty.
        QCOMPARE(banks().isVisible(), !chooses);
        QCOMPARE(bank().textBank(), chooses ? QStringLiteral("Mandiri") : QString());

        // Chooses reason "3" first, so that the drag below has a choice it could wrongly replace.
        // In the drag rows the bank list is still open at this point, yet the form beneath it
        // takes the tap.
        chooseReason(bank(), 0);
        QCOMPARE(bank().textReason(), QStringLiteral("Change of plans"));
        // No reply is given this time: the form already has its reasons and opens the list at
        // once.
        bank().tap(QStringLiteral("selectReasonBtn"));
        f->tap(reasons(), QStringLiteral("refundReasonBtn1"), dy);
        QCOMPARE(reasons().isVisible(), !chooses);
        // Row 1 is reason "4". After a drag the earlier "3" has to stand.
        QCOMPARE(refund().reasonId, chooses ? QStringLiteral("4") : QStringLiteral("3"));
    }

    void theBankListKeepsItsChoiceAndBackKeepsTheFormsBank()
    {
        toForm(0);
        banks().tap(QStringLiteral("nextBtn")); // hidden: nothing
        chooseBank(2);
        QCOMPARE(bank().textBank(), QStringLiteral("BNI"));
        QVERIFY(!bank().textBankHint()->isVisible());
        QCOMPARE(refund().bankId, QStringLiteral("11"));

        bank().tap(QStringLiteral("selectBankBtn"));
        // Reopened, the list still marks row 2, the bank taken over before.
        QCOMPARE(radios(*banks().rows()), (QStringList{"1", "1", "2"}));
        f->tap(banks(), QStringLiteral("bankBtn0"));
        // backBtn drops the mark just set on row 0 as far as the form is concerned: both the name
        // it shows and the stored id remain those of row 2.
        banks().tap(QStringLiteral("backBtn"));
        QCOMPARE(bank().textBank(), QStringLiteral("BNI"));
        QCOMPARE(refund().bankId, QStringLiteral("11"));
    }

    void nextOnTheBankListWantsAChoice()
    {
        toForm(0);
        bank().tap(QStringLiteral("selectBankBtn"));
        f->answer(BANKS);
        banks().tap(QStringLiteral("nextBtn"));
        QVERIFY(banks().isVisible());
        QCOMPARE(bank().textBank(), QString());
    }

    void theHintsShowWhileTheFieldsAreEmpty()
    {
        toForm(0);
        QCOMPARE(bank().textNext(), QStringLiteral("Refund"));
        for (platform::TwoState* hint : {bank().textBankHint(), bank().textNameHint(),
                                         bank().textPhoneHint(), bank().textReasonHint()})
            QVERIFY(hint->isVisible());
        // One character is enough to hide a hint, and only the hint of that field.
        bank().textName()->setText(QStringLiteral("D"));
        QVERIFY(!bank().textNameHint()->isVisible());
        QVERIFY(bank().textPhoneHint()->isVisible());
        // Emptying the field brings the hint back, so it follows the text and is not switched off
        // for good by the first key.
        bank().textName()->setText(QString());
        QVERIFY(bank().textNameHint()->isVisible());
        bank().textPhone()->setText(QStringLiteral("0812"));
        QVERIFY(!bank().textPhoneHint()->isVisible());
    }

    void theMarkersTellWhatIsMissing_data()
    {
        QTest::addColumn<bool>("withBank");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("withReason");
        QTest::addColumn<QStringList>("markers"); // bank, name, number, reason
        // As soon as one field is missing, all four markers show, each saying valid or invalid.
        // They stay hidden only when nothing is missing.
        QTest::newRow("all empty")
            << false << ""
            << "" << false << QStringList{"invalid", "invalid", "invalid", "invalid"};
        QTest::newRow("no bank") << false << "Dewi"
                                 << "1234567890" << true
                                 << QStringList{"invalid", "valid", "valid", "valid"};
        QTest::newRow("no name") << true << ""
                                 << "1234567890" << true
                                 << QStringList{"valid", "invalid", "valid", "valid"};
        QTest::newRow("no number")
            << true << "Dewi"
            << "" << true << QStringList{"valid", "valid", "invalid", "valid"};
        QTest::newRow("no reason")
            << true << "Dewi"
            << "1234567890" << false << QStringList{"valid", "valid", "valid", "invalid"};
        QTest::newRow("all four") << true << "Dewi"
                                  << "1234567890" << true
                                  << QStringList{"hidden", "hidden", "hidden", "hidden"};
    }

    void theMarkersTellWhatIsMissing()
    {
        QFETCH(bool, withBank);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, withReason);
        QFETCH(QStringList, markers);
        toForm(0);
        if (withBank)
            chooseBank(0);
        if (withReason)
            chooseReason(bank(), 1);
        fill(bank(), name, number);
        // Counted after the choices above, because fetching the banks and the reasons sends
        // requests too.
        const int sent = f->t.http.count();
        bank().tap(QStringLiteral("nextBtn"));
        // The order has to match the markers column: bank, name, number, reason.
        const QStringList shown{marker(*bank().alertBank()), marker(*bank().alertName()),
                                marker(*bank().alertPhone()), marker(*bank().alertReason())};
        QCOMPARE(shown, markers);
        // Set at once, without the pop-in.
        for (InputFieldAlert* alert :
             {bank().alertBank(), bank().alertName(), bank().alertPhone(), bank().alertReason()}) {
            // Checked for all four markers in every row, so it also holds for the hidden ones of
            // the last row.
            QCOMPARE(alert->alpha(), 1.0);
            QCOMPARE(alert->scale(), 1.0);
        }
        // The first marker can speak for all, since the rows hide either all four or none. Only
        // the hidden row may send the refund and show the loader.
        const bool sends = markers.first() == QLatin1String("hidden");
        QCOMPARE(f->t.http.count(), sent + (sends ? 1 : 0));
        QCOMPARE(f->popup().state(), sends ? QStringLiteral("loader") : QStringLiteral("blank"));
    }

    // Rows for the test of the same name further down. The names hold characters with a meaning of
    // their own in a query: a bare & would split the value, # would end the query, and + or %
    // could be read back as something else.
    void theRefundGoesAsTypedAndEndsInAReloadedList_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a blank") << "Dewi Lestari";
        QTest::newRow("an ampersand") << "Dewi & Co";
        QTest::newRow("query characters") << "A+B=C?#%";
    }

    // The quote on show is written again in the other language at once.
    void theQuoteFollowsALanguageSwitch()
    {
        // The steps of toForm are taken one by one because toForm would answer the quote with a
        // 404.
        toMethods();
        method().tap(QStringLiteral("refundMethodBtn0"));
        method().tap(QStringLiteral("nextBtn"));
        // The parts have to add up for the quote to be shown: 165005 - 16501 = 148504.
        answerQuote(200, R"({"errorCode":"0","amountPaid":165005,"refundFee":16501,)"
                         R"("refundAmount":148504,"refundWorkingDays":14})");
        QSignalSpy quote(&bank(), &RefundForm::quoteChanged);
        platform::Language& language = *f->main->language();
        // Reads the lines anew at each call, in the order paid, fee, amount returned, so the same
        // check serves both languages.
        const auto values = [this] {
            QStringList shown;
            for (const QVariant& line : bank().quoteLines())
                shown << line.toMap().value(QStringLiteral("value")).toString();
            return shown;
        };

        // No reply is given after the switch, so the new texts have to come from the amounts
        // already received. Currency mark, digit grouping and sentences all change together.
        language.apply(platform::Language::Indonesian);
        QVERIFY(quote.count() > 0);
        QCOMPARE(values(), (QStringList{"Rp165.005", "− Rp16.501", "Rp148.504"}));
        QCOMPARE(bank().textRefundWhen(),
                 QStringLiteral("Dalam 14 hari kerja sejak pengajuan Anda"));
        // "Anda" keeps its capital inside the sentence.
        QCOMPARE(bank().textQuoteHeadline(),
                 QStringLiteral("Anda menerima kembali Rp148.504, dalam 14 hari kerja sejak "
                                "pengajuan Anda; rinciannya ada di bawah formulir."));
        QCOMPARE(bank().textNext(), QStringLiteral("Ajukan pengembalian"));

        language.apply(platform::Language::English);
        QCOMPARE(values(), (QStringList{"IDR 165,005", "− IDR 16,501", "IDR 148,504"}));
        QCOMPARE(bank().textQuoteHeadline(),
                 QStringLiteral("You get back IDR 148,504, within 14 working days of your "
                                "request; the details are below the form."));
        QCOMPARE(bank().textNext(), QStringLiteral("Refund"));
    }

    void eachFormShowsTheQuoteOfWhatComesBack_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("when");
        // The note under the form is two sentences, the second about the cancelled booking. The
        // blank joins them, so the start of the note can be compared including it.
        const QString absent = RefundForm::QUOTE_ABSENT + QLatin1Char(' ');
        QTest::newRow("bank, fee rounded down")
            << 0 << 200
            << QByteArray(R"({"errorCode":"0","errorMessage":"Success","amountPaid":165005,)"
                          R"("refundFee":16501,"refundAmount":148504,"refundWorkingDays":14})")
            << "IDR 148,504" << QStringList{"IDR 165,005", "− IDR 16,501", "IDR 148,504"}
            << "Within 14 working days of your request. ";
        // Amounts may come as text as well as numbers. Kept reschedule fees add a fourth line and
        // enter the sum: 215000 - 16500 - 50000 = 148500.
        QTest::newRow("GoPay, amounts as text, reschedule fees kept")
            << 1 << 200
            << QByteArray(R"({"errorCode":0,"amountPaid":"215000","refundFee":"16500",)"
                          R"("refundAmount":"148500","rescheduleFeesKept":"50000",)"
                          R"("refundWorkingDays":"14"})")
            << "IDR 148,500"
            << QStringList{"IDR 215,000", "− IDR 16,500", "− IDR 50,000", "IDR 148,500"}
            << "Within 14 working days of your request. ";
        QTest::newRow("refused") << 0 << 200
                                 << QByteArray(R"({"errorCode":"1","errorMessage":"Too late"})")
                                 << "" << QStringList{} << absent;
        QTest::newRow("no such operation")
            << 1 << 404 << QByteArray() << "" << QStringList{} << absent;
        // 165000 - 16500 is 148500, not 150000. A quote that contradicts itself is treated as no
        // quote at all.
        QTest::newRow("parts that do not add up")
            << 0 << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":165000,"refundFee":16500,)"
                          R"("refundAmount":150000,"refundWorkingDays":14})")
            << "" << QStringList{} << absent;
        QTest::newRow("an amount that is no number")
            << 0 << 200
            << QByteArray(R"({"errorCode":"0","amountPaid":"lots","refundFee":16500,)"
                          R"("refundAmount":148500,"refundWorkingDays":14})")
            << "" << QStringList{} << absent;
        // The amounts add up here, but without the number of working days the whole quote is
        // dropped, amounts included.
        QTest::newRow("no period") << 0 << 200
                                   << QByteArray(R"({"errorCode":"0","amountPaid":165000,)"
                                                 R"("refundFee":16500,"refundAmount":148500})")
                                   << "" << QStringList{} << absent;
    }

    void eachFormShowsTheQuoteOfWhatComesBack()
    {
        QFETCH(int, entry);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QString, amount);
        QFETCH(QStringList, values);
        QFETCH(QString, when);
        toMethods();
        method().tap(QStringLiteral("refundMethodBtn%1").arg(entry));
        method().tap(QStringLiteral("nextBtn"));
        // The two forms have different types, so one side is cast to the base class to give the
        // conditional a common type that the reference can bind to.
        RefundForm& form = entry == 0 ? static_cast<RefundForm&>(bank()) : goPay();
        // Until the reply arrives the form says that the quote is pending.
        QCOMPARE(form.textQuoteNote(), RefundForm::QUOTE_PENDING);
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("bookingId")), QStringLiteral("102"));
        answerQuote(status, reply);
        QVERIFY(!f->popup().confirmationDialog()); // a quote is never an error to the customer
        QCOMPARE(form.textRefundAmount(), amount);
        QStringList shown;
        for (const QVariant& line : form.quoteLines())
            shown << line.toMap().value(QStringLiteral("value")).toString();
        QCOMPARE(shown, values);
        // The form's text has no full stop while the when column ends in one plus a blank, so both
        // are added before comparing. Without an amount the text has to be empty.
        QCOMPARE(form.textRefundWhen().isEmpty() ? QString() : form.textRefundWhen() + ". ",
                 amount.isEmpty() ? QString() : when);
        QVERIFY(form.textQuoteNote().endsWith(RefundForm::BOOKING_CANCELLED));
        if (amount.isEmpty())
            QVERIFY(form.textQuoteNote().startsWith(when));

        // Back to the methods and on again: the quote is not asked twice.
        const int sent = f->t.http.count();
        // The rows with a refused or unusable quote pass here as well: coming back to the form
        // does not ask for a failed quote again.
        form.tap(QStringLiteral("backBtn"));
        method().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.count(), sent);
    }

    // The channel carries one request: a list asked for at once takes the
    // quote's place, and the quote is asked again once the list is in.
    void aQuoteOvertakenByAListIsAskedAgain()
    {
        toMethods();
        method().tap(QStringLiteral("refundMethodBtn1"));
        method().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/refund/quote"));
        goPay().tap(QStringLiteral("selectReasonBtn"));
        // One pending request, not two: the reason list has replaced the quote instead of queueing
        // behind it.
        QCOMPARE(f->t.http.pendingCount(), 1);
        f->answer(REASONS);
        // The quote is asked again by the arrival of the list alone, with no further tap from the
        // customer.
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/refund/quote"));
        answerQuote(200, R"({"errorCode":0,"amountPaid":100,"refundFee":10,"refundAmount":90,)"
                         R"("refundWorkingDays":14})");
        QCOMPARE(goPay().textRefundAmount(), QStringLiteral("IDR 90"));
    }

    void theRefundGoesAsTypedAndEndsInAReloadedList()
    {
        QFETCH(QString, name);
        toForm(0);
        chooseBank(1);
        chooseReason(bank(), 0);
        // The blank and the hyphen in the number are there to show that it goes out exactly as
        // typed, with nothing stripped or reformatted.
        fill(bank(), name, QStringLiteral("123 456-7890"));
        bank().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund"));
        const QStringList keys{"bookingId", "refundMethodId", "bankId",
                               "reasonId",  "accountName",    "accountNumber"};
        // In the order of keys: the booking, method "1", bank "9" from row 1, reason "3" from row
        // 0, then the two typed fields.
        const QStringList values{"102", "1", "9", "3", name, "123 456-7890"};
        const QUrlQuery query = f->lastQuery();
        const QJsonObject body = f->lastBody();
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 6);
        // The query is checked by position as well as by name, so the order of its six items is
        // fixed. The body repeats the same values as JSON strings; a number there would read as an
        // empty text and fail.
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(query.queryItems(QUrl::FullyDecoded).at(i).first, keys[i]);
            QCOMPARE(query.queryItemValue(keys[i], QUrl::FullyDecoded), values[i]);
            QCOMPARE(body.value(keys[i]).toString(), values[i]);
        }

        f->answer(
            R"({"errorCode": 0, "errorMessage": "IDR 180,000 comes back to BCA 1234567890."})");
        QCOMPARE(f->dialogHeader(), QString());
        QCOMPARE(f->dialogMessage(), QStringLiteral("IDR 180,000 comes back to BCA 1234567890."));
        QVERIFY(refund().isVisible()); // until the customer has read it
        const int sent = f->t.http.count();
        // It is the OK on the dialog that ends the run: the flow and the booking detail close, and
        // the booking list is asked for again, which is the one extra request counted below.
        f->tapOk();
        QVERIFY(!refund().isVisible());
        QCOMPARE(refund().state(), 1);
        QVERIFY(!f->myOrder().detailBookingVisible());
        QCOMPARE(f->myOrder().statusMc(), QStringLiteral("pending"));
        QCOMPARE(f->t.http.count(), sent + 1);
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/customer/booking"));
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));
        QCOMPARE(path(), QStringLiteral("main/myOrder"));
    }

    void aSecondTapSendsNoSecondRefund()
    {
        toForm(0);
        chooseBank(0);
        chooseReason(bank(), 0);
        fill(bank(), QStringLiteral("Dewi"), QStringLiteral("1234567890"));
        bank().tap(QStringLiteral("nextBtn"));
        // While the refund is on its way both a second nextBtn and backBtn are ignored, so one
        // request stays pending and the form stays open under the loader.
        bank().tap(QStringLiteral("nextBtn"));
        bank().tap(QStringLiteral("backBtn"));
        QCOMPARE(f->t.http.pendingCount(), 1);
        QVERIFY(bank().isVisible());
        QCOMPARE(f->popup().state(), QStringLiteral("loader"));

        // Refused: the form stays filled and may send again.
        f->answer(
            R"({"errorCode": "1", "errorMessage": "Refunds close 2 hours before departure"})");
        QCOMPARE(f->dialogMessage(), QStringLiteral("Refunds close 2 hours before departure"));
        QVERIFY(bank().isVisible());
        QCOMPARE(bank().textName()->text(), QStringLiteral("Dewi"));
        QCOMPARE(bank().textBank(), QStringLiteral("BCA"));
        f->tapOk();
        bank().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->t.http.pendingCount(), 1);
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund"));
    }

    void aGoPayRefundCarriesNoBankAndThePhoneNumber()
    {
        bankFormThenGoPay(1, 0);
        QVERIFY(goPay().isVisible());
        QCOMPARE(goPay().textNext(), QStringLiteral("Refund"));
        // The bank form's reason is not this form's.
        QCOMPARE(goPay().textReason(), QString());
        fill(goPay(), QStringLiteral("Dewi Lestari"), QStringLiteral("081200000001"));
        // Tapped with the reason still missing, so the markers come up and show that the reason
        // chosen on the bank form is not borrowed.
        goPay().tap(QStringLiteral("nextBtn"));
        QCOMPARE(marker(*goPay().alertName()), QStringLiteral("valid"));
        QCOMPARE(marker(*goPay().alertPhone()), QStringLiteral("valid"));
        QCOMPARE(marker(*goPay().alertReason()), QStringLiteral("invalid"));

        // It fetches the reasons for itself.
        chooseReason(goPay(), 1);
        goPay().tap(QStringLiteral("nextBtn"));
        const QUrlQuery query = f->lastQuery();
        QCOMPARE(query.queryItemValue(QStringLiteral("refundMethodId")), QStringLiteral("2"));
        // The bank id is sent even without a bank, as an empty value. In the body check below, the
        // default "absent" tells a missing key from an empty one.
        QVERIFY(query.hasQueryItem(QStringLiteral("bankId")));
        QCOMPARE(query.queryItemValue(QStringLiteral("bankId")), QString());
        QCOMPARE(f->lastBody().value(QStringLiteral("bankId")).toString(QStringLiteral("absent")),
                 QString());
        QCOMPARE(query.queryItemValue(QStringLiteral("reasonId")), QStringLiteral("4"));
        QCOMPARE(query.queryItemValue(QStringLiteral("accountNumber")),
                 QStringLiteral("081200000001"));
        for (RefundScreen* shown : QList<RefundScreen*>{&goPay(), &method()})
            QVERIFY(shown->isVisible());
    }

    void eachFormSendsTheReasonAndBankItShows()
    {
        bankFormThenGoPay(0, 0);
        chooseReason(goPay(), 1);
        // The flow holds a single reason and a single bank id, and these now belong to the second
        // form: "4" and none. The bank form's own "3" and "7" have to be back in place when it
        // sends.
        QCOMPARE(refund().reasonId, QStringLiteral("4"));
        QCOMPARE(refund().bankId, QString());
        goPay().tap(QStringLiteral("backBtn"));
        method().tap(QStringLiteral("refundMethodBtn0"));
        method().tap(QStringLiteral("nextBtn"));
        // What was typed and chosen stays on the form for the run.
        QCOMPARE(bank().textBank(), QStringLiteral("BCA"));
        QCOMPARE(bank().textReason(), QStringLiteral("Change of plans"));
        fill(bank(), QStringLiteral("Dewi"), QStringLiteral("1234567890"));
        bank().tap(QStringLiteral("nextBtn"));
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("bankId")), QStringLiteral("7"));
        QCOMPARE(f->lastQuery().queryItemValue(QStringLiteral("reasonId")), QStringLiteral("3"));
    }

    void theReasonListClosesOnlyWithAChoice()
    {
        toForm(1);
        goPay().tap(QStringLiteral("selectReasonBtn"));
        QCOMPARE(f->lastPath(), QStringLiteral("/mobile/manifest/refund/reason"));
        f->answer(REASONS);
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/selectReason"));
        // None of these names chooses a reason, so the list has to stay open after each of them.
        // The name is passed to QVERIFY2 so that a failure tells which one closed it.
        for (const char* name : {"backBtn", "nextBtn", "refundReasonBtn2"}) {
            reasons().tap(QString::fromLatin1(name));
            QVERIFY2(reasons().isVisible(), name);
        }
        f->tap(reasons(), QStringLiteral("refundReasonBtn0"));
        QVERIFY(!reasons().isVisible());
        QCOMPARE(goPay().textReason(), QStringLiteral("Change of plans"));
        QVERIFY(!goPay().textReasonHint()->isVisible());
        // The path falls back to the form that opened the list, not to the method screen.
        QCOMPARE(path(), QStringLiteral("main/myOrder/refund/goPay"));
    }

    void theFieldsOutliveTheScreens()
    {
        toForm(0);
        chooseBank(1);
        chooseReason(bank(), 1);
        bank().tap(QStringLiteral("backBtn"));
        method().tap(QStringLiteral("backBtn"));
        terms().tap(QStringLiteral("backBtn"));
        QCOMPARE(refund().state(), 1);
        // Closing the flow removes its screens, so bank() must not be called from here until the
        // next run has begun.
        QVERIFY(!refund().refundBankMc());

        f->myOrder().tap(QStringLiteral("refundBtn"));
        // Method, bank and reason are kept by the flow itself and still read as the last run left
        // them, even before the new run has chosen anything.
        QCOMPARE(refund().paymentMethod, QStringLiteral("1"));
        QCOMPARE(refund().bankId, QStringLiteral("9"));
        QCOMPARE(refund().reasonId, QStringLiteral("4"));
        toForm(0);
        // The new form starts empty: it does not fill itself from the values the flow kept.
        QCOMPARE(bank().textBank(), QString());
        QCOMPARE(bank().textReason(), QString());
    }
};

QTEST_MAIN(TestRefund)
#include "tst_refund.moc"
