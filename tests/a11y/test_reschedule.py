"""Moving a paid booking to another trip through AT-SPI alone, and by keys
as far as its terms: every screen's controls named, pressable, with
nothing of the booking's details or the list showing or in the Tab chain
beneath a reschedule page; the quote and what is left to pay read out."""

import datetime
import unittest

import pyatspi

import atspi
import harness
import test_booking
import test_keyboard
from test_keyboard import RETURN, SPACE, key

BOOKING = "Route: Kelapa Gading - Dipati Ukur, Date: 2026-12-28"
# What the details and the list beneath show, and the flow must not.
BENEATH = ("Refund", "Show ticket", "Add to calendar", "Choose which bookings to show")


class RescheduleTest(harness.SessionTest, unittest.TestCase):
    control = test_booking.BookingTest.control
    press = test_booking.BookingTest.press
    pick = test_booking.BookingTest.pick
    forward = test_booking.BookingTest.forward
    census = test_booking.BookingTest.census
    choose_departure = test_booking.BookingTest.choose_departure
    choose_free_seats = test_booking.BookingTest.choose_free_seats

    def details(self):
        app = self.session.start_app()
        atspi.press(atspi.find(app, "Profile", pyatspi.ROLE_PUSH_BUTTON, 20))
        atspi.press(atspi.find(app, "My bookings", pyatspi.ROLE_PAGE_TAB))
        atspi.press(atspi.find(app, "Choose which bookings to show", pyatspi.ROLE_PUSH_BUTTON))
        atspi.press(harness.wait_for("the status picker", lambda: next(
            (c for c in atspi.controls(app) if c.name.startswith("Paid, ")), None)))
        atspi.press(harness.wait_for("the booking", lambda: next(
            (c for c in atspi.controls(app) if BOOKING in c.name), None)))
        atspi.find(app, "Virtual account")
        return app

    def nothing_beneath(self, app, screen):
        names = [c.name for c in atspi.controls(app)]
        self.assertFalse([n for n in names if n in BENEATH or n.startswith("Booking ")],
                         "%s shows what lies beneath it: %s" % (screen, names))

    def after(self, app, label):
        texts = atspi.texts(app)
        self.assertIn(label, texts)
        return texts[texts.index(label) + 1]

    def test_a_booking_moved_to_a_dearer_trip_through_atspi(self):
        app = self.details()
        self.press(app, "Reschedule", pyatspi.ROLE_PUSH_BUTTON)

        # The terms, agreed: the tick box is below the fold.
        atspi.find(app, "Before you move your trip")
        self.census(app, "reschedule terms")
        self.nothing_beneath(app, "the reschedule terms")
        box = harness.wait_for("the terms' tick box", lambda: next(
            (c for c in atspi.walk(app) if c.getRole() == pyatspi.ROLE_CHECK_BOX), None))
        atspi.act(box, "SetFocus")
        harness.wait_for("the tick box in view", lambda: atspi.showing(box))
        self.assertTrue(atspi.act(box, "Toggle"))
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        self.press(app, "Choose new trip", pyatspi.ROLE_PUSH_BUTTON)

        # The new trip: tomorrow, from Bandung to the airport, the seats as
        # booked and not to be changed.
        seats = self.control(app, "Seats, as booked", pyatspi.ROLE_COMBO_BOX, starts=True)
        self.assertEqual(seats.name, "Seats, as booked, 2")
        self.assertFalse(atspi.has(seats, pyatspi.STATE_ENABLED))
        self.census(app, "new trip")
        self.nothing_beneath(app, "the new trip")
        tomorrow = datetime.date.today() + datetime.timedelta(days=1)
        day = "%d %s %d" % (tomorrow.day, tomorrow.strftime("%B"), tomorrow.year)
        self.press(app, "Travel date", pyatspi.ROLE_COMBO_BOX, starts=True)
        self.press(app, day, pyatspi.ROLE_PUSH_BUTTON)
        self.press(app, "Set", pyatspi.ROLE_PUSH_BUTTON)
        self.control(app, "Travel date, " + day, pyatspi.ROLE_COMBO_BOX)
        self.pick(app, "From city", "Bandung")
        self.pick(app, "Departure place", "Dipati Ukur")
        self.pick(app, "Route", "Dipati Ukur - Bandara Soetta")
        self.press(app, "Find departures", pyatspi.ROLE_PUSH_BUTTON)

        harness.wait_for("the departures", lambda: any(
            c.getRole() == pyatspi.ROLE_RADIO_BUTTON for c in atspi.controls(app)))
        self.census(app, "new departure")
        self.nothing_beneath(app, "the departures")
        departure = [c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_RADIO_BUTTON
                     and atspi.has(c, pyatspi.STATE_ENABLED)][-1]
        self.choose_departure(app, departure)
        self.choose_free_seats(app, 2, "new seats")

        # The quote: what was paid against the new fare.
        atspi.find(app, "Check your new trip")
        self.census(app, "new trip summary")
        self.nothing_beneath(app, "the summary")
        self.assertEqual(self.after(app, "Route"), "Dipati Ukur - Bandara Soetta")
        self.assertEqual(self.after(app, "Date"), day)
        self.assertEqual(self.after(app, "Paid for your booking"), "IDR 300,000")
        fare = self.after(app, "New fare, 2 seats")
        self.assertEqual(fare, self.after(app, "Total"))
        self.press(app, "Reschedule", pyatspi.ROLE_PUSH_BUTTON)

        # Moved, with the difference left to pay, said in a dialog.
        dialog = harness.wait_for("the dialog", lambda: next(
            (n for n in atspi.shown(app) if n.getRole() == pyatspi.ROLE_DIALOG), None))
        paid, new = 300000, int(fare.replace("IDR ", "").replace(",", ""))
        due = "IDR {:,}".format(new - paid)
        self.assertTrue(any(due in t for t in atspi.texts(app)), atspi.texts(app))
        self.assertEqual([c.name for c in atspi.controls(app)], ["OK"])
        self.press(app, "OK", pyatspi.ROLE_PUSH_BUTTON)
        harness.wait_for("the dialog to close", lambda: dialog not in atspi.shown(app))

        # The rest paid by ATM transfer.
        method = self.control(app, "ATM", pyatspi.ROLE_RADIO_BUTTON, starts=True)
        self.assertTrue(atspi.find(app, "How will you pay the rest?"))
        self.census(app, "payment of the rest")
        self.nothing_beneath(app, "the payment")
        self.assertTrue(atspi.act(method, "Toggle"))
        harness.wait_for("the method checked", lambda: atspi.has(method, pyatspi.STATE_CHECKED))
        self.press(app, "Pay now", pyatspi.ROLE_PUSH_BUTTON)

        # The result reads out the new trip and the money, line by line.
        atspi.find(app, "Your trip is moved")
        self.census(app, "trip moved")
        self.nothing_beneath(app, "the result")
        for said in (": Bandung", ": Dipati Ukur - Bandara Soetta", ": " + day):
            self.assertIn(said, atspi.texts(app))
        self.assertEqual(self.after(app, "Paid for your booking"), "IDR 300,000")
        self.assertEqual(self.after(app, "New fare, 2 seats"), fare)
        self.assertEqual(self.after(app, "Still to pay"), due)
        self.press(app, self.forward(app))
        harness.wait_for("the flow to end", lambda: "Your trip is moved" not in atspi.texts(app))

    # By keys: Tab and Return from the booking's details to the new trip.

    tab_to = test_keyboard.KeyboardTest.tab_to
    activate = test_keyboard.KeyboardTest.activate

    def test_tab_and_return_reach_the_new_trip(self):
        app = self.details()
        self.activate(app, "Reschedule", pyatspi.ROLE_PUSH_BUTTON)
        atspi.find(app, "Before you move your trip")
        # Tab goes round the terms page's own controls, never beneath it.
        seen = []
        for _ in range(30):
            key(test_keyboard.TAB)
            now = harness.wait_for("a focused control",
                                   lambda: test_keyboard.focused(app), 5)
            if seen and now.name == seen[0]:
                break
            seen.append(now.name)
        self.assertFalse([n for n in seen if n in BENEATH or n.startswith("Booking ")], seen)
        box = self.tab_to(app, "I agree to the reschedule terms", pyatspi.ROLE_CHECK_BOX)
        harness.wait_for("the tick box in view", lambda: atspi.showing(box))
        key(SPACE)
        harness.wait_for("the terms ticked", lambda: atspi.has(box, pyatspi.STATE_CHECKED))
        self.activate(app, "Choose new trip", pyatspi.ROLE_PUSH_BUTTON, with_key=RETURN)
        self.tab_to(app, "Travel date", pyatspi.ROLE_COMBO_BOX, starts=True)
        self.nothing_beneath(app, "the new trip")


if __name__ == "__main__":
    unittest.main()
