# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as the accessibility tests run it: on its own X server, with its own data
folder, in a D-Bus session of the test's own (which holds the accessibility bus)."""

import atexit
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIPPED = 77
ATSPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TIMEOUT_S = 30  # generous, for the sanitizer build; a passing run takes a few seconds


def missing_package(programs=()):
    """Why the test cannot run (a program or module it needs is missing), or None.
    programs: further (program, Debian package) pairs."""
    needs = [("Xvfb", "xvfb"), ("xdotool", "xdotool"), ("dbus-run-session", "dbus-daemon"),
             *programs]
    for program, package in needs:
        if shutil.which(program) is None:
            return f"{program} is not installed (Debian package {package})"
    if not os.path.exists(ATSPI_BUS_LAUNCHER):
        return "the accessibility bus is not installed (Debian package at-spi2-core)"
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        return "pyatspi is not installed (Debian package python3-pyatspi)"
    return None


def encoded_line(text):
    """One line of a contact file: every character's code (plain ASCII here) plus 14."""
    return bytes(ord(c) + 14 for c in text) + b"\r\n"


def write_contact_file(path, password_line, names):
    records = [[name] + [""] * 10 for name in names]
    records += [[""] * 11] * (500 - len(records))
    with open(path, "wb") as file:
        file.write(encoded_line(password_line))
        for record in records:
            for field in record:
                file.write(encoded_line(field))


def listed_names(path):
    """The names in use in a contact file the program saved, in the file's order."""
    with open(path, "rb") as file:
        lines = file.read().split(b"\r\n")
    names = [bytes(code - 14 for code in lines[1 + 11 * record]).decode("latin-1")
             for record in range(500)]
    return [name for name in names if name]


def wait_for(what, condition):
    """Polls until condition() gives something true, as a user waits for the window to answer."""
    deadline = time.monotonic() + TIMEOUT_S
    while True:
        try:
            result = condition()
        except Exception:  # the tree changes while it is walked
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class Session:
    """The program running on its own X server over slots = {slot: (password line, names)};
    `environment`, when given, names the locale in place of the C locale. window_manager: a
    window manager runs on the server too (for maximizing), and the program is started by
    start_program rather than at once."""

    def __init__(self, program, slots, environment=None, window_manager=False):
        self.program_path = program
        self.work = tempfile.TemporaryDirectory()
        data_home = os.path.join(self.work.name, "data")
        self.data_folder = os.path.join(data_home, "Dexmoor")
        os.makedirs(self.data_folder)
        for slot, (password_line, names) in slots.items():
            write_contact_file(os.path.join(self.data_folder, f"Contact{slot}.CON"),
                               password_line, names)
        runtime = os.path.join(self.work.name, "runtime")
        os.mkdir(runtime, 0o700)
        home = os.path.join(self.work.name, "home")
        os.mkdir(home)

        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            display = ":" + display_number.readline().strip()

        self.env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=data_home,
                        XDG_RUNTIME_DIR=runtime, HOME=home,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        if environment:
            for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"):
                self.env.pop(variable, None)
            self.env.update(environment)
        self.helpers = []
        self.programs = []
        if window_manager:
            self.start(["openbox", "--config-file", "/etc/xdg/openbox/rc.xml"])
            # Ready once it names itself on the root window, as the standard asks.
            wait_for("the window manager", lambda: "window id" in subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                capture_output=True, text=True).stdout)
        else:
            self.start_program()

    def start_program(self, arguments=()):
        """A copy of the program; the last one started is self.program."""
        self.program = subprocess.Popen([self.program_path, *arguments], env=self.env)
        self.programs.append(self.program)
        return self.program

    def start(self, command):
        """A helper process (a screen reader) on the program's display, ended with the session."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.helpers.append(process)
        return process

    def close(self):
        for process in (*self.programs, *self.helpers, self.xvfb):
            if process.poll() is None:
                process.kill()
            process.wait()
        self.work.cleanup()

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)

    def focus_window(self, title_pattern):
        """No window manager runs here: the X focus is given to the window as one would."""
        self.xdotool("search", "--sync", "--onlyvisible", "--name", title_pattern,
                     "windowfocus", "--sync")


def find_application(pyatspi, pid=None):
    """The program on the accessibility bus, once it shows anything; the copy of that process
    id when one is given."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Dexmoor" and app.childCount > 0 and \
                (pid is None or app.get_process_id() == pid):
            return app
    return None


class ProgramTree:
    """For a test case: the accessibility tree of cls.session's last started program, as a
    screen reader reads it. cls.app is its application once find_application found it."""

    @classmethod
    def find_application(cls):
        import pyatspi
        return find_application(pyatspi, cls.session.program.pid)

    @classmethod
    def top_level(cls, name):
        import pyatspi
        for child in cls.app:
            if child is not None and child.name == name and \
                    child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None

    def descendants(self, root, role=None):
        found = []
        for child in root:
            if child is None:
                continue
            if role is None or child.getRole() == role:
                found.append(child)
            found += self.descendants(child, role)
        return found

    def named(self, root, role, name):
        matches = [o for o in self.descendants(root, role) if o.name == name]
        self.assertEqual(len(matches), 1, f"one {role} named {name!r} in {root.name!r}")
        return matches[0]

    def focused(self):
        import pyatspi
        for top in self.app:
            for accessible in self.descendants(top):
                if accessible.getState().contains(pyatspi.STATE_FOCUSED):
                    return accessible
        return None

    def press(self, accessible):
        """Presses a button through its accessible action, as a screen reader's user does."""
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names, f"{accessible.name!r} can be pressed")
        action.doAction(names.index("Press"))

    def text_of(self, accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    def wait_for_dialog(self, what):
        import pyatspi
        return wait_for(what, lambda: next(
            (top for top in self.app if top is not None and top.getRole() in (
                pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) and
             top.getState().contains(pyatspi.STATE_SHOWING)), None))


def run(test_case, programs=()):
    """The test's main: PROGRAM from the command line, the test case run in a D-Bus session of
    its own; exits 77 (skipped) when something it needs is missing."""
    if len(sys.argv) != 2:
        sys.exit(sys.modules["__main__"].__doc__)
    reason = missing_package(programs)
    if reason:
        print(f"SKIP: {reason}")
        sys.exit(SKIPPED)
    # The accessibility bus belongs to a D-Bus session: this test makes its own.
    if os.environ.get("DEXMOOR_OWN_BUS") != "1":
        os.environ["DEXMOOR_OWN_BUS"] = "1"
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)  # never the desktop's own accessibility bus
        # The accessibility bus's socket lies in the runtime folder (in ~/.cache without one):
        # a folder of the test's own keeps another test's bus, at the same time, from taking
        # its place. The test removes it at its end.
        os.environ["XDG_RUNTIME_DIR"] = os.environ["DEXMOOR_OWN_RUNTIME"] = tempfile.mkdtemp()
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    if os.environ.get("DEXMOOR_OWN_RUNTIME"):
        atexit.register(shutil.rmtree, os.environ["DEXMOOR_OWN_RUNTIME"], ignore_errors=True)
    runner = unittest.TextTestRunner(verbosity=2)
    result = runner.run(unittest.defaultTestLoader.loadTestsFromTestCase(test_case))
    sys.exit(0 if result.wasSuccessful() else 1)
