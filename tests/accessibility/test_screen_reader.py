#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as a screen reader says it: Orca runs headless beside the program, in the
test's own D-Bus session with its accessibility bus and X server, and its debug log holds every
sentence it would speak. Tab walks both windows: each control is said with its label and kind,
each window as what it is, and a search's count is said.

Usage: test_screen_reader.py PROGRAM. Exits 77 (skipped) when a package it needs is missing, or
when an Orca of this user runs already (Orca starts only once per user).
"""

import fcntl
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest

import session
from session import wait_for

CONTACT_NAMES = ["Abbott", "Baker", "Carver", "Dunn", "Ellis", "Fischer", "Grant", "Hale",
                 "Irwin", "Jones"]

# What Orca says as Tab reaches each control of the main window, after the first slot button.
MAIN_WINDOW_WALK = [
    "Slot 2 push button", "Slot 3 push button", "Slot 4 push button", "Slot 5 push button",
    "Slot 6 push button", "Slot name text", "Contacts. List with 10 items", "Name text",
    "Contact text", "Voice # text", "Fax # text", "Data # text", "Street Address text",
    "Street Address 2 text", "Street Address 3 text", "Products text", "Products 2 text",
    "Internet Address text", "Locked check box", "New push button", "Update push button",
    "Delete push button", "Search push button", "About push button", "Password push button",
    "Import push button", "Save push button", "Exit push button", "Slot 1: DEFAULT push button",
]
# And of the search window, after its text box; the check boxes are said with their group.
SEARCH_WINDOW_WALK = [
    "Search Areas panel. Names check box checked", "Phone Numbers check box not checked",
    "Address check box not checked", "Products check box checked",
    "Internet check box not checked", "Search push button", "Done push button",
    "Search Text text",
]
# Typed into the search text (added to what stands there), then Enter: what is said.
SEARCHES = [
    ("a", "5 contacts found"),
    ("", "5 contacts found"),  # the same search again is said again
    ("n", "1 contact found"),
    ("z", "0 contacts found"),
]

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\{")
ORCA_LOCK = os.path.join(tempfile.gettempdir(), f"dexmoor-orca-{os.getuid()}.lock")


class OrcaLog:
    """What Orca says, read as it writes. Orca writes its log to a terminal, so line by line:
    into a file, the last sentences would wait in its buffer."""

    def __init__(self):
        self.master, slave = os.openpty()
        self.path = os.ttyname(slave)
        self.slave = slave
        self.text = ""
        self.lock = threading.Lock()
        self.mark = 0
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:  # Orca has ended
                return
            if not chunk:
                return
            with self.lock:
                self.text += chunk.decode("utf-8", "replace").replace("\r", "")

    def said(self):
        """The sentences since the last mark, as one text."""
        with self.lock:
            lines = self.text[self.mark:].split("\n")
        return " ".join(m.group(1) for m in map(SPEECH.search, lines[:-1]) if m)

    def start_anew(self):
        with self.lock:
            self.mark = self.text.rfind("\n") + 1

    def wait_for_said(self, phrase):
        try:
            wait_for(repr(phrase), lambda: phrase in self.said())
        except AssertionError as error:
            raise AssertionError(f"{error}; said: {self.said()!r}") from None

    def close(self):
        os.close(self.slave)


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # One Orca per user: this test's runs elsewhere on the machine take turns.
        cls.orca_lock = open(ORCA_LOCK, "w")
        cls.addClassCleanup(cls.orca_lock.close)  # the cleanups run also when the set-up fails
        fcntl.flock(cls.orca_lock, fcntl.LOCK_EX)
        others = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if others:
            raise unittest.SkipTest(f"an Orca of this user runs already (pid {others[0]})")
        cls.log = OrcaLog()
        cls.addClassCleanup(cls.log.close)
        cls.session = session.Session(sys.argv[1], {1: ("", CONTACT_NAMES)})
        cls.addClassCleanup(cls.session.close)  # before the log's: Orca ends first
        cls.session.start(["orca", "--user-prefs", os.path.join(cls.session.work.name, "orca"),
                           "--debug-file", cls.log.path])
        cls.log.wait_for_said("Screen reader on")

    def key(self, key, said):
        self.log.start_anew()
        self.session.xdotool("key", key)
        self.log.wait_for_said(said)

    def walk(self, controls):
        for said in controls:
            with self.subTest(control=said):
                self.key("Tab", said)

    # The tests run in the order of their names: one user's session.

    def test_1_the_main_window_is_said_control_by_control(self):
        self.log.start_anew()
        self.session.focus_window(r"^Dexmoor \(.*\)$")
        self.log.wait_for_said("Dexmoor (DEFAULT) frame. Slot 1: DEFAULT push button")
        self.walk(MAIN_WINDOW_WALK)

    def test_2_the_search_window_is_said_control_by_control(self):
        # Alt+S is the Search button's access key: the window comes with its text box focused.
        self.key("alt+s", "Search dialog. Search Text text")
        self.walk(SEARCH_WINDOW_WALK)

    def test_3_a_search_says_how_many_it_found(self):
        for typed, said in SEARCHES:
            with self.subTest(typed=typed):
                if typed:
                    self.session.xdotool("type", typed)
                self.key("Return", said)


if __name__ == "__main__":
    session.run(ScreenReaderTest, programs=[("orca", "orca"), ("pgrep", "procps")])
