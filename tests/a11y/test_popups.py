"""Popups through AT-SPI: what they say, what they cover, and closing them."""

import time
import unittest

import pyatspi
from gi.repository import GLib

import atspi
import harness


class PopupTest(harness.SessionTest, unittest.TestCase):

    def booking_form(self):
        app = self.session.start_app()
        atspi.press(atspi.find(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON, 20))
        return app, harness.wait_for("the booking form", lambda: next(
            (n for n in atspi.controls(app) if n.name.startswith("Travel date")), None))

    def test_nothing_beneath_the_calendar_is_showing(self):
        app, date = self.booking_form()
        beneath = {c.name for c in atspi.controls(app)}
        atspi.press(date)
        harness.wait_for("the calendar", lambda: not any(
            c.name.startswith("Travel date") for c in atspi.controls(app)))
        names = [n.name for n in atspi.shown(app)]
        self.assertFalse(beneath & set(names), "showing beneath the calendar: %s"
                         % sorted(beneath & set(names)))
        self.assertTrue(atspi.controls(app), "the calendar shows no control")

    def test_the_screen_beneath_a_popup_is_announced_hidden_and_shown_again(self):
        app, date = self.booking_form()
        screen = date.parent
        heard = []

        def on_showing(event):
            heard.append((getattr(event.source, "path", None), event.detail1))

        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        try:
            # The events come through this process's main loop.
            def heard_that(showing):
                deadline = time.monotonic() + 0.2
                while time.monotonic() < deadline:
                    GLib.MainContext.default().iteration(False)
                    time.sleep(0.01)
                return (screen.path, showing) in heard

            atspi.press(date)
            atspi.find(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
            harness.wait_for("the screen announced hidden", lambda: heard_that(0))
            self.assertFalse(atspi.showing(screen))
            atspi.press(atspi.find(app, "Cancel", pyatspi.ROLE_PUSH_BUTTON))
            harness.wait_for("the screen announced shown", lambda: heard_that(1))
            self.assertTrue(atspi.showing(screen))
        finally:
            pyatspi.Registry.deregisterEventListener(on_showing, "object:state-changed:showing")

    def test_a_dialog_says_its_message_and_its_ok_closes_it(self):
        app, _ = self.booking_form()
        self.session.stop_server()
        try:
            atspi.press(harness.wait_for("the city field", lambda: next(
                (n for n in atspi.controls(app) if n.name.startswith("From city")), None)))
            dialog = harness.wait_for("a dialog", lambda: next(
                (n for n in atspi.shown(app) if n.getRole() == pyatspi.ROLE_DIALOG), None))
            self.assertTrue(dialog.name.strip())
            self.assertTrue(dialog.description.strip())
            texts = atspi.texts(app)
            self.assertIn(dialog.description, texts)
            controls = atspi.controls(app)
            self.assertEqual([c.name for c in controls], ["OK"],
                             "only the dialog's own control shows")
            atspi.press(controls[0])
            harness.wait_for("the dialog to close", lambda: not any(
                n.getRole() == pyatspi.ROLE_DIALOG for n in atspi.shown(app)))
            self.assertTrue(any(c.name.startswith("From city") for c in atspi.controls(app)))
        finally:
            self.session._start_server()

    def test_an_alert_says_its_message_and_no_closes_it(self):
        app = self.session.start_app()
        atspi.press(atspi.find(app, "Profile", pyatspi.ROLE_PUSH_BUTTON, 20))
        atspi.press(atspi.find(app, "Re-register", pyatspi.ROLE_PUSH_BUTTON))
        alert = harness.wait_for("an alert", lambda: next(
            (n for n in atspi.shown(app) if n.getRole() == pyatspi.ROLE_ALERT), None))
        self.assertTrue(alert.name.strip())
        self.assertIn(alert.description, atspi.texts(app))
        controls = atspi.controls(app)
        self.assertEqual([c.name for c in controls], ["YES", "NO"],
                         "only the alert's own controls show")
        atspi.press(controls[1])
        harness.wait_for("the alert to close", lambda: not any(
            n.getRole() == pyatspi.ROLE_ALERT for n in atspi.shown(app)))
        # NO leaves the customer where they were.
        atspi.find(app, "Re-register", pyatspi.ROLE_PUSH_BUTTON)


if __name__ == "__main__":
    unittest.main()
