#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program started in a German locale, as a screen reader meets it: the buttons and the
record boxes carry the German captions of the shipped translation, and the names in the list stay
as they were given.

Usage: test_german_captions.py PROGRAM. Exits 77 (skipped) when a package it needs is missing.
"""

import os
import sys
import unittest
import xml.etree.ElementTree as ET

import session
from session import wait_for

TRANSLATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "translations", "dexmoor_de.ts")
# (context, English source, role): captions a user meets first in the main window.
CAPTIONS = [("Contacts", "&New", "push button"), ("Contacts", "&Update", "push button"),
            ("Contacts", "&Delete", "push button"), ("Contacts", "&Search", "push button"),
            ("Contacts", "Sa&ve", "push button"), ("Contacts", "&Exit", "push button"),
            ("Fields", "Voice #", "text"), ("Fields", "Street Address", "text")]
CONTACT_NAMES = ["Abbott", "Baker", "Carver"]


def german(context, source):
    for element in ET.parse(TRANSLATION).getroot().iter("context"):
        if element.findtext("name") != context:
            continue
        for message in element.iter("message"):
            if message.findtext("source") == source:
                return (message.findtext("translation") or "").replace("&", "")
    return ""


class GermanCaptionsTest(session.ProgramTree, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        cls.session = session.Session(sys.argv[1], {1: ("", CONTACT_NAMES)},
                                      environment={"LANG": "de_DE.UTF-8"})
        cls.addClassCleanup(cls.session.close)
        cls.app = wait_for("the program on the accessibility bus", cls.find_application)
        cls.window = wait_for("the main window", lambda: cls.top_level("Dexmoor (DEFAULT)"))

    def test_captions_are_german(self):
        shown = {(o.getRoleName(), o.name) for o in self.descendants(self.window)}
        for context, source, role in CAPTIONS:
            expected = german(context, source)
            with self.subTest(source=source):
                self.assertTrue(expected, f"{source!r} has a German translation")
                self.assertNotEqual(expected, source.replace("&", ""))
                self.assertIn((role, expected), shown)

    def test_names_stay_as_given(self):
        names = [o.name for o in self.descendants(self.window)
                 if o.getRole() == self.pyatspi.ROLE_LIST_ITEM]
        self.assertEqual(names, CONTACT_NAMES)


if __name__ == "__main__":
    session.run(GermanCaptionsTest)
