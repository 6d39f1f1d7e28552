"""The main menu and the way into the booking, through AT-SPI alone."""

import unittest

import pyatspi

import atspi
import harness

MENU = ["Book a trip", "Locations", "Profile", "About", "Contact us"]


class MainMenuTest(harness.SessionTest, unittest.TestCase):

    def menu(self, size=None):
        app = self.session.start_app(size=size)
        atspi.find(app, "Contact us", pyatspi.ROLE_PUSH_BUTTON, 20)
        return app

    def test_every_control_is_a_named_pressable_button(self):
        app = self.menu()
        self.assertEqual(atspi.census(app, "main menu"), [])
        buttons = [c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        self.assertEqual([c.name for c in buttons], MENU)
        self.assertTrue(all("Press" in atspi.actions(c) for c in buttons))

    def test_texts_are_read_and_the_greeting_is_a_heading(self):
        app = self.menu()
        greeting = atspi.find(app, "Welcome, Dewi Lestari", pyatspi.ROLE_HEADING)
        self.assertEqual(atspi.text_content(greeting), "Welcome, Dewi Lestari")
        self.assertIn("Locations", atspi.texts(app))
        # A drawn mark is no text to read.
        self.assertNotIn("›", atspi.texts(app))

    def test_extents_are_what_is_drawn_at_every_size(self):
        # The sheet's main button: 432 x 64 units at x 24, scaled to the width.
        for size, scale in (("540x960", 540 / 480), ("360x640", 360 / 480),
                            ("720x1280", 720 / 480)):
            with self.subTest(size=size):
                app = self.menu(size)
                x, _, width, height = atspi.extents(
                    atspi.find(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON))
                self.assertAlmostEqual(width, 432 * scale, delta=1.5)
                self.assertAlmostEqual(height, 64 * scale, delta=1.5)
                self.assertAlmostEqual(x, 24 * scale, delta=1.5)
                self.session.stop_app()

    def test_pressing_book_a_trip_opens_the_booking_form(self):
        app = self.menu()
        self.assertTrue(atspi.press(atspi.find(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON)))
        date = harness.wait_for("the travel date field", lambda: next(
            (n for n in atspi.controls(app) if n.name.startswith("Travel date")), None))
        self.assertEqual(date.getRole(), pyatspi.ROLE_COMBO_BOX)
        self.assertNotIn("Book a trip", [c.name for c in atspi.controls(app)])

    def test_every_section_shows_only_named_actionable_controls(self):
        app = self.menu()
        atspi.press(atspi.find(app, "Locations", pyatspi.ROLE_PUSH_BUTTON))
        for tab, shows in (("Locations", None), ("Info", None), ("Profile", "Re-register"),
                           ("My bookings", "Choose which bookings to show")):
            with self.subTest(section=tab):
                atspi.press(atspi.find(app, tab, pyatspi.ROLE_PAGE_TAB))
                harness.wait_for("%s chosen" % tab, lambda: atspi.has(
                    atspi.find(app, tab, pyatspi.ROLE_PAGE_TAB), pyatspi.STATE_SELECTED))
                if shows:
                    atspi.find(app, shows, pyatspi.ROLE_PUSH_BUTTON)
                self.assertEqual(atspi.census(app, tab), [])


if __name__ == "__main__":
    unittest.main()
