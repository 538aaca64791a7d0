#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program in daily use, on its own X server with a window manager, driven with
xdotool and read over the accessibility bus (AT-SPI): the window resized and maximized and
found so at the next start, every control in its place at the first size; the keys of a
desktop program, and the keys a text box keeps for itself; deletes undone and redone; files
given on the command line, to a new copy and to the running one; a search as the user types.
What happened is read from the accessibility tree and from the files the program saved.

Usage: test_daily_use.py PROGRAM. Exits 77 (skipped) when a package it needs is missing.
"""

import os
import subprocess
import sys
import unittest

import session
from session import TIMEOUT_S, wait_for

NAMES = ["Abbott", "Baker", "Carver", "Dunn", "Ellis"]
MAIN_WINDOW = "Dexmoor (DEFAULT)"
TWIPS_PER_PIXEL = 15
FIRST_SIZE = (561, 263)  # 8415 x 3945 twips
LARGER_SIZE = (900, 600)

# Where the controls stand at the first size: (role, accessible name, x, y, width, height in
# twips from the window's inside top left).
CONTROL_PLACES = [
    ("push button", "Slot 1: DEFAULT", 60, 60, 1275, 255),
    ("push button", "Slot 2", 1440, 60, 1275, 255),
    ("push button", "Slot 3", 2820, 60, 1335, 255),
    ("push button", "Slot 4", 4260, 60, 1335, 255),
    ("push button", "Slot 5", 5700, 60, 1275, 255),
    ("push button", "Slot 6", 7080, 60, 1230, 255),
    ("list", "Contacts", 60, 840, 2535, 2985),
    ("text", "Name", 2760, 720, 3135, 285),
    ("text", "Contact", 6000, 720, 2295, 285),
    ("text", "Voice #", 2760, 1335, 1755, 285),
    ("text", "Fax #", 4620, 1320, 1815, 285),
    ("text", "Data #", 6540, 1320, 1755, 285),
    ("text", "Street Address", 2760, 1920, 2895, 285),
    ("text", "Street Address 2", 2760, 2160, 2895, 285),
    ("text", "Street Address 3", 2760, 2400, 2895, 285),
    ("text", "Products", 5760, 1920, 2535, 285),
    ("text", "Products 2", 5760, 2160, 2535, 285),
    ("text", "Internet Address", 2760, 3000, 3255, 285),
    ("check box", "Locked", 2760, 3600, 855, 255),
    ("push button", "New", 3960, 3540, 735, 315),
    ("push button", "Update", 4740, 3540, 735, 315),
    ("push button", "Delete", 5520, 3540, 735, 315),
    ("push button", "Search", 6300, 3540, 735, 315),
    ("push button", "About", 6420, 2700, 915, 315),
    ("push button", "Password", 7380, 2700, 915, 315),
    ("push button", "Import", 6420, 3060, 915, 315),
    ("push button", "Save", 7380, 3060, 915, 315),
    ("push button", "Exit", 7380, 3420, 915, 315),
]


def pixels(twips):
    return int(twips / TWIPS_PER_PIXEL + 0.5)


def vcard(name):
    given, family = name.split()
    return (f"BEGIN:VCARD\r\nVERSION:3.0\r\nFN:{name}\r\nN:{given};{family};;;\r\n"
            "END:VCARD\r\n")


class DailyUseTest(session.ProgramTree, unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        cls.session = session.Session(sys.argv[1], {1: ("", NAMES)}, window_manager=True)
        cls.addClassCleanup(cls.session.close)  # also when the rest of the set-up fails

    # The program and its window

    def start(self, *arguments):
        """Starts the program; returns once its main window is on the accessibility bus."""
        program = self.session.start_program(arguments)
        try:
            type(self).app = wait_for("the program on the accessibility bus",
                                      lambda: program.poll() is None and self.find_application())
        except AssertionError as error:
            raise AssertionError(f"{error}; exit code {program.poll()}") from None
        type(self).window = wait_for("the main window", lambda: self.top_level(MAIN_WINDOW))

    def key(self, *keys):
        self.session.xdotool("key", *keys)

    def type_text(self, text):
        self.session.xdotool("type", "--delay", "10", text)

    def focus_main_window(self):
        self.session.focus_window(r"^Dexmoor \(.*\)$")

    def exit_with_ctrl_q(self):
        self.focus_main_window()
        self.key("ctrl+q")
        self.assertEqual(self.session.program.wait(TIMEOUT_S), 0)

    def role(self, name):
        return getattr(self.pyatspi, "ROLE_" + name.upper().replace(" ", "_"))

    def shown(self, root, role, name):
        """The one control of that role and name on the screen (hidden ones stay in the tree)."""
        matches = [o for o in self.descendants(root, self.role(role))
                   if o.name == name and o.getState().contains(self.pyatspi.STATE_SHOWING)]
        self.assertEqual(len(matches), 1, f"one {role} named {name!r} shown in {root.name!r}")
        return matches[0]

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def window_size(self):
        return self.extents(self.window)[2:]

    def place_in_window(self, role, name):
        x, y, width, height = self.extents(self.shown(self.window, role, name))
        left, top = self.extents(self.window)[:2]
        return x - left, y - top, width, height

    def wait_for_window_size(self, what, condition):
        try:
            return wait_for(what, lambda: condition(self.window_size()))
        except AssertionError as error:
            raise AssertionError(f"{error}; the window is {self.window_size()}") from None

    def window_id(self):
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.session.program.pid),
             "--name", r"^Dexmoor \(DEFAULT\)$"], env=self.session.env, capture_output=True,
            text=True).stdout.split()
        self.assertTrue(found, "the main window on the X server")
        return found[-1]

    def toggle_maximized(self):
        """A double click on the title bar, just above the window's inside."""
        x, y, width, _ = self.extents(self.window)
        self.session.xdotool("mousemove", "--sync", str(x + width // 3), str(y - 6),
                             "click", "--repeat", "2", "--delay", "80", "1")

    def screen_size(self):
        found = subprocess.run(["xdotool", "getdisplaygeometry"], env=self.session.env,
                               capture_output=True, text=True, check=True).stdout.split()
        return int(found[0]), int(found[1])

    def saved_window_size(self):
        with open(os.path.join(self.session.data_folder, "Dexmoor-window.INI")) as file:
            return dict(line.strip().split("=", 1) for line in file if "=" in line)

    def check_every_control_in_its_place(self):
        self.assertEqual(self.window_size(), FIRST_SIZE)
        for role, name, x, y, width, height in CONTROL_PLACES:
            with self.subTest(control=name):
                left, top = pixels(x), pixels(y)
                place = self.place_in_window(role, name)
                designed = (left, top, pixels(x + width) - left, pixels(y + height) - top)
                if role == "check box":
                    # Its accessible width is what its box and caption take.
                    place, designed = place[:2] + place[3:], designed[:2] + designed[3:]
                self.assertEqual(place, designed)

    # The name list and the boxes

    def names_list(self):
        return self.shown(self.window, "list", "Contacts")

    def listed(self):
        return [item.name for item in self.names_list() if item is not None]

    def wait_for_listed(self, what, names):
        try:
            return wait_for(what, lambda: self.listed() == names)
        except AssertionError as error:
            raise AssertionError(f"{error}; listed: {self.listed()}") from None

    def click(self, accessible):
        x, y, width, height = self.extents(accessible)
        self.session.xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                             "click", "1")

    def pick(self, name):
        """A click on the name in the list: it shows the contact, the list has the focus."""
        item = next(item for item in self.names_list() if item is not None and item.name == name)
        self.click(item)
        name_box = self.shown(self.window, "text", "Name")
        wait_for(f"{name} shown", lambda: self.text_of(name_box) == name)

    def focus_is_on(self, box_name):
        """The text box of that name has the focus, in the active window. (The list's current
        entry says it is focused wherever the focus is.)"""
        return any(box.name == box_name and box.getState().contains(self.pyatspi.STATE_FOCUSED)
                   for top in self.app
                   if top is not None and top.getState().contains(self.pyatspi.STATE_ACTIVE)
                   for box in self.descendants(top, self.pyatspi.ROLE_TEXT))

    def answer_message(self, containing):
        """The message the program shows, read and answered with Enter."""
        dialog = self.wait_for_dialog(f"a message saying {containing!r}")
        texts = [o.name for o in self.descendants(dialog, self.pyatspi.ROLE_LABEL)]
        self.assertTrue(any(containing in text for text in texts), texts)
        self.key("Return")
        wait_for("the message to close",
                 lambda: not dialog.getState().contains(self.pyatspi.STATE_SHOWING))

    # The tests run in the order of their names: one user's days.

    def test_1_at_first_every_control_stands_in_its_place(self):
        self.start()
        self.check_every_control_in_its_place()

    def test_2_a_larger_window_is_kept_for_the_next_start(self):
        designed = {name: (role, width, height) for role, name, _, _, width, height in
                    CONTROL_PLACES}
        self.session.xdotool("windowsize", self.window_id(), *map(str, LARGER_SIZE))
        self.wait_for_window_size("the larger window", lambda size: size == LARGER_SIZE)

        def grown(name, role=None):
            designed_role, width, height = designed[name]
            _, _, now_width, now_height = self.place_in_window(role or designed_role, name)
            return now_width > pixels(width), now_height > pixels(height)

        # The list grows both ways, the boxes in width; the two Products lines are one box.
        self.assertEqual(grown("Contacts"), (True, True))
        self.assertEqual(grown("Name"), (True, False))
        self.assertEqual(grown("Internet Address"), (True, False))
        products = self.shown(self.window, "text", "Products")
        self.assertTrue(products.getState().contains(self.pyatspi.STATE_MULTI_LINE))
        self.assertEqual(grown("Products"), (True, True))
        self.assertEqual(grown("Exit"), (False, False))
        self.exit_with_ctrl_q()
        self.assertEqual(self.saved_window_size(), {
            "Width": str(LARGER_SIZE[0] * TWIPS_PER_PIXEL),
            "Height": str(LARGER_SIZE[1] * TWIPS_PER_PIXEL), "Maximized": "0"})
        # The eleven lines of the settings file stay eleven.
        with open(os.path.join(self.session.data_folder, "Contacts.INI"), "rb") as file:
            self.assertEqual(len(file.read().splitlines()), 11)

        self.start()
        self.wait_for_window_size("the larger window again", lambda size: size == LARGER_SIZE)

    def test_3_a_maximized_window_is_kept_with_the_size_to_come_back_to(self):
        screen_width, screen_height = self.screen_size()
        self.toggle_maximized()
        self.wait_for_window_size("the window maximized", lambda size: size[0] == screen_width)
        _, _, _, list_height = self.place_in_window("list", "Contacts")
        self.assertGreater(list_height, screen_height // 2)
        self.exit_with_ctrl_q()
        self.assertEqual(self.saved_window_size()["Maximized"], "1")
        self.assertEqual(self.saved_window_size()["Width"],
                         str(LARGER_SIZE[0] * TWIPS_PER_PIXEL))

        self.start()
        self.wait_for_window_size("the window maximized again",
                                  lambda size: size[0] == screen_width)
        self.toggle_maximized()
        self.wait_for_window_size("the size before maximizing", lambda size: size == LARGER_SIZE)

        # Back at the first size (the least there is), every control is in its place again.
        self.session.xdotool("windowsize", self.window_id(), "100", "100")
        self.wait_for_window_size("the first size", lambda size: size == FIRST_SIZE)
        self.check_every_control_in_its_place()

    def test_4_each_key_does_its_command(self):
        # Pressed with the name list holding the focus: no box takes any of them.
        cases = [
            ("F1 shows About", "F1", self.about_is_shown),
            ("Ctrl+F opens the search with the focus in its text", "ctrl+f",
             self.search_is_open_for_typing),
            ("Ctrl+N empties the boxes with the focus in Name", "ctrl+n",
             self.boxes_are_empty_for_a_new_contact),
        ]
        for what, key, check in cases:
            with self.subTest(what):
                self.focus_main_window()
                self.pick("Carver")
                self.key(key)
                check()

    def about_is_shown(self):
        self.answer_message("contact files are kept")

    def search_is_open_for_typing(self):
        wait_for("the search window", lambda: self.top_level("Search"))
        wait_for("the focus in the search text",
                 lambda: self.focus_is_on("Search Text"))
        self.key("Escape")  # Done
        wait_for("the search window to close", lambda: self.top_level("Search") is None)

    def boxes_are_empty_for_a_new_contact(self):
        name_box = self.shown(self.window, "text", "Name")
        wait_for("the Name box emptied", lambda: self.text_of(name_box) == "")
        wait_for("the focus in Name", lambda: self.focus_is_on("Name"))
        self.assertEqual(self.text_of(self.shown(self.window, "text", "Contact")), "")

    def test_5_deletes_are_undone_and_redone_step_by_step(self):
        listed = list(NAMES)
        for name in ("Baker", "Dunn", "Abbott"):
            self.pick(name)
            self.key("Delete")  # in the name list
            listed.remove(name)
            self.wait_for_listed(f"{name} deleted", listed)
        self.key("ctrl+z")
        self.wait_for_listed("the last delete undone", ["Abbott", "Carver", "Ellis"])

        # A text box keeps these keys for its own text: the list stays as it is. A "q" typed
        # after the keys shows that they have been taken, and where they left the cursor.
        box_keys = [
            ("Delete deletes a character", ["Home", "Delete"], "qed"),
            ("Ctrl+Z undoes the typing", ["ctrl+z"], "q"),
            ("Ctrl+Shift+Z redoes the typing", ["ctrl+z", "ctrl+shift+z"], "Zedq"),
            ("Ctrl+Y is no redo of the list's", ["ctrl+y"], "Zedq"),
        ]
        name_box = self.shown(self.window, "text", "Name")
        for what, keys, left in box_keys:
            with self.subTest(what):
                self.key("ctrl+n")
                wait_for("the focus in Name", lambda: self.focus_is_on("Name"))
                self.type_text("Zed")
                wait_for("the name typed", lambda: self.text_of(name_box) == "Zed")
                self.key(*keys, "q")
                wait_for(f"{left!r} in the Name box", lambda: self.text_of(name_box) == left)
                self.assertEqual(self.listed(), ["Abbott", "Carver", "Ellis"])
                self.key("ctrl+a", "BackSpace")
                wait_for("the Name box emptied", lambda: self.text_of(name_box) == "")

        self.click(self.names_list())
        for keys, listed in [("ctrl+z", ["Abbott", "Carver", "Dunn", "Ellis"]),
                             ("ctrl+z", NAMES),
                             ("ctrl+shift+z", ["Abbott", "Carver", "Dunn", "Ellis"]),
                             ("ctrl+y", ["Abbott", "Carver", "Ellis"])]:
            self.key(keys)
            self.wait_for_listed(f"the list after {keys}", listed)

        self.key("ctrl+s")
        self.answer_message("saved")
        self.assertEqual(
            session.listed_names(os.path.join(self.session.data_folder, "Contact1.CON")),
            ["Abbott", "Carver", "Ellis"])
        self.exit_with_ctrl_q()

    def import_from_preview(self):
        preview = wait_for("the import preview", lambda: self.top_level("Import contacts"))
        self.press(self.shown(preview, "push button", "Import"))
        wait_for("the preview to close", lambda: self.top_level("Import contacts") is None)

    def test_6_files_given_to_dexmoor_are_imported(self):
        files = {}
        for name in ("Grace Hopper", "Alan Turing"):
            files[name] = os.path.join(self.session.work.name, name.split()[0] + ".vcf")
            with open(files[name], "w") as file:
                file.write(vcard(name))

        # To a new copy, and to the running one from a second copy, which ends at once.
        self.start(files["Grace Hopper"])
        self.import_from_preview()
        self.answer_message("Imported 1 contact")
        self.wait_for_listed("the first file's contact",
                             ["Abbott", "Carver", "Ellis", "Grace Hopper"])
        running = self.session.program
        second = self.session.start_program([files["Alan Turing"]])
        self.assertEqual(second.wait(TIMEOUT_S), 0)
        self.session.program = running
        self.import_from_preview()
        self.answer_message("Imported 1 contact")
        self.wait_for_listed("the second file's contact",
                             ["Abbott", "Alan Turing", "Carver", "Ellis", "Grace Hopper"])
        self.focus_main_window()
        self.key("ctrl+s")
        self.answer_message("saved")
        self.exit_with_ctrl_q()
        self.assertEqual(
            sorted(session.listed_names(os.path.join(self.session.data_folder, "Contact1.CON"))),
            ["Abbott", "Alan Turing", "Carver", "Ellis", "Grace Hopper"])

    def test_7_the_search_finds_as_the_user_types(self):
        self.start()
        self.focus_main_window()
        self.click(self.names_list())
        self.key("ctrl+f")
        wait_for("the search window", lambda: self.top_level("Search"))
        wait_for("the focus in the search text", lambda: self.focus_is_on("Search Text"))
        # No Enter and no button: the pause after typing is enough.
        self.type_text("Hop")
        self.wait_for_listed("the contacts found", ["Grace Hopper"])
        self.key("Escape")
        self.wait_for_listed("every contact again",
                             ["Abbott", "Alan Turing", "Carver", "Ellis", "Grace Hopper"])
        self.exit_with_ctrl_q()


if __name__ == "__main__":
    session.run(DailyUseTest, programs=[("openbox", "openbox"), ("xprop", "x11-utils")])
