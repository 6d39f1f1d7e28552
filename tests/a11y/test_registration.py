"""A new customer registers through AT-SPI and the keyboard alone: the
agreement, the number, the SMS code, the name and e-mail, the tour."""

import unittest

import pyatspi

import atspi
import harness


def type_text(text):
    pyatspi.Registry.generateKeyboardEvent(0, text, pyatspi.KEY_STRING)


class RegistrationTest(harness.SessionTest, unittest.TestCase):

    def field(self, app, name):
        return harness.wait_for("the field %r" % name, lambda: next(
            (c for c in atspi.controls(app)
             if c.getRole() == pyatspi.ROLE_TEXT and c.name == name), None))

    def fill(self, app, name, text):
        field = self.field(app, name)
        atspi.act(field, "SetFocus")
        harness.wait_for("%s focused" % name, lambda: atspi.has(field, pyatspi.STATE_FOCUSED))
        type_text(text)
        harness.wait_for("%s to read %s" % (name, text),
                         lambda: atspi.text_content(field) == text)

    def census(self, app, screen):
        self.assertEqual(atspi.census(app, screen), [], screen)

    def test_a_new_customer_registers(self):
        app = self.session.start_app(signed_in=False)
        atspi.find(app, "Accept", pyatspi.ROLE_PUSH_BUTTON, 20)
        self.census(app, "agreement")
        atspi.press(atspi.find(app, "Accept", pyatspi.ROLE_PUSH_BUTTON))

        self.field(app, "Mobile number")
        self.census(app, "phone number")
        self.fill(app, "Mobile number", "081277770001")
        atspi.press(atspi.find(app, "Send code", pyatspi.ROLE_PUSH_BUTTON))

        code = self.field(app, "Verification code")
        self.census(app, "code")
        # Its hint, drawn as its text, is no text of its own; untouched, it
        # is refused and says so. It fills its box.
        self.assertEqual(atspi.text_content(code), "")
        self.assertEqual(code.description, "Enter your code")
        # A reader offers the hint as what the empty field is for.
        self.assertIn("placeholder-text:Enter your code", code.getAttributes())
        self.assertGreaterEqual(atspi.extents(code)[3], 60 * atspi.scale(app) - 1)
        atspi.press(atspi.find(app, "Verify", pyatspi.ROLE_PUSH_BUTTON))
        harness.wait_for("the code marked invalid",
                         lambda: code.description == "Enter your code, invalid")
        self.fill(app, "Verification code", "123456")
        atspi.press(atspi.find(app, "Verify", pyatspi.ROLE_PUSH_BUTTON))

        harness.wait_for("the profile form", lambda: len(
            [c for c in atspi.controls(app) if c.getRole() == pyatspi.ROLE_TEXT]) >= 2)
        self.census(app, "profile form")
        # Each field holds its hint until it takes the focus.
        self.fill(app, "Full name", "Rina Putri")
        self.fill(app, "E-mail address", "rina@example.com")
        atspi.press(atspi.find(app, "Continue", pyatspi.ROLE_PUSH_BUTTON))

        atspi.find(app, "You are all set", seconds=60)
        self.census(app, "registered")
        atspi.press(atspi.find(app, "Next", pyatspi.ROLE_PUSH_BUTTON))
        skip = atspi.find(app, "Skip the tour", pyatspi.ROLE_PUSH_BUTTON, 20)
        self.census(app, "tutorial")
        atspi.press(skip)
        atspi.find(app, "Welcome, Rina Putri", pyatspi.ROLE_HEADING, 20)
        self.census(app, "main menu")


if __name__ == "__main__":
    unittest.main()
