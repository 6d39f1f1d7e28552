/*
 * Loads one QML page in a view and checks what assistive technology would get from it: rectangles,
 * names, roles, states, text editing, actions and keyboard focus. Each test gets a fresh view,
 * asks Qt for the accessible interface of an item by its object name, and compares that with the
 * item or with the taps the controller recorded. The page is scaled by 1.5, so expected positions
 * are page units times 1.5, offset by the window's place on the screen.
 */
#include "ViewTest.h"
#include "platform/AccessibleItem.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

using testing::ViewTest;

namespace {

// Stands in for a view's controller: tap() keeps the name of each control tapped, in order, so a
// test can tell both which control fired and how often.
class Controller : public QObject
{
    Q_OBJECT
public:
    QStringList taps;
    Q_INVOKABLE void tap(const QString& name) { taps << name; }
};

// A page drawn at one and a half times its units, as screens are on a
// display wider than 480: a face with its caption and a mark, a control
// named by its view, a disabled one, and a part that something covers.
const QByteArray page = R"(
import QtQuick
import Vantora
Item {
    id: screen
    required property QtObject controller
    Item {
        scale: 1.5
        transformOrigin: Item.TopLeft
        width: 480; height: 600
        Rectangle {
            x: 20; y: 40; width: 300; height: 60
            AppText { x: 10; anchors.verticalCenter: parent.verticalCenter; text: "Book a trip" }
            AppText { anchors.right: parent.right; text: "›" }
            Tappable {
                objectName: "orderBtn"; name: "orderBtn"; controller: screen.controller
                anchors.fill: parent
            }
        }
        Tappable {
            objectName: "namedBtn"; name: "namedBtn"; controller: screen.controller
            x: 20; y: 120; width: 100; height: 40
            Accessible.name: "Next"
        }
        Tappable {
            objectName: "offBtn"; name: "offBtn"; controller: screen.controller
            x: 140; y: 120; width: 100; height: 40
            enabled: false
            Accessible.name: "Closed"
        }
        Item {
            property bool accessibleCovered: true
            enabled: !accessibleCovered
            Accessible.role: Accessible.Pane
            TextInput {
                x: 140; y: 200; width: 100; height: 40
                Accessible.role: Accessible.EditableText
                Accessible.name: "Promo code"
            }
            Tappable {
                objectName: "coveredBtn"; name: "coveredBtn"; controller: screen.controller
                x: 20; y: 200; width: 100; height: 40
                Accessible.name: "Beneath"
            }
        }
        Tappable {
            objectName: "smallBtn"; name: "smallBtn"; controller: screen.controller
            x: 300; y: 120; width: 24; height: 24
            Accessible.name: "Close"
        }
        TextInput {
            objectName: "codeField"
            // Focused, the field lets its hint go, as a text part does.
            property string accessibleHint: "Enter your code"
            property string edited
            x: 20; y: 260; width: 200; height: 60
            text: "Enter your code"
            onActiveFocusChanged: if (activeFocus && text === accessibleHint) text = ""
            onTextEdited: edited = text
            Accessible.role: Accessible.EditableText
            Accessible.name: "Verification code"
            Accessible.description: "Enter your code, invalid"
        }
    }
}
)";

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    Controller controller;
    // Rebuilt for each test, so focus and edited text don't carry over from one to the next.
    std::unique_ptr<ViewTest> view;

    QAccessibleInterface* of(const QString& name)
    {
        // Qt makes the interface on demand for the item with this object name.
        return QAccessible::queryAccessibleInterface(view->item(name));
    }

private slots:
    // Runs once before the first view is made, so that every interface queried later comes after
    // the installation.
    void initTestCase() { platform::AccessibleItem::install(); }

    void init()
    {
        // The controller outlives the views and is shared by all tests, so its record has to be
        // emptied here.
        controller.taps.clear();
        // 720 by 900 is the page's 480 by 600 at one and a half, so the whole page fits in the
        // window.
        view = std::make_unique<ViewTest>(QSize(720, 900));
        view->setInitialProperties({{"controller", QVariant::fromValue(&controller)}});
        QVERIFY(view->loadSource(page));
    }

    void cleanup() { view.reset(); }

    void extentsAreTheDrawnRectangle()
    {
        QAccessibleInterface* order = of("orderBtn");
        QVERIFY(order);
        const QPoint origin = view->window().mapToGlobal(QPoint(0, 0));
        // The button fills its face at (20, 40), 300 by 60. Times 1.5 that gives (30, 60) and 450
        // by 90.
        QCOMPARE(order->rect(), QRect(origin + QPoint(30, 60), QSize(450, 90)));
    }

    void aSmallControlTakesTapsInAFingertipBox()
    {
        // The button is drawn at (300, 120), 24 by 24, so its centre is (312, 132). A 44-unit box
        // round that starts at (290, 110), which is (435, 165) in window pixels, and 44 units make
        // 66.
        QAccessibleInterface* small = of("smallBtn");
        const QPoint origin = view->window().mapToGlobal(QPoint(0, 0));
        // 44 units each way round its 24-unit centre, at one and a half.
        QCOMPARE(small->rect(), QRect(origin + QPoint(435, 165), QSize(66, 66)));
        // The larger box is for touch and accessibility only; the item's own size, and so the
        // layout, stays at 24.
        QCOMPARE(view->item("smallBtn")->size(), QSizeF(24, 24));
        // 438 / 1.5 = 292, left of the drawn edge at 300 but inside the box that starts at 290, so
        // the tap counts.
        view->press(QPointF(438, 168));
        view->release(QPointF(438, 168));
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, QStringList{"smallBtn"});
        controller.taps.clear();
        // 432 / 1.5 = 288, just outside the box, so the same gesture does nothing.
        view->press(QPointF(432, 168));
        view->release(QPointF(432, 168));
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, QStringList{});
    }

    void aFieldShowingItsHintHoldsNoText()
    {
        QAccessibleInterface* field = of("codeField");
        QVERIFY(field);
        const QPoint origin = view->window().mapToGlobal(QPoint(0, 0));
        // (20, 260) and 200 by 60, times 1.5.
        QCOMPARE(field->rect(), QRect(origin + QPoint(30, 390), QSize(300, 90)));
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Verification code"));
        // The field's text equals its accessibleHint here, so it is reported as empty, although
        // the item does hold those characters. The character count below has to agree with this.
        QCOMPARE(field->text(QAccessible::Value), QString());
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Enter your code, invalid"));
        QVERIFY(field->textInterface());
        QCOMPARE(field->textInterface()->characterCount(), 0);
        QVERIFY(field->state().editable);
        QVERIFY(field->state().focusable);
    }

    void aFieldIsEditedAsByTyping()
    {
        QAccessibleInterface* field = of("codeField");
        QAccessibleEditableTextInterface* editable = field->editableTextInterface();
        QVERIFY(editable);
        // Inserting gives the field focus first, which makes its handler drop the hint, so the
        // digits don't end up joined to "Enter your code". The edited property follows only from
        // the textEdited signal, so its value shows that the change is announced as a user's
        // typing is.
        editable->insertText(0, QStringLiteral("12456"));
        QCOMPARE(view->window().activeFocusItem(), view->item("codeField"));
        QCOMPARE(view->item("codeField")->property("edited").toString(), QStringLiteral("12456"));
        // "12456" with "3" put in at 2 becomes "123456". Deleting from 5 up to but not including 6
        // then takes off the last digit and leaves "12345".
        editable->insertText(2, QStringLiteral("3"));
        editable->deleteText(5, 6);
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
                 QStringLiteral("12345"));
        // The range 0 to 5 covers the whole text, and the replacement may be longer than what it
        // replaces.
        editable->replaceText(0, 5, QStringLiteral("654321"));
        QCOMPARE(field->text(QAccessible::Value), QStringLiteral("654321"));
        QCOMPARE(view->item("codeField")->property("edited").toString(), QStringLiteral("654321"));
        // The first argument is the index of the selection, here the only one; 1 and 3 are its
        // start and end offsets.
        field->textInterface()->setSelection(0, 1, 3);
        int start = 0;
        int end = 0;
        field->textInterface()->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 3));
        // Character rectangles and offsetAtPoint() both use screen coordinates. Going from
        // character 1 to its centre and back to 1 shows that the scale and window offset are
        // applied the same way in both directions.
        const QRect second = field->textInterface()->characterRect(1);
        QVERIFY(field->rect().contains(second));
        QCOMPARE(field->textInterface()->offsetAtPoint(second.center()), 1);
    }

    void aControlWithoutAViewNameIsNamedByTheWordsDrawnOverIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        // orderBtn has no Accessible.name, so its name must come from the texts over it. Two lie
        // there, the caption and the "›", and only the caption may be used.
        QTest::newRow("its caption, not the mark") << "orderBtn"
                                                   << "Book a trip";
        QTest::newRow("the view's name") << "namedBtn"
                                         << "Next";
    }

    void aControlWithoutAViewNameIsNamedByTheWordsDrawnOverIt()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(of(control)->text(QAccessible::Name), name);
        QCOMPARE(of(control)->role(), QAccessible::Button);
    }

    void pressAndReturnTapOnlyWhatCanBeTapped_data()
    {
        QTest::addColumn<QString>("control");
        // Tapping and showing are separate columns because they differ for the disabled control:
        // it is still presented, but doesn't act. The covered one is neither presented nor
        // tappable.
        QTest::addColumn<bool>("taps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a control") << "orderBtn" << true << true;
        QTest::newRow("disabled") << "offBtn" << false << true;
        QTest::newRow("covered") << "coveredBtn" << false << false;
    }

    void pressAndReturnTapOnlyWhatCanBeTapped()
    {
        QFETCH(QString, control);
        QFETCH(bool, taps);
        QFETCH(bool, shown);
        QAccessibleInterface* iface = of(control);
        QCOMPARE(!iface->state().invisible, shown);
        // isEnabled() includes the ancestors, so coveredBtn counts as disabled through its parent,
        // although it doesn't set enabled itself.
        QCOMPARE(bool(iface->state().disabled), !view->item(control)->isEnabled());
        const QStringList expected = taps ? QStringList{control} : QStringList{};

        // The press action and the Return key are two separate routes to a tap, and both must give
        // the same result. Events are processed after each, so that a tap delivered through the
        // event loop is recorded before the comparison.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, expected);

        // Without this the tap from the press action would still be listed when the key is
        // checked.
        controller.taps.clear();
        view->item(control)->forceActiveFocus();
        QTest::keyClick(&view->window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, expected);
    }

    void whatIsCoveredIsNotListed()
    {
        QStringList shown;
        // A std::function, because the lambda has to call itself. It goes down into invisible
        // nodes as well, so a part under a cover that still reported itself visible would be
        // found.
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                // An interface may give no child for an index within its count.
                if (!child)
                    continue;
                if (!child->state().invisible)
                    shown << child->text(QAccessible::Name);
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(&view->window()));
        QVERIFY2(!shown.contains("Beneath"), qPrintable(shown.join(", ")));
        // A field beneath the cover goes with it.
        QVERIFY2(!shown.contains("Promo code"), qPrintable(shown.join(", ")));
        // The mark is decoration: it may not appear as an entry of its own, just as it may not
        // become part of the button's name.
        QVERIFY(!shown.contains(QStringLiteral("›")));
        QVERIFY2(shown.contains("Book a trip") && shown.contains("Next"),
                 qPrintable(shown.join(", ")));
    }

    void tabWalksTheEnabledControlsInOrder()
    {
        // Nothing has focus in the fresh view, so the first Tab lands on the first control in the
        // page. Shift+Tab at the end shows that the order also runs backwards.
        view->window().requestActivate();
        QTest::keyClick(&view->window(), Qt::Key_Tab);
        QCOMPARE(view->window().activeFocusItem(), view->item("orderBtn"));
        QTest::keyClick(&view->window(), Qt::Key_Tab);
        QCOMPARE(view->window().activeFocusItem(), view->item("namedBtn"));
        QTest::keyClick(&view->window(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(view->window().activeFocusItem(), view->item("orderBtn"));
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT classes are defined in this .cpp.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
