"""Reading and driving the app's tree as a screen reader does."""

import pyatspi
from gi.repository import GLib

from harness import wait_for

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LINK, pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_TOGGLE_BUTTON,
}


def walk(node):
    """Every node under node; a part that goes away while it is read (a
    popup closing) is left out."""
    yield node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.GError:
        return
    for child in children:
        if child is not None:
            yield from walk(child)


def _safe(test):
    def safe(node):
        try:
            return test(node)
        except GLib.GError:
            return False
    return safe


def has(node, state):
    return node.getState().contains(state)


def showing(node):
    return has(node, pyatspi.STATE_SHOWING)


def shown(app):
    """Everything showing, in tree order."""
    return [n for n in walk(app) if n is not app and _safe(
        lambda n: n.getRole() != pyatspi.ROLE_FRAME and showing(n))(n)]


def controls(app):
    return [n for n in shown(app) if _safe(lambda n: n.getRole() in CONTROL_ROLES)(n)]


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def act(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError("%s has no %s action (it has %s)" % (describe(node), name, actions(node)))


def press(node):
    return act(node, "Press")


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def find(app, name, role=None, seconds=45.0):
    """The showing node of that name (and role), waited for."""
    def look():
        for n in shown(app):
            if n.name == name and (role is None or n.getRole() == role):
                return n
        return None
    return wait_for("%r showing" % name, look, seconds)


def texts(app):
    return [n.name for n in shown(app)
            if n.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_HEADING)]


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def text_content(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


DESIGN_WIDTH = 480
MINIMUM_HIT = 44


def scale(app):
    """Pixels a design unit: the window is 480 units wide."""
    frame = next(n for n in walk(app) if _safe(lambda n: n.getRole() == pyatspi.ROLE_FRAME)(n))
    return extents(frame)[2] / DESIGN_WIDTH


def too_small(app, nodes):
    """The nodes whose extent (where a tap lands) is under 44 units either way."""
    least = MINIMUM_HIT * scale(app) - 1
    found = []
    for n in nodes:
        _, _, width, height = extents(n)
        if width < least or height < least:
            found.append("%s is %.0f x %.0f units" % (
                describe(n), width / scale(app), height / scale(app)))
    return found


def census(app, screen):
    """Prints, of everything shown that has a control's role or can be
    pressed or toggled, how many are named, have a control's role and can be
    acted on; returns the ones that lack any of it or are too small to tap."""
    acting = {"Press", "Toggle"}
    seen = [n for n in shown(app) if _safe(
        lambda n: n.getRole() in CONTROL_ROLES or acting & set(actions(n)))(n)]
    named = [n for n in seen if n.name.strip()]
    with_role = [n for n in seen if n.getRole() in CONTROL_ROLES]
    actionable = [n for n in seen if (acting | {"SetFocus"}) & set(actions(n))]
    small = too_small(app, seen)
    print("%s: %d controls, %d named, %d with a role, %d pressable, %d under 44 units"
          % (screen, len(seen), len(named), len(with_role), len(actionable), len(small)))
    return [describe(n) for n in seen
            if n not in named or n not in with_role or n not in actionable] + small
