"""The keyboard alone: Tab and Shift+Tab through the controls, Return and
Space to activate, Escape out of a popup."""

import datetime
import unittest

import pyatspi
from gi.repository import GLib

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
    """The showing node with the focus; the walk stops at it."""
    def test(n):
        try:
            state = n.getState()
        except GLib.GError:
            return False
        return state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SHOWING)
    return next((n for n in atspi.walk(app) if n is not app and test(n)), None)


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

    def test_tab_and_shift_tab_reach_every_row_of_a_long_list(self):
        app = self.menu()
        # Through AT-SPI to the refund's list of banks, longer than the screen.
        atspi.press(atspi.find(app, "Profile", pyatspi.ROLE_PUSH_BUTTON))
        atspi.press(atspi.find(app, "My bookings", pyatspi.ROLE_PAGE_TAB))
        atspi.press(atspi.find(app, "Choose which bookings to show", pyatspi.ROLE_PUSH_BUTTON))
        atspi.press(harness.wait_for("the status picker", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Paid, ")), None)))
        atspi.press(harness.wait_for("a paid booking", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Booking ")), None)))
        atspi.press(atspi.find(app, "Refund", pyatspi.ROLE_PUSH_BUTTON))
        box = harness.wait_for("the refund terms' tick box", lambda: next(
            (c for c in atspi.walk(app) if c.getRole() == pyatspi.ROLE_CHECK_BOX), None))
        atspi.act(box, "SetFocus")
        atspi.act(box, "Toggle")
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        atspi.press(atspi.find(app, "Next", pyatspi.ROLE_PUSH_BUTTON))
        method = harness.wait_for("the bank method", lambda: next(
            (c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON
             and c.name.startswith("Bank")), None))
        atspi.act(method, "Toggle")
        harness.wait_for("the method checked", lambda: atspi.has(method, pyatspi.STATE_CHECKED))
        atspi.press(atspi.find(app, "Next", pyatspi.ROLE_PUSH_BUTTON))
        atspi.press(harness.wait_for("the bank field", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Bank, ")), None)))
        rows = harness.wait_for("the banks", lambda: [
            c.name for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON])

        # Each row reached is in view (focused() reads only what shows); past
        # the last, the bar under the list.
        first = self.tab_to(app, rows[0], pyatspi.ROLE_RADIO_BUTTON)
        reached = [first.name]
        while True:
            now = self.move(app, lambda: key(TAB), reached[-1])
            if now.getRole() != pyatspi.ROLE_RADIO_BUTTON:
                break
            self.assertNotIn(now.name, reached)
            reached.append(now.name)
            self.assertLess(len(reached), 200, "Tab never left the list")
        self.assertGreater(len(reached), len(rows), "no row out of view was reached")
        self.assertEqual(reached[:len(rows)], rows)
        back = []
        previous = now.name
        for _ in reached:
            previous = self.move(app, shift_tab, previous).name
            back.append(previous)
        self.assertEqual(back, list(reversed(reached)))

    # A whole booking with Tab, Return, Space and typing; AT-SPI only reads.

    def tab_to(self, app, name, role=None, starts=False, most=40):
        """Tabs until the focus is on the control of that name and role."""
        def fits(n):
            return n is not None and (n.name.startswith(name) if starts else n.name == name) \
                and (role is None or n.getRole() == role)
        seen = []
        for _ in range(most):
            now = focused(app)
            if fits(now):
                return now
            seen.append(now.name if now is not None else None)
            key(TAB)
            try:
                harness.wait_for("the focus to move", lambda: (
                    lambda n: n is not None and n != now)(focused(app)), 5)
            except harness.HarnessError:
                self.fail("the focus stayed on %s on the way to %r, after %s; shown: %s" % (
                    seen[-1], name, seen[:-1], [atspi.describe(c) for c in atspi.controls(app)]))
        self.fail("Tab never reached %r; it went through %s" % (name, seen))

    def activate(self, app, name, role=None, starts=False, with_key=RETURN):
        self.tab_to(app, name, role, starts)
        key(with_key)

    def pick(self, app, field, row):
        self.activate(app, field, pyatspi.ROLE_COMBO_BOX, starts=True)
        self.activate(app, row)
        harness.wait_for("%s to read %s" % (field, row), lambda: any(
            c.name.startswith(field) and row in c.name for c in atspi.controls(app)))

    def forward(self, app):
        def look():
            names = [c.name for c in atspi.controls(app)
                     if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name not in ("Back", "Home")
                     and atspi.has(c, pyatspi.STATE_ENABLED)]
            return names[-1] if names else None
        return harness.wait_for("a way forward", look)

    def test_a_whole_booking_by_keyboard(self):
        app = self.session.start_app()
        atspi.find(app, "Contact us", pyatspi.ROLE_PUSH_BUTTON, 20)
        self.activate(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON)

        tomorrow = datetime.date.today() + datetime.timedelta(days=1)
        day = "%d %s %d" % (tomorrow.day, tomorrow.strftime("%B"), tomorrow.year)
        harness.wait_for("the booking form", lambda: any(
            c.name.startswith("Travel date") for c in atspi.controls(app)))
        self.activate(app, "Travel date", pyatspi.ROLE_COMBO_BOX, starts=True)
        atspi.find(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
        self.activate(app, day, pyatspi.ROLE_PUSH_BUTTON, with_key=SPACE)
        harness.wait_for("the day selected", lambda: atspi.has(
            atspi.find(app, day, pyatspi.ROLE_PUSH_BUTTON), pyatspi.STATE_SELECTED))
        self.activate(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
        atspi.find(app, "Travel date, " + day, pyatspi.ROLE_COMBO_BOX)
        self.pick(app, "From city", "Jakarta")
        self.pick(app, "Departure place", "Blok M")
        self.pick(app, "Route", "Blok M - Pasteur")
        self.pick(app, "Passengers", "1")
        self.activate(app, "Find departures", pyatspi.ROLE_PUSH_BUTTON)

        slot = harness.wait_for("an open departure", lambda: next(
            (c for c in reversed(atspi.controls(app)) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON
             and atspi.has(c, pyatspi.STATE_ENABLED)), None))
        self.activate(app, slot.name, pyatspi.ROLE_RADIO_BUTTON, with_key=SPACE)
        harness.wait_for("the departure checked", lambda: atspi.has(slot, pyatspi.STATE_CHECKED))
        self.activate(app, "Choose seats", pyatspi.ROLE_PUSH_BUTTON)

        seat = harness.wait_for("a free seat", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Seat ")
             and atspi.has(c, pyatspi.STATE_ENABLED)
             and not atspi.has(c, pyatspi.STATE_CHECKED)), None))
        self.activate(app, seat.name, with_key=SPACE)
        harness.wait_for("the seat checked", lambda: atspi.has(seat, pyatspi.STATE_CHECKED))
        self.activate(app, self.forward(app), pyatspi.ROLE_PUSH_BUTTON)

        # The passenger's data come from the profile; a promo code is typed.
        self.activate(app, "Enter a promo code", pyatspi.ROLE_PUSH_BUTTON)
        field = self.tab_to(app, "Promo code", pyatspi.ROLE_TEXT)
        pyatspi.Registry.generateKeyboardEvent(0, "HEMAT20", pyatspi.KEY_STRING)
        harness.wait_for("the code typed", lambda: atspi.text_content(field) == "HEMAT20")
        self.activate(app, "Apply promo code", pyatspi.ROLE_PUSH_BUTTON)
        harness.wait_for("the discount", lambda: "Discount" in atspi.texts(app))
        self.activate(app, self.forward(app), pyatspi.ROLE_PUSH_BUTTON)

        method = harness.wait_for("the ATM method", lambda: next(
            (c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON
             and c.name.startswith("ATM")), None))
        self.activate(app, method.name, pyatspi.ROLE_RADIO_BUTTON, with_key=SPACE)
        harness.wait_for("the method checked", lambda: atspi.has(method, pyatspi.STATE_CHECKED))
        self.activate(app, self.forward(app), pyatspi.ROLE_PUSH_BUTTON)

        box = harness.wait_for("the terms' tick box", lambda: next(
            (c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_CHECK_BOX), None))
        self.activate(app, box.name, pyatspi.ROLE_CHECK_BOX, with_key=SPACE)
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        self.activate(app, self.forward(app), pyatspi.ROLE_PUSH_BUTTON)

        try:
            harness.wait_for("the success page",
                             lambda: "Virtual account number" in atspi.texts(app), 20)
        except harness.HarnessError:
            self.fail("no success page; shown: %s, %s" % (
                [atspi.describe(c) for c in atspi.controls(app)], atspi.texts(app)))
        self.assertIn(": " + day, atspi.texts(app))


if __name__ == "__main__":
    unittest.main()
