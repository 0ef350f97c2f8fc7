"""The real program on a virtual desktop, as the end-to-end suites meet it:
started, typed into and clicked with xdotool, and read through the
accessibility bus.
"""
import argparse
import os
import resource
import subprocess
import sys
import time
import unittest

import pyatspi

TITLE = "Tirelon - Dulcimo 2003 - www.dulcimo.example"
# Where the window's frame opens on X11, and its outer size: x, y, width, height.
DESIGNED_FRAME = (566, 118, 424, 318)

# What the suite's command line gives its tests (suite.program, ...), filled
# in by run_suite.
suite = argparse.Namespace(desktop="x11")
# The folder a suite keeps what its tests leave (screenshots, logs), as its
# second argument.
OUTPUT_FOLDER = ("output", dict(help="a folder for what the tests leave behind"))
# The desktop integration the program is built with (TIRELON_DESKTOP). Only
# x11 puts the window at its designed place and writes an empty caption over
# the name Qt puts in its place; plain leaves both to the window manager and Qt.
DESKTOP_INTEGRATION = ("--desktop", dict(choices=("x11", "plain"), default="x11",
                                          help="the program's desktop integration"))


def run_suite(*options):
    """Runs the tests of the script being run, verbosely, from its command
    line: SCRIPT PROGRAM [options...]. Each option is an argparse name and
    its settings, in order; its value lands in `suite` beside
    `suite.program`, and an output folder is made."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program", help="the program under test")
    for name, settings in options:
        parser.add_argument(name, **settings)
    parser.parse_args(namespace=suite)
    if getattr(suite, "output", None):
        os.makedirs(suite.output, exist_ok=True)
    unittest.main(module="__main__", argv=[sys.argv[0], "-v"])


def wait_for(what, probe, timeout=30.0):
    """Polls until probe gives something true; generous, for loaded machines."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def client_geometry(window_id, environment=None):
    """The window's client area on the screen, from xwininfo: x, y, width, height."""
    info = subprocess.run(["xwininfo", "-id", window_id], env=environment,
                          check=True, capture_output=True, text=True).stdout
    fields = dict(line.strip().split(": ", 1) for line in info.splitlines() if ": " in line)
    return tuple(int(fields[name]) for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


def frame_geometry(window_id):
    """The window's outer bounds: its client area grown by the frame the window manager reports."""
    extents = subprocess.run(["xprop", "-id", window_id, "_NET_FRAME_EXTENTS"],
                             check=True, capture_output=True, text=True).stdout
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    x, y, width, height = client_geometry(window_id)
    return (x - left, y - top, width + left + right, height + top + bottom)


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def app_of(process):
    """The running process's application on the accessibility bus, once it is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def top_level_of(app, name):
    """The application's shown top-level window of that name, if any."""
    for window in app:
        if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class StartedProcess:
    """A program a test started (its Popen is `process`); as a context, a
    program the test left running ends with it."""

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.end()

    def end(self):
        """Ends the program if it still runs."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


# How long a program started under a limit has to show its window,
# generous for loaded machines, and how long it must then stay up.
SHOWS_WITHIN_SECONDS = 15
STAYS_UP_SECONDS = 3


class Limited(StartedProcess):
    """A program started under a limit on one of the system's resources
    (a kind the `resource` module names RLIMIT_...), its standard error
    kept for what it said."""

    def __init__(self, program, kind, limit):
        self.process = subprocess.Popen(
            [program], stderr=subprocess.PIPE, text=True,
            preexec_fn=lambda: resource.setrlimit(kind, (limit, limit)))

    def _window(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def outcome(self):
        """What came of the start: ("shown", the window's name) once a window
        shows and stays up, ("waiting", None) if it runs on without one, or
        ("ended", its status)."""
        deadline = time.monotonic() + SHOWS_WITHIN_SECONDS
        window = None
        while window is None and time.monotonic() < deadline and self.process.poll() is None:
            window = self._window()
            time.sleep(0.1)
        if window is not None:
            time.sleep(STAYS_UP_SECONDS)
        if self.process.poll() is not None:
            return "ended", self.process.returncode
        if window is None:
            return "waiting", None
        return "shown", xdotool("getwindowname", window).strip()

    def said(self):
        self.end()
        return self.process.stderr.read()[-2000:]


class Program(StartedProcess):
    """The running program and its main window, as the accessibility bus
    shows them on whatever display it runs, typed into from the keyboard.

    Keys are sent with xdotool on the session's own X display and reach the
    window that has the keyboard there: the program's, or a compositor's
    nested in that display, which passes them on to the program."""

    # xdotool's pause between keys, in milliseconds: text is typed at the
    # keys' pace where a compositor passes the keys on, and a little faster
    # straight to an X client (Tirelon).
    typing_delay = 30
    key_delay = 30

    def __init__(self, program, *arguments, stderr=None, environment=None):
        self.process = subprocess.Popen([program, *arguments], stderr=stderr, env=environment)
        self.app = wait_for("the program on the accessibility bus", lambda: app_of(self.process))
        self.window = wait_for("the main window", lambda: self.top_level(TITLE))
        parts = list(descendants(self.window))
        self.boxes = [p for p in parts if p.getRole() == pyatspi.ROLE_TEXT]
        self.buttons = [p for p in parts if p.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        labels = [p for p in parts if p.getRole() == pyatspi.ROLE_LABEL]
        self.labels = {label.name: label for label in labels}
        # The result field is the label that starts out as "?".
        self.result = next(label for label in labels if label.name == "?")

    @property
    def button(self):
        return self.buttons[0]

    def top_level(self, name):
        return top_level_of(self.app, name)

    def type(self, text):
        # After "--", a text that starts with "-" is typed, not read as an option.
        xdotool("type", "--delay", str(self.typing_delay), "--", text)

    def key(self, *keys):
        xdotool("key", "--delay", str(self.key_delay), *keys)

    def message(self, caption):
        box = wait_for("the message box " + caption, lambda: self.top_level(caption))
        texts = [p.name for p in descendants(box) if p.getRole() == pyatspi.ROLE_LABEL and p.name]
        return box, texts

    def dismiss(self, caption):
        self.key("Return")
        wait_for("the box to close", lambda: self.top_level(caption) is None)


class Tirelon(Program):
    """The program on the X display, activated, clicked and closed with
    xdotool, and placed by the window manager."""

    typing_delay = 20

    def __init__(self, program, *arguments, stderr=None, environment=None):
        super().__init__(program, *arguments, stderr=stderr, environment=environment)
        self.window_id = wait_for("the X window", lambda: self._x_window(TITLE))
        first = self.boxes[0]
        wait_for("the focus in the first box",
                 lambda: self._activate() or first.getState().contains(pyatspi.STATE_FOCUSED))

    def _activate(self):
        # Asked again while waiting: a busy window manager may drop the first request.
        subprocess.run(["xdotool", "windowactivate", self.window_id], capture_output=True)
        return False

    @staticmethod
    def _x_window(name):
        found = subprocess.run(["xdotool", "search", "--name", "^" + name + "$"], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def wait_for_frame(self, expected=DESIGNED_FRAME, timeout=30.0):
        """Waits until the window's frame is at expected (x, y, width,
        height), or only of its size where the window manager places the
        window (the plain integration); if it never gets there, fails
        saying where it is."""
        checked = slice(None) if suite.desktop == "x11" else slice(2, None)
        try:
            wait_for("the frame at %s" % (expected,),
                     lambda: frame_geometry(self.window_id)[checked] == expected[checked], timeout)
        except AssertionError:
            where = frame_geometry(self.window_id)
            raise AssertionError("the frame is at %s, not %s" % (where, expected)) from None

    def click(self, accessible):
        x, y, width, height = extents(accessible)
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")

    def enter_sides(self, length, width, height):
        for box, text in zip(self.boxes, (length, width, height)):
            self.click(box)
            self.key("ctrl+a")
            self.type(text)

    def close(self):
        self.key("alt+F4")
        return self.process.wait(timeout=30)


def pixel(x, y):
    """The screen's colour at a point, as (red, green, blue)."""
    shown = subprocess.run(["import", "-window", "root", "-crop", "1x1+%d+%d" % (x, y), "-depth", "8", "txt:-"],
                           check=True, capture_output=True, text=True).stdout
    colour = shown.splitlines()[-1].split("#", 1)[1][:6]
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


class Picture:
    """A screenshot of a window, as its red, green and blue bytes."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    @classmethod
    def of_window(cls, window_id, width, height):
        shot = subprocess.run(["import", "-window", window_id, "-depth", "8", "rgb:-"],
                              check=True, capture_output=True).stdout
        return cls(shot, width, height)

    def rgb(self, x, y):
        at = 3 * (self.width * y + x)
        return tuple(self.data[at:at + 3])

    def light_area(self):
        """The bounds of the light window on the darker desktop: the rows with
        a long run of light pixels (a panel's clock is not counted)."""
        rows = []
        for y in range(self.height):
            columns = [x for x in range(self.width) if min(self.rgb(x, y)) >= 200]
            if len(columns) >= 300:
                rows.append((y, columns[0], columns[-1]))
        if not rows:
            return None
        top, bottom = rows[0][0], rows[-1][0]
        left, right = min(r[1] for r in rows), max(r[2] for r in rows)
        return left, top, right - left + 1, bottom - top + 1

    def bounds_of(self, colour):
        """The bounds of the pixels of a colour, or none."""
        points = [(x, y) for y in range(self.height) for x in range(self.width) if self.rgb(x, y) == colour]
        if not points:
            return None
        xs, ys = [x for x, _ in points], [y for _, y in points]
        return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1

    def bar_of(self, colour):
        """The bounds of the rows with a long run of a colour, as a caption
        bar has, or none."""
        rows = []
        for y in range(self.height):
            columns = [x for x in range(self.width) if self.rgb(x, y) == colour]
            if len(columns) >= 300:
                rows.append((y, columns[0], columns[-1]))
        if not rows:
            return None
        left, right = min(r[1] for r in rows), max(r[2] for r in rows)
        return left, rows[0][0], right - left + 1, rows[-1][0] - rows[0][0] + 1

    def window_area(self):
        """The light area, and round it the black outline of the frame the
        program draws itself, where it has one (a pixel wide at ratio 1)."""
        area = self.light_area()
        while area is not None:
            left, top, width, height = area
            right, bottom = left + width, top + height
            if left == 0 or top == 0 or right >= self.width or bottom >= self.height:
                break
            middle_x, middle_y = left + width // 2, top + height // 2
            edges = [(left - 1, middle_y), (right, middle_y), (middle_x, top - 1), (middle_x, bottom)]
            if any(self.rgb(x, y) != (0, 0, 0) for x, y in edges):
                break
            area = left - 1, top - 1, width + 2, height + 2
        return area

    def changed_from(self, before, outside=()):
        """The bounds of the pixels that differ from another picture, leaving out some areas."""
        xs, ys = [], []
        for y in range(self.height):
            for x in range(self.width):
                if any(l <= x < l + w and t <= y < t + h for l, t, w, h in outside):
                    continue
                if max(abs(a - b) for a, b in zip(self.rgb(x, y), before.rgb(x, y))) > 40:
                    xs.append(x)
                    ys.append(y)
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None
