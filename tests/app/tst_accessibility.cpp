#include "ViewTest.h"
#include "platform/AccessibleItem.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtTest>

using testing::ViewTest;

namespace {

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
    }
}
)";

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

    Controller controller;
    std::unique_ptr<ViewTest> view;

    QAccessibleInterface* of(const QString& name)
    {
        return QAccessible::queryAccessibleInterface(view->item(name));
    }

private slots:
    void initTestCase() { platform::AccessibleItem::install(); }

    void init()
    {
        controller.taps.clear();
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
        QCOMPARE(order->rect(), QRect(origin + QPoint(30, 60), QSize(450, 90)));
    }

    void aControlWithoutAViewNameIsNamedByTheWordsDrawnOverIt_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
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
        QCOMPARE(bool(iface->state().disabled), !view->item(control)->isEnabled());
        const QStringList expected = taps ? QStringList{control} : QStringList{};

        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, expected);

        controller.taps.clear();
        view->item(control)->forceActiveFocus();
        QTest::keyClick(&view->window(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(controller.taps, expected);
    }

    void whatIsCoveredIsNotListed()
    {
        QStringList shown;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* child = node->child(i);
                if (!child)
                    continue;
                if (!child->state().invisible)
                    shown << child->text(QAccessible::Name);
                walk(child);
            }
        };
        walk(QAccessible::queryAccessibleInterface(&view->window()));
        QVERIFY2(!shown.contains("Beneath"), qPrintable(shown.join(", ")));
        // A field keeps Qt Quick's own interface; its covered parent hides it.
        QVERIFY2(!shown.contains("Promo code"), qPrintable(shown.join(", ")));
        QVERIFY(!shown.contains(QStringLiteral("›")));
        QVERIFY2(shown.contains("Book a trip") && shown.contains("Next"),
                 qPrintable(shown.join(", ")));
    }

    void tabWalksTheEnabledControlsInOrder()
    {
        view->window().requestActivate();
        QTest::keyClick(&view->window(), Qt::Key_Tab);
        QCOMPARE(view->window().activeFocusItem(), view->item("orderBtn"));
        QTest::keyClick(&view->window(), Qt::Key_Tab);
        QCOMPARE(view->window().activeFocusItem(), view->item("namedBtn"));
        QTest::keyClick(&view->window(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(view->window().activeFocusItem(), view->item("orderBtn"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
