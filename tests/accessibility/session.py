# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program as the accessibility tests run it: on its own X server, with its own data
folder, in a D-Bus session of the test's own (which holds the accessibility bus)."""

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
    `environment`, when given, names the locale in place of the C locale."""

    def __init__(self, program, slots, environment=None):
        self.work = tempfile.TemporaryDirectory()
        data_home = os.path.join(self.work.name, "data")
        data_folder = os.path.join(data_home, "Dexmoor")
        os.makedirs(data_folder)
        for slot, (password_line, names) in slots.items():
            write_contact_file(os.path.join(data_folder, f"Contact{slot}.CON"), password_line,
                               names)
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
        self.program = subprocess.Popen([program], env=self.env)
        self.helpers = []

    def start(self, command):
        """A helper process (a screen reader) on the program's display, ended with the session."""
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.helpers.append(process)
        return process

    def close(self):
        for process in (*self.helpers, self.program, self.xvfb):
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


def find_application(pyatspi):
    """The program on the accessibility bus, once it shows anything."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Dexmoor" and app.childCount > 0:
            return app
    return None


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
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, *sys.argv])
    runner = unittest.TextTestRunner(verbosity=2)
    result = runner.run(unittest.defaultTestLoader.loadTestsFromTestCase(test_case))
    sys.exit(0 if result.wasSuccessful() else 1)
