/*
 * Supplies the accessibility tree for Qt Quick items whose attached object marks them as
 * accessible. After `install`, Qt asks the factory for an interface, and each interface works out
 * its relatives, name, state and rectangle from the live item on demand, storing none of them.
 * Items that are not accessible are looked through, so parent and child here can be several levels
 * apart in the item tree. Covering affects navigation, state and actions alike, and screen
 * rectangles feed both hit testing and visibility.
 */
#include "platform/AccessibleItem.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleField.h"
#include "platform/CoverWatch.h"

#include <QQuickWindow>

namespace platform {

namespace {

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Asked once for each class from the most derived up; answering for the
    // first is enough.
    auto* item = qobject_cast<QQuickItem*>(object);
    // When the most derived class was declined, the later questions about its base classes fail
    // this comparison too, so the item is left to other factories.
    if (!item || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    // A multi-line editor keeps Qt Quick's interface.
    if (item->inherits("QQuickTextEdit") || !AccessibleItem::isAccessible(item))
        return nullptr;
    CoverWatch::watchAncestors(item);
    // Owned by Qt's accessibility cache.
    if (item->inherits("QQuickTextInput"))
        return new AccessibleField(item);
    return new AccessibleItem(item);
}

// Gathers the nearest accessible descendants: the search stops at each accessible item and goes on
// through the others. A covered item that is not accessible hides its whole subtree. A covered
// accessible one is still listed, but its own `children` is empty. Decorations are dropped
// together with what lies below them.
void collect(const QQuickItem* item, QList<QQuickItem*>* found)
{
    for (QQuickItem* child : item->childItems()) {
        if (AccessibleItem::isAccessible(child)) {
            if (!AccessibleItem::isDecoration(child))
                found->append(child);
        } else if (!child->property("accessibleCovered").toBool())
            collect(child, found);
    }
}

// True once a single letter or digit occurs: "A1" has words, "›" and the empty text have none.
bool hasWords(const QString& text)
{
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

void collectTexts(const QQuickItem* item, const QRectF& area, QStringList* texts)
{
    for (const QQuickItem* child : item->childItems()) {
        // An item's opacity property does not include its ancestors', so stopping here is what
        // keeps texts inside a transparent item out.
        if (!child->isVisible() || qFuzzyIsNull(child->opacity()))
            continue;
        if (child->inherits("QQuickText")) {
            const QString text = child->property("text").toString().simplified();
            // The centre decides, so a label that sticks out a little still belongs to the
            // control, and one that merely touches its edge does not.
            const QPointF centre = child->mapToScene(child->boundingRect().center());
            if (hasWords(text) && area.contains(centre))
                texts->append(text);
        }
        // Goes on even when the child itself lies outside the area, because an item's children may
        // be drawn beyond its bounds.
        collectTexts(child, area, texts);
    }
}

// These roles get a press action, and a name from the texts drawn over them when the view gives
// none.
bool isButtonLike(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::PageTab:
    case QAccessible::ComboBox:
    case QAccessible::Cell:
        return true;
    default:
        return false;
    }
}

} // namespace

AccessibleItem::AccessibleItem(QQuickItem* item) : QAccessibleObject(item) {}

void AccessibleItem::install()
{
    // The factory installed last is asked first; Qt Quick's is installed
    // when its library loads.
    QAccessible::installFactory(factory);
}

// Looks only for an attached object that is already there, so asking never makes an item
// accessible.
bool AccessibleItem::isAccessible(const QQuickItem* item)
{
    const QObject* attached = Accessibility::existing(item);
    return attached && !attached->property("ignored").toBool();
}

// A mark drawn as text ("›") is decoration, not something to read.
bool AccessibleItem::isDecoration(const QQuickItem* item)
{
    if (!item->inherits("QQuickText"))
        return false;
    const QObject* attached = Accessibility::existing(item);
    // A mark that its view has named is kept: "›" with the name "Next" is read.
    return !hasWords(item->property("text").toString()) &&
           !(attached && hasWords(attached->property("name").toString()));
}

bool AccessibleItem::isCovered(const QQuickItem* item)
{
    // Starts at the item itself, so its own cover counts as well as an ancestor's.
    for (const QQuickItem* p = item; p; p = p->parentItem())
        if (p->property("accessibleCovered").toBool())
            return true;
    return false;
}

QRect AccessibleItem::screenRect(const QQuickItem* item)
{
    // The empty rectangle matters to `state`, which reports such an item as invisible.
    if (!item->window() || !item->isVisible())
        return {};
    // A control that takes taps round what it draws extends as far.
    const QVariant hitArea = item->property("hitArea");
    // Its box, not its bounding rectangle: a field's is the extent of its text.
    QRectF local =
        hitArea.isValid() ? hitArea.toRectF() : QRectF(0, 0, item->width(), item->height());
    // An item without a size of its own takes its implicit one: 0 by 20 with an implicit 80 by 20
    // gives 80 by 20.
    if (local.isEmpty())
        local = QRectF(0, 0, item->implicitWidth(), item->implicitHeight());
    const QRectF scene = item->mapRectToScene(local);
    const QPoint origin = item->window()->mapToGlobal(QPoint(0, 0));
    return scene.translated(origin).toAlignedRect();
}

QWindow* AccessibleItem::window() const
{
    return item()->window();
}

// The counterpart of `collect`: it climbs past items that are not accessible, and the window
// stands in as parent when no accessible ancestor is found below the content item.
QAccessibleInterface* AccessibleItem::parent() const
{
    const QQuickWindow* window = item()->window();
    const QQuickItem* root = window ? window->contentItem() : nullptr;
    for (QQuickItem* p = item()->parentItem(); p && p != root; p = p->parentItem())
        if (isAccessible(p))
            return QAccessible::queryAccessibleInterface(p);
    return window ? QAccessible::queryAccessibleInterface(item()->window()) : nullptr;
}

QList<QQuickItem*> AccessibleItem::children() const
{
    QList<QQuickItem*> found;
    if (!item()->property("accessibleCovered").toBool())
        collect(item(), &found);
    return found;
}

QAccessibleInterface* AccessibleItem::child(int index) const
{
    const QList<QQuickItem*> kids = children();
    // The list is gathered anew on each call, so an index holds only while the item tree stays
    // unchanged.
    return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index))
                                             : nullptr;
}

int AccessibleItem::childCount() const
{
    return int(children().size());
}

int AccessibleItem::indexOfChild(const QAccessibleInterface* child) const
{
    // A null interface, or one whose object is not an item, gives -1.
    return child ? int(children().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

QAccessibleInterface* AccessibleItem::childAt(int x, int y) const
{
    const QList<QQuickItem*> kids = children();
    // Searched from the back because later siblings are drawn over earlier ones at equal z. The
    // answer is a direct child, not the deepest item at the point.
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        QAccessibleInterface* kid = QAccessible::queryAccessibleInterface(*it);
        if (kid && !kid->state().invisible && kid->rect().contains(x, y))
            return kid;
    }
    return nullptr;
}

bool AccessibleItem::isTextItem() const
{
    return item()->inherits("QQuickText");
}

QString AccessibleItem::ownText() const
{
    return isTextItem() ? item()->property("text").toString() : QString();
}

// The texts drawn over a control, for one whose view gives it no name.
QString AccessibleItem::drawnText() const
{
    // The search starts at the parent because a label is often a sibling laid over the control and
    // not its child.
    const QQuickItem* from = item()->parentItem() ? item()->parentItem() : item();
    const QRectF area = item()->mapRectToScene(item()->boundingRect());
    QStringList texts;
    collectTexts(from, area, &texts);
    // A text drawn twice is read once: "Pay", "Pay", "5" becomes "Pay, 5".
    texts.removeDuplicates();
    return texts.join(QStringLiteral(", "));
}

QString AccessibleItem::text(QAccessible::Text t) const
{
    // The name comes from the view first, then from a text item's own text, then from what is
    // drawn over a button-like control. Other items stay unnamed, so a container does not read out
    // all its contents.
    const QObject* attached = Accessibility::existing(item());
    switch (t) {
    case QAccessible::Name: {
        const QString name = attached ? attached->property("name").toString() : QString();
        if (!name.isEmpty())
            return name;
        if (isTextItem())
            return ownText();
        return isButtonLike(role()) ? drawnText() : QString();
    }
    case QAccessible::Description:
        return attached ? attached->property("description").toString() : QString();
    default:
        return {};
    }
}

QRect AccessibleItem::rect() const
{
    return screenRect(item());
}

QAccessible::Role AccessibleItem::role() const
{
    const QAccessible::Role role = Accessibility::role(item());
    // The view's role wins; otherwise a text item is static text and anything else the generic
    // Client.
    if (role != QAccessible::NoRole)
        return role;
    return isTextItem() ? QAccessible::StaticText : QAccessible::Client;
}

QAccessible::State AccessibleItem::state() const
{
    QAccessible::State s;
    const QObject* attached = Accessibility::existing(item());
    // Without an attached object each of these flags is false.
    const auto flag = [attached](const char* name) {
        return attached && attached->property(name).toBool();
    };
    s.checkable = flag("checkable");
    s.checked = flag("checked");
    s.selectable = flag("selectable");
    s.selected = flag("selected");
    // Also reads the item's own `pressed`, so a control that tracks touches itself needs no
    // binding in its view.
    s.pressed = flag("pressed") || item()->property("pressed").toBool();
    s.defaultButton = flag("defaultButton");
    s.multiLine = flag("multiLine");
    s.readOnly = flag("readOnly");
    s.checkStateMixed = flag("checkStateMixed");
    const QQuickWindow* window = item()->window();
    const QRect drawn = rect();
    // Invisible covers whatever cannot be seen or should not be read. Offscreen is tested only for
    // the rest: items that are drawn but lie wholly outside the window.
    if (!window || !window->isVisible() || !item()->isVisible() ||
        qFuzzyIsNull(item()->opacity()) || drawn.isEmpty() || isCovered(item()) ||
        isDecoration(item()))
        s.invisible = true;
    else if (!QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(drawn))
        s.offscreen = true;
    if (item()->activeFocusOnTab())
        s.focusable = true;
    // A focus scope has the active focus along with the item in it that
    // takes the keys; only that one is focused.
    if (window && window->activeFocusItem() == item())
        s.focused = true;
    // Must follow the focus tests above, since it takes back the `focusable` they may have set.
    if (!item()->isEnabled()) {
        s.focusable = false;
        s.disabled = true;
    }
    return s;
}

void* AccessibleItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    // Only text items offer their text for reading by offset; for others `ownText` is empty.
    if (type == QAccessible::TextInterface && isTextItem())
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QStringList AccessibleItem::actionNames() const
{
    QStringList names;
    const QAccessible::Role r = role();
    // These offer toggling first and pressing as well, for readers that know only the press.
    if (r == QAccessible::CheckBox || r == QAccessible::RadioButton)
        names << toggleAction() << pressAction();
    else if (isButtonLike(r))
        names << pressAction();
    if (state().focusable)
        names << setFocusAction();
    return names;
}

void AccessibleItem::doAction(const QString& actionName)
{
    // Tested again at the moment of the call, as the item may have been covered or disabled since
    // its actions were listed.
    if (!item()->isEnabled() || !item()->isVisible() || isCovered(item()))
        return;
    if (actionName == setFocusAction()) {
        item()->forceActiveFocus(Qt::OtherFocusReason);
        return;
    }
    if (actionName != pressAction() && actionName != toggleAction())
        return;
    // "Press" becomes `accessiblePressAction` and "Toggle" becomes `accessibleToggleAction`. The
    // lookup needs the parentheses, as it compares full signatures, so only a method without
    // parameters is found.
    const QByteArray method = "accessible" + actionName.toLatin1() + "Action";
    if (item()->metaObject()->indexOfMethod(method + "()") != -1) {
        QMetaObject::invokeMethod(item(), method.constData());
        // The item's own method takes precedence; going on would carry out the action a second
        // time through the signal.
        return;
    }
    // A view's own Accessible.onPressAction or onToggleAction.
    if (QObject* attached = Accessibility::existing(item())) {
        const QByteArray signal = actionName == toggleAction() ? "toggleAction" : "pressAction";
        // Invoking a signal by name emits it, which runs the view's handler.
        QMetaObject::invokeMethod(attached, signal.constData());
    }
}

QStringList AccessibleItem::keyBindingsForAction(const QString&) const
{
    return {};
}

void AccessibleItem::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleItem::text(int startOffset, int endOffset) const
{
    // For an item that is not a text this yields an empty string whatever the offsets.
    return ownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleItem::characterCount() const
{
    return int(ownText().size());
}

QString AccessibleItem::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No formatting is reported, and the range written above is empty, starting and ending at the
    // offset asked for.
    return {};
}

} // namespace platform
