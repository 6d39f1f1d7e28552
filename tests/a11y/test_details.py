"""My bookings through AT-SPI: a booking's details read out what was booked
and where to pay, and the refund and reschedule screens show only named,
pressable controls with nothing showing beneath them."""

import unittest

import pyatspi

import atspi
import harness


class DetailsTest(harness.SessionTest, unittest.TestCase):

    def census(self, app, screen):
        self.assertEqual(atspi.census(app, screen), [], screen)

    def bookings(self, status):
        app = self.session.start_app()
        atspi.press(atspi.find(app, "Profile", pyatspi.ROLE_PUSH_BUTTON, 20))
        atspi.press(atspi.find(app, "My bookings", pyatspi.ROLE_PAGE_TAB))
        atspi.press(atspi.find(app, "Choose which bookings to show", pyatspi.ROLE_PUSH_BUTTON))
        # Each status is named with its count.
        atspi.press(harness.wait_for("the status picker", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith(status + ", ")), None)))
        return app

    def test_a_bookings_details_read_out_what_was_booked(self):
        app = self.bookings("Paid")
        atspi.press(harness.wait_for("the booking", lambda: next(
            (c for c in atspi.controls(app) if "Route: Kelapa Gading - Dipati Ukur, Date: 2026-12-28" in c.name), None)))
        atspi.find(app, "Virtual account")
        self.census(app, "booking details")
        texts = atspi.texts(app)
        for said in ("Route: Kelapa Gading - Dipati Ukur", "Date: 2026-12-28", "Time: 07:30:00",
                     "Seat quantity: 2"):
            self.assertIn(said, texts)
        # Read in groups of four.
        account = texts[texts.index("Virtual account") + 1].replace(" ", "")
        self.assertTrue(account.isdigit() and len(account) >= 10, account)
        # The list is beneath the details: none of it shows.
        names = [c.name for c in atspi.controls(app)]
        self.assertNotIn("Choose which bookings to show", names)
        self.assertFalse([n for n in names if n.startswith("Booking 3,")], names)

    def test_a_pending_bookings_details_read_out_the_amount_due(self):
        app = self.bookings("Pending")
        atspi.press(harness.wait_for("the booking", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Booking ")), None)))
        atspi.find(app, "Still to pay")
        self.census(app, "pending booking details")
        texts = atspi.texts(app)
        for start in ("Route: ", "Date: ", "Time: ", "Seat quantity: "):
            self.assertTrue([t for t in texts if t.startswith(start)], (start, texts))
        self.assertTrue(texts[texts.index("Still to pay") + 1].startswith("IDR "), texts)

    def test_the_refund_screens_show_only_their_own_controls(self):
        app = self.bookings("Paid")
        atspi.press(harness.wait_for("the booking", lambda: next(
            (c for c in atspi.controls(app) if "Route: Kelapa Gading - Dipati Ukur, Date: 2026-12-28" in c.name), None)))
        atspi.press(atspi.find(app, "Refund", pyatspi.ROLE_PUSH_BUTTON))
        atspi.find(app, "Refund terms")
        self.census(app, "refund terms")
        # Below the fold: focused, it scrolls into view.
        box = harness.wait_for("the refund terms' tick box", lambda: next(
            (c for c in atspi.walk(app) if c.getRole() == pyatspi.ROLE_CHECK_BOX), None))
        atspi.act(box, "SetFocus")
        harness.wait_for("the tick box in view", lambda: atspi.showing(box))
        self.assertNotIn("Reschedule", [c.name for c in atspi.controls(app)])
        atspi.act(box, "Toggle")
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        atspi.press(atspi.find(app, "Next", pyatspi.ROLE_PUSH_BUTTON))
        method = harness.wait_for("the refund methods", lambda: next(
            (c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON
             and c.name.startswith("Bank")), None))
        self.census(app, "refund method")
        atspi.act(method, "Toggle")
        harness.wait_for("the method checked", lambda: atspi.has(method, pyatspi.STATE_CHECKED))
        atspi.press(atspi.find(app, "Next", pyatspi.ROLE_PUSH_BUTTON))
        harness.wait_for("the bank form", lambda: any(
            c.getRole() == pyatspi.ROLE_TEXT for c in atspi.controls(app)))
        self.census(app, "refund bank form")
        # The method screen is beneath the form: none of it shows.
        self.assertNotIn(method.name, [c.name for c in atspi.controls(app)])

if __name__ == "__main__":
    unittest.main()
