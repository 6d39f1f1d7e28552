/*
 * Tests the platform's small parts one at a time: which characters a pattern admits, how a field
 * swaps its hint and its text, how a row model stores and announces rows, and how animated values
 * notify. The parts are mostly called directly. A view is loaded where the link to QML is the
 * point, for typing into a field and for rows shown by a Repeater. Each test makes its own
 * objects, so none depends on what another left behind.
 */
#include "ViewTest.h"
#include "platform/Clock.h"
#include "platform/RestrictionValidator.h"
#include "platform/RowModel.h"
#include "platform/SlidePosition.h"
#include "platform/TextFieldPart.h"
#include "platform/Tween.h"
#include "platform/TwoState.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

using platform::RestrictionValidator;
using platform::RowModel;
using platform::TextFieldPart;

class TestPlatformParts : public QObject
{
    Q_OBJECT
private slots:
    // A row names a pattern, characters it must let in and characters it must keep out. The
    // refused ones are mostly close neighbours of a range's ends, where an error by one would
    // show.
    void restrictionPattern_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("admitted");
        QTest::addColumn<QString>("refused");
        const QString code = "0-9 a-z A-Z @.-_";
        // The backtick comes right after '_', the upper end of the last range, and the tab shows
        // that the blank stands for itself and not for white space in general.
        QTest::newRow("code: ranges, blank, @") << code << "09az AZ@"
                                                << "\t~{|}`";
        // ".-_" is the range from '.' to '_': it holds '/', ':' and the capitals,
        // but not the hyphen itself, which comes before '.'.
        QTest::newRow("code: the range .-_") << code << "./:;<=>?[\\]^_"
                                             << "`-,+";
        // '/' and ':' are the characters just before '0' and just after '9'.
        QTest::newRow("digits only") << "0-9"
                                     << "0123456789"
                                     << " -a/:";
        // A hyphen with nothing after it can't form a range and stands for itself; the same goes
        // for one at the start, in the next row.
        QTest::newRow("trailing hyphen") << "a-c-"
                                         << "abc-"
                                         << "dz ";
        QTest::newRow("leading hyphen") << "-a-c"
                                        << "-abc"
                                        << "d.";
        QTest::newRow("lone hyphen") << "-"
                                     << "-"
                                     << "a";
        // Read as a range from '-' to '/', which holds '-', '.' and '/'. The neighbours ',' and
        // '0' stay out.
        QTest::newRow("hyphen range start") << "--/"
                                            << "-./"
                                            << ",0";
        // The ends may come in either order: "9-0" admits the same digits as "0-9".
        QTest::newRow("reversed range") << "9-0"
                                        << "0459"
                                        << "a";
        // Nothing can be refused here, so the last column is empty and the test skips its check
        // for invalid text.
        QTest::newRow("no pattern admits all") << ""
                                               << "any thing-é\t"
                                               << "";
    }

    void restrictionPattern()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, admitted);
        QFETCH(QString, refused);
        for (QChar c : admitted)
            QVERIFY2(RestrictionValidator::admits(pattern, c), qPrintable(QString(c)));
        for (QChar c : refused)
            QVERIFY2(!RestrictionValidator::admits(pattern, c), qPrintable(QString(c)));

        // The validator has to agree with the check of single characters when it judges a whole
        // text.
        RestrictionValidator validator;
        validator.setPattern(pattern);
        int pos = 0;
        QString text = admitted;
        QCOMPARE(validator.validate(text, pos), QValidator::Acceptable);
        if (!refused.isEmpty()) {
            // One bad character after good ones makes the whole text invalid, not merely
            // incomplete, so an input field turns the keystroke down.
            text = admitted + refused.front();
            QCOMPARE(validator.validate(text, pos), QValidator::Invalid);
        }
    }

    void aFieldRefusesKeystrokesThePatternDoesNotAdmit()
    {
        testing::ViewTest view;
        QVERIFY(view.loadSource(R"(
            import QtQuick
            import Vantora
            Item {
                TextInput {
                    objectName: "field"; width: 300; height: 40; focus: true
                    validator: RestrictionValidator { pattern: "0-9" }
                }
            }
        )"));
        QQuickItem* field = view.item("field");
        QVERIFY(field);
        // Key events go to the item with active focus, so without this the typed keys would not
        // reach the field.
        field->forceActiveFocus();
        for (char key : QByteArray("08a-1 9"))
            QTest::keyClick(&view.window(), key);
        // 'a', '-' and the blank are dropped one by one and the digits around them stay: "08a-1 9"
        // leaves "0819".
        QCOMPARE(field->property("text").toString(), QString("0819"));
    }

    // A null typed column means that nothing is typed, while an empty one means that the text is
    // cleared. The two lead to different results, so they must not be mixed up.
    void hintInTheField_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed"); // replaces the text while focused, if not null
        QTest::addColumn<QString>("whileFocused");
        QTest::addColumn<QString>("afterwards");
        QTest::addColumn<QString>("value");
        const QString hint = "Enter your code";
        QTest::newRow("hint emptied, left empty") << hint << hint << QString() << "" << hint << "";
        QTest::newRow("hint emptied, typed") << hint << hint << "abc"
                                             << ""
                                             << "abc"
                                             << "abc";
        // Only the complete hint is emptied on focus; text that merely begins like it belongs to
        // the user.
        QTest::newRow("other text kept") << hint << "Enter your" << QString() << "Enter your"
                                         << "Enter your"
                                         << "Enter your";
        // Typing exactly the hint counts as typing nothing: it stays visible, but the value is
        // empty.
        QTest::newRow("typed the hint") << hint << "" << hint << "" << hint << "";
        QTest::newRow("emptied text gets the hint") << hint << "x"
                                                    << ""
                                                    << "x" << hint << "";
        QTest::newRow("no hint: text alone") << ""
                                             << "" << QString() << ""
                                             << ""
                                             << "";
        // With no hint set, the text passes through focusing in and out unchanged.
        QTest::newRow("no hint, some text") << ""
                                            << "-" << QString() << "-"
                                            << "-"
                                            << "-";
    }

    void hintInTheField()
    {
        QFETCH(QString, hint);
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(QString, whileFocused);
        QFETCH(QString, afterwards);
        QFETCH(QString, value);
        TextFieldPart field;
        field.setHint(hint);
        field.setText(text);
        QSignalSpy in(&field, &TextFieldPart::focusedIn);
        QSignalSpy out(&field, &TextFieldPart::focusedOut);
        field.focusIn();
        QVERIFY(field.isFocused());
        QCOMPARE(field.text(), whileFocused);
        // An empty string is not null, so the row that clears the text does get here.
        if (!typed.isNull())
            field.setText(typed);
        field.focusOut();
        QVERIFY(!field.isFocused());
        QCOMPARE(field.text(), afterwards);
        // The value is what the user entered: where the hint is showing, text() gives the hint and
        // value() gives an empty string.
        QCOMPARE(field.value(), value);
        QCOMPARE(field.isEmpty(), value.isEmpty());
        QCOMPARE(in.count(), 1);
        QCOMPARE(out.count(), 1);
    }

    void rowModelIsASoundModel()
    {
        RowModel model({"label", "state"});
        // The tester listens to the model's signals and checks them against its contents, turning
        // a contradiction into a test failure. It has to be attached before the rows change.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy count(&model, &RowModel::countChanged);
        model.setRows({{{"label", "06:00"}, {"state", 1}}, {{"label", "09:00"}, {"state", 2}}});
        QCOMPARE(model.count(), 2);
        QCOMPARE(count.count(), 1);
        model.setRows({{{"label", "07:00"}}, {{"label", "08:00"}}}); // same count
        // The rows were replaced, but there are still two, so countChanged stays silent.
        QCOMPARE(count.count(), 1);
        QCOMPARE(model.value(1, "label"), QVariant("08:00"));
        // New rows replace the old ones completely: the state left out here is not carried over
        // from the earlier row.
        QVERIFY(!model.value(1, "state").isValid());
        // "index" is answered with the row number although it is not among the roles given to the
        // constructor.
        QCOMPARE(model.value(1, "index"), QVariant(1));
        QVERIFY(!model.value(2, "label").isValid());
        model.setRows({});
        QCOMPARE(model.count(), 0);
        // Two changes in all: from 0 to 2 and from 2 to 0.
        QCOMPARE(count.count(), 2);
    }

    void setValueSignalsOnlyThatRoleOfThatRow()
    {
        RowModel model({"label", "state"});
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setRows({{{"label", "A1"}, {"state", 2}}, {{"label", "A2"}, {"state", 2}}});
        QSignalSpy changed(&model, &RowModel::dataChanged);
        model.setValue(1, "state", 3);
        QCOMPARE(changed.count(), 1);
        // The signal's first and last index name the same row, so a view need not refresh the
        // others.
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        QCOMPARE(changed[0][1].toModelIndex().row(), 1);
        // The signal carries role numbers, which roleNames turns back into names.
        const auto roles = changed[0][2].value<QList<int>>();
        QCOMPARE(roles.size(), 1);
        QCOMPARE(model.roleNames().value(roles.first()), QByteArray("state"));
        QCOMPARE(model.get(1), (QVariantMap{{"label", "A2"}, {"state", 3}, {"index", 1}}));
        QCOMPARE(model.get(0).value("state"), QVariant(2));

        model.setValue(1, "state", 3);  // unchanged
        model.setValue(5, "state", 1);  // no such row
        model.setValue(0, "colour", 1); // no such role
        // None of the three calls above emits anything, and those with an unknown row or role are
        // ignored without an error.
        QCOMPARE(changed.count(), 1);
        QVERIFY(model.get(7).isEmpty());
    }

    void rowsReachAViewByRoleName()
    {
        RowModel model({"label", "state"});
        model.setRows({{{"label", "06:00"}, {"state", 1}}, {{"label", "09:00"}, {"state", 2}}});
        testing::ViewTest view;
        view.setInitialProperties({{"rows", QVariant::fromValue(&model)}});
        // The Repeater fills the delegate's required properties from the roles of the same name,
        // so renaming a role in the model breaks the delegate.
        QVERIFY(view.loadSource(R"(
            import QtQuick
            import Vantora
            Item {
                required property RowModel rows
                Text { objectName: "count"; text: rows.count }
                Repeater {
                    model: rows
                    Text {
                        required property int index
                        required property string label
                        required property int state
                        objectName: "slot" + index
                        text: label + "/" + state
                    }
                }
            }
        )"));
        QCOMPARE(view.item("slot1")->property("text").toString(), QString("09:00/2"));
        model.setValue(1, "state", 3);
        // The new state reaches the existing text through dataChanged and the binding, with no
        // frame to wait for.
        QCOMPARE(view.item("slot1")->property("text").toString(), QString("09:00/3"));
        // Going from two rows to one must update the count and the text in slot 0 together.
        model.setRows({{{"label", "10:00"}, {"state", 1}}});
        QCOMPARE(view.item("count")->property("text").toString(), QString("1"));
        QCOMPARE(view.item("slot0")->property("text").toString(), QString("10:00/1"));
    }

    void partsAnimateAndNotify()
    {
        platform::ManualClock clock;
        platform::SlidePosition strip;
        platform::TwoState indicator;
        QCOMPARE(indicator.state(), 1);
        QSignalSpy moved(&strip, &platform::SlidePosition::xChanged);
        QSignalSpy stateChanged(&indicator, &platform::TwoState::stateChanged);
        auto* slide = new platform::Tween(clock, &strip, "x");
        // When the slide ends, the callback reads the strip's final x: at -480 it sets state 2,
        // and at 0 it would set 1.
        slide->start(0, -480, 500, platform::Easing::StrongOut,
                     [&] { indicator.setState(strip.x() == 0 ? 1 : 2); });
        clock.advance(500);
        QCOMPARE(strip.x(), -480.0);
        // More than ten changes show that the strip moved in steps and did not jump straight to
        // its end.
        QVERIFY(moved.count() > 10);
        QCOMPARE(indicator.state(), 2);
        // Setting the state it already has emits nothing, so the one signal counted is from the
        // callback.
        indicator.setState(2);
        QCOMPARE(stateChanged.count(), 1);
    }
};

QTEST_MAIN(TestPlatformParts)
#include "tst_platform_parts.moc"
