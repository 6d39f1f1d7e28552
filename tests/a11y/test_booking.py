"""A whole booking made through AT-SPI actions alone, as a screen reader's
user makes it: every control found by its name and role, every step a
press or a toggle."""

import datetime
import unittest

import pyatspi

import atspi
import harness


class BookingTest(harness.SessionTest, unittest.TestCase):

    def control(self, app, name, role=None, starts=False, seconds=45):
        def look():
            for c in atspi.controls(app):
                if (c.name.startswith(name) if starts else c.name == name) and (
                        role is None or c.getRole() == role):
                    return c
            return None
        try:
            return harness.wait_for("%r" % name, look, seconds)
        except harness.HarnessError:
            self.fail("no control %r among %s" % (
                name, [atspi.describe(c) for c in atspi.controls(app)]))

    def press(self, app, name, role=None, starts=False):
        node = self.control(app, name, role, starts)
        what = atspi.describe(node)
        self.assertTrue(atspi.press(node), what)
        return node

    def forward(self, app):
        """The name of the screen's way forward: the flow bar's button that is
        neither Back nor the section bar's Home."""
        def look():
            names = [c.name for c in atspi.controls(app)
                     if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name not in ("Back", "Home")
                     and atspi.has(c, pyatspi.STATE_ENABLED)]
            return names[-1] if names else None
        return harness.wait_for("a way forward", look)

    def census(self, app, screen):
        self.assertEqual(atspi.census(app, screen), [], screen)

    def choose_departure(self, app, departure):
        self.assertTrue(atspi.act(departure, "Toggle"))
        harness.wait_for("the departure checked",
                         lambda: atspi.has(departure, pyatspi.STATE_CHECKED))
        self.press(app, "Choose seats", pyatspi.ROLE_PUSH_BUTTON)

    def choose_free_seats(self, app, count, screen):
        """A free seat for each of `count` passengers, every step counted as `screen`."""
        for _ in range(count):
            seats = harness.wait_for("free seats", lambda: [
                c for c in atspi.controls(app) if c.name.startswith("Seat ")
                and atspi.has(c, pyatspi.STATE_ENABLED)
                and not atspi.has(c, pyatspi.STATE_CHECKED)])
            self.census(app, screen)
            seat = seats[0]
            self.assertTrue(atspi.press(seat))
            harness.wait_for("the seat checked", lambda: atspi.has(seat, pyatspi.STATE_CHECKED))
            self.press(app, self.forward(app))

    def pick(self, app, field, row):
        self.press(app, field, pyatspi.ROLE_COMBO_BOX, starts=True)
        self.press(app, row)
        harness.wait_for("%s to read %s" % (field, row), lambda: any(
            c.name.startswith(field) and row in c.name for c in atspi.controls(app)))

    def test_a_whole_booking(self):
        app = self.session.start_app()
        self.press(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON)

        # The route: tomorrow, Jakarta, Blok M, to Pasteur, two passengers.
        tomorrow = datetime.date.today() + datetime.timedelta(days=1)
        day = "%d %s %d" % (tomorrow.day, tomorrow.strftime("%B"), tomorrow.year)
        self.control(app, "Travel date", pyatspi.ROLE_COMBO_BOX, starts=True)
        self.census(app, "route")
        self.press(app, "Travel date", pyatspi.ROLE_COMBO_BOX, starts=True)
        self.control(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
        self.census(app, "calendar")
        chosen = self.press(app, day, pyatspi.ROLE_PUSH_BUTTON)
        harness.wait_for("the day selected", lambda: atspi.has(chosen, pyatspi.STATE_SELECTED))
        self.press(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
        self.control(app, "Travel date, " + day, pyatspi.ROLE_COMBO_BOX)
        self.pick(app, "From city", "Jakarta")
        self.pick(app, "Departure place", "Blok M")
        self.pick(app, "Route", "Blok M - Pasteur")
        self.pick(app, "Passengers", "2")
        self.press(app, "Find departures", pyatspi.ROLE_PUSH_BUTTON)

        # A departure that is not closed.
        harness.wait_for("the departures", lambda: any(
            c.getRole() == pyatspi.ROLE_RADIO_BUTTON for c in atspi.controls(app)))
        self.census(app, "departures")
        slots = [c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON]
        open_slots = [c for c in slots if atspi.has(c, pyatspi.STATE_ENABLED)]
        self.assertLess(len(open_slots), len(slots), "a closed departure is disabled")
        departure = open_slots[-1]
        self.choose_departure(app, departure)
        self.choose_free_seats(app, 2, "seats")

        # Passengers' data as the profile gives it, and a promo code typed
        # into its field.
        self.press(app, "Enter a promo code", pyatspi.ROLE_PUSH_BUTTON)
        field = self.control(app, "Promo code")
        self.census(app, "passenger data")
        atspi.act(field, "SetFocus")
        harness.wait_for("the field focused", lambda: atspi.has(field, pyatspi.STATE_FOCUSED))
        pyatspi.Registry.generateKeyboardEvent(0, "HEMAT20", pyatspi.KEY_STRING)
        harness.wait_for("the code typed", lambda: atspi.text_content(field) == "HEMAT20")
        self.press(app, "Apply promo code", pyatspi.ROLE_PUSH_BUTTON)
        harness.wait_for("the discount", lambda: "Discount" in atspi.texts(app))
        texts = atspi.texts(app)
        self.assertEqual(texts[texts.index("Total") + 1], "IDR 270,000")
        self.assertEqual(texts[texts.index("To pay") + 1], "IDR 216,000")
        self.press(app, self.forward(app))

        # Pay now by ATM transfer.
        harness.wait_for("the payment methods", lambda: any(
            c.getRole() == pyatspi.ROLE_RADIO_BUTTON for c in atspi.controls(app)))
        self.census(app, "payment")
        method = self.control(app, "ATM", pyatspi.ROLE_RADIO_BUTTON, starts=True)
        self.assertTrue(atspi.act(method, "Toggle"))
        harness.wait_for("the method checked", lambda: atspi.has(method, pyatspi.STATE_CHECKED))
        self.press(app, self.forward(app))

        # The terms, agreed.
        box = harness.wait_for("the terms' tick box", lambda: next(
            (c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_CHECK_BOX), None))
        self.census(app, "terms")
        self.assertFalse(atspi.has(box, pyatspi.STATE_CHECKED))
        self.assertTrue(atspi.act(box, "Toggle"))
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        self.press(app, self.forward(app))

        # The success pages say what was booked, that it waits for its transfer
        # and where to pay; then home.
        harness.wait_for("the success page", lambda: "Waiting for payment" in atspi.texts(app))
        self.census(app, "success")
        texts = atspi.texts(app)
        for said in (": Jakarta", ": Blok M - Pasteur", ": " + day, "Virtual account number"):
            self.assertIn(said, texts)
        self.press(app, "Next", pyatspi.ROLE_PUSH_BUTTON)
        harness.wait_for("how to pay", lambda: "Waiting for payment" not in atspi.texts(app))
        self.press(app, self.forward(app))
        self.control(app, "Book a trip", pyatspi.ROLE_PUSH_BUTTON)


if __name__ == "__main__":
    unittest.main()
