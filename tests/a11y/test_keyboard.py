"""The keyboard alone: Tab and Shift+Tab through the controls, Return and
Space to activate, Escape out of a popup."""

import unittest

import pyatspi

import atspi
import harness
from test_main_menu import MENU

TAB, RETURN, SPACE, ESCAPE, SHIFT = 23, 36, 65, 9, 50


def key(code):
    pyatspi.Registry.generateKeyboardEvent(code, None, pyatspi.KEY_PRESSRELEASE)


def shift_tab():
    pyatspi.Registry.generateKeyboardEvent(SHIFT, None, pyatspi.KEY_PRESS)
    key(TAB)
    pyatspi.Registry.generateKeyboardEvent(SHIFT, None, pyatspi.KEY_RELEASE)


def focused(app):
    return next((n for n in atspi.shown(app) if atspi.has(n, pyatspi.STATE_FOCUSED)), None)


class KeyboardTest(harness.SessionTest, unittest.TestCase):

    def menu(self):
        app = self.session.start_app()
        atspi.find(app, "Contact us", pyatspi.ROLE_PUSH_BUTTON, 20)
        return app

    def move(self, app, step, previous):
        step()
        return harness.wait_for("the focus to move", lambda: (
            lambda n: n if n is not None and n.name != previous else None)(focused(app)), 5)

    def test_tab_and_shift_tab_walk_the_menu_in_order(self):
        app = self.menu()
        names = []
        for _ in MENU:
            names.append(self.move(app, lambda: key(TAB), names[-1] if names else None).name)
        self.assertEqual(names, MENU)
        back = self.move(app, shift_tab, names[-1])
        self.assertEqual(back.name, MENU[-2])

    def test_return_activates_the_focused_control(self):
        app = self.menu()
        self.assertEqual(self.move(app, lambda: key(TAB), None).name, "Book a trip")
        key(RETURN)
        harness.wait_for("the booking form", lambda: any(
            c.name.startswith("Travel date") for c in atspi.controls(app)))

    def test_tab_stays_in_the_calendar_and_escape_closes_it(self):
        app = self.menu()
        atspi.press(atspi.find(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON))
        date = harness.wait_for("the booking form", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Travel date")), None))
        self.assertEqual(self.move(app, lambda: key(TAB), None).name, date.name)
        key(RETURN)
        harness.wait_for("the calendar", lambda: not any(
            c.name.startswith("Travel date") for c in atspi.controls(app)))
        calendar = {c.name for c in atspi.controls(app)}
        # Tab goes round the calendar's own controls, never beneath it.
        seen = []
        for _ in range(len(calendar) + 2):
            seen.append(self.move(app, lambda: key(TAB), seen[-1] if seen else None).name)
        self.assertLessEqual(set(seen), calendar)
        key(ESCAPE)
        harness.wait_for("the form again", lambda: any(
            c.name.startswith("Travel date") for c in atspi.controls(app)), 10)
        # The focus is back where it was before the calendar.
        harness.wait_for("the focus back on the date", lambda: (
            lambda n: n is not None and n.name.startswith("Travel date"))(focused(app)), 5)


if __name__ == "__main__":
    unittest.main()
