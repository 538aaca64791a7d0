#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader meets it: over the accessibility bus (AT-SPI) of its own
D-Bus session, on its own X server. Every record box is found by its label's name and, while
locked, as read-only; the slot buttons by the slot they open, the count with its meaning, a
message's text, and the password prompt as a password field; the keyboard reaches the boxes in
order, the list with its arrows and the buttons by their access keys.

Usage: test_accessibility.py PROGRAM. Exits 77 (skipped) when a package it needs is missing.
"""

import sys
import unittest

import session
from session import TIMEOUT_S, wait_for

RECORD_BOX_NAMES = ["Name", "Contact", "Voice #", "Fax #", "Data #", "Street Address",
                    "Street Address 2", "Street Address 3", "Products", "Products 2",
                    "Internet Address"]
CONTACT_NAMES = ["Abbott", "Baker", "Carver", "Dunn", "Ellis", "Fischer", "Grant", "Hale",
                 "Irwin", "Jones"]
SLOT2_PASSWORD = "OPEN SESAME"


class AccessibilityTest(session.ProgramTree, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        # An older file's plain password in slot 2: the prompt comes, the right answer opens it.
        cls.session = session.Session(sys.argv[1], {1: ("", CONTACT_NAMES),
                                                    2: (SLOT2_PASSWORD, ["Kemp"])})
        cls.addClassCleanup(cls.session.close)  # also when the rest of the set-up fails
        cls.program = cls.session.program
        cls.app = wait_for("the program on the accessibility bus",
                           lambda: session.find_application(pyatspi))
        cls.window = wait_for("the main window", lambda: cls.top_level("Dexmoor (DEFAULT)"))

    def xdotool(self, *arguments):
        self.session.xdotool(*arguments)

    def focus_main_window(self):
        self.session.focus_window(r"^Dexmoor \(.*\)$")

    def focus_name_box(self):
        self.focus_main_window()
        name_box = self.named(self.window, self.pyatspi.ROLE_TEXT, "Name")
        name_box.queryComponent().grabFocus()
        wait_for("the name box to have the focus",
                 lambda: self.focused() is not None and self.focused().name == "Name")
        return name_box

    def count_label(self):
        labels = [o.name for o in self.descendants(self.window, self.pyatspi.ROLE_LABEL)]
        return next((name for name in labels if name.endswith(("contacts", "contact"))
                     and name[0].isdigit()), None)

    # The tests run in the order of their names: one user's session.

    def test_1_every_record_box_is_found_by_its_label(self):
        labels = [o.name for o in self.descendants(self.window, self.pyatspi.ROLE_LABEL)]
        for name in RECORD_BOX_NAMES:
            with self.subTest(box=name):
                box = self.named(self.window, self.pyatspi.ROLE_TEXT, name)
                self.assertTrue(box.getState().contains(self.pyatspi.STATE_FOCUSABLE))
                # The box's name is its label's text (the second and third lines of a group
                # carry the group's label and their number).
                self.assertIn(name.rstrip(" 23"), labels)

    def test_1b_locked_boxes_say_they_are_read_only(self):
        lock = self.named(self.window, self.pyatspi.ROLE_CHECK_BOX, "Locked")
        boxes = [self.named(self.window, self.pyatspi.ROLE_TEXT, name)
                 for name in RECORD_BOX_NAMES]

        def boxes_are(read_only):
            for box in boxes:
                state = box.getState()
                if state.contains(self.pyatspi.STATE_READ_ONLY) != read_only or \
                        state.contains(self.pyatspi.STATE_EDITABLE) == read_only:
                    return False
            return True

        # The first run leaves the lock box unticked; ticking it locks every record box.
        for read_only in (False, True, False):
            if lock.getState().contains(self.pyatspi.STATE_CHECKED) != read_only:
                action = lock.queryAction()
                action.doAction([action.getName(i) for i in range(action.nActions)]
                                .index("Toggle"))
            wait_for("the record boxes " + ("read-only" if read_only else "editable"),
                     lambda: boxes_are(read_only))

    def test_2_slot_buttons_say_what_they_open(self):
        for slot in range(1, 7):
            expected = "Slot 1: DEFAULT" if slot == 1 else f"Slot {slot}"
            with self.subTest(slot=slot):
                self.named(self.window, self.pyatspi.ROLE_PUSH_BUTTON, expected)

    def test_3_the_count_says_what_it_counts(self):
        self.assertEqual(wait_for("the count", self.count_label), "10 contacts")
        names_list = self.named(self.window, self.pyatspi.ROLE_LIST, "Contacts")
        self.assertEqual([item.name for item in names_list], CONTACT_NAMES)

    def test_4_tab_reaches_the_boxes_in_field_order(self):
        self.focus_name_box()
        for name in RECORD_BOX_NAMES[1:] + ["Locked"]:
            self.xdotool("key", "Tab")
            wait_for(f"the focus on {name!r}",
                     lambda: self.focused() is not None and self.focused().name == name)

    def test_5_arrows_in_the_list_show_a_contact(self):
        name_box = self.focus_name_box()
        # The list stands before the boxes in the Tab order.
        self.xdotool("key", "shift+Tab")
        wait_for("the list to have the focus", lambda: self.focused() is not None and (
            self.focused().name == "Contacts" or self.focused().name in CONTACT_NAMES))
        self.xdotool("key", "Down")
        first = wait_for("a contact shown", lambda: self.text_of(name_box))
        self.assertIn(first, CONTACT_NAMES)
        self.xdotool("key", "Down")
        second = wait_for("the next contact shown",
                          lambda: self.text_of(name_box) != first and self.text_of(name_box))
        self.assertEqual(second, CONTACT_NAMES[CONTACT_NAMES.index(first) + 1])

    def test_6_a_message_is_read_out(self):
        # Alt+A is the About button's access key.
        self.focus_main_window()
        self.xdotool("key", "alt+a")
        dialog = self.wait_for_dialog("the About message")
        texts = [o.name for o in self.descendants(dialog, self.pyatspi.ROLE_LABEL)]
        self.assertTrue(any(t.startswith("Dexmoor ") and "contact files are kept" in t
                            for t in texts), texts)
        self.press(self.named(dialog, self.pyatspi.ROLE_PUSH_BUTTON, "OK"))
        wait_for("the message to close", lambda: self.top_level(dialog.name) is None)

    def test_7_the_password_prompt_is_a_password_field(self):
        self.press(self.named(self.window, self.pyatspi.ROLE_PUSH_BUTTON, "Slot 2"))
        dialog = self.wait_for_dialog("the password prompt")
        texts = [o.name for o in self.descendants(dialog, self.pyatspi.ROLE_LABEL)]
        self.assertIn("Enter the password for Slot 2", texts)
        field = wait_for("the password field", lambda: self.descendants(
            dialog, self.pyatspi.ROLE_PASSWORD_TEXT))
        self.assertEqual(len(field), 1)
        self.assertEqual(self.descendants(dialog, self.pyatspi.ROLE_TEXT), [])
        self.xdotool("type", "--delay", "10", SLOT2_PASSWORD.lower())
        self.xdotool("key", "Return")
        self.assertEqual(wait_for("the count of slot 2",
                                  lambda: self.count_label() == "1 contact" and self.count_label()),
                         "1 contact")

    def test_8_exit_ends_the_program(self):
        self.focus_main_window()
        self.xdotool("key", "alt+e")
        self.assertEqual(self.program.wait(TIMEOUT_S), 0)


if __name__ == "__main__":
    session.run(AccessibilityTest)
