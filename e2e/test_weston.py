"""End-to-end on Wayland: the real program in a Weston compositor nested in
the virtual X display, through Qt's Wayland support and through XWayland.
Each launch must start, show its whole accessibility tree, take typed keys
and calculate, and end with status 0 when its frame's close button is
clicked.

Run inside scripts/x-session --a11y; usage:
    test_weston.py PROGRAM OUTPUT_DIR
"""
import os
import re
import subprocess
import unittest

import pyatspi

from desktop import (OUTPUT_FOLDER, Program, TITLE, client_geometry, run_suite, suite, text_of, wait_for,
                     xdotool)

OUTPUT_SIZE = (1024, 768)


class Weston:
    """A Weston compositor drawn in a window of the X display, which takes
    the X display's keyboard and pointer for its own."""

    def __init__(self, name, xwayland=False):
        self.socket = "tirelon-%d-%s" % (os.getpid(), name)
        self.log = os.path.join(suite.output, name + "-weston.log")
        command = ["weston", "--backend=x11-backend.so", "--width=%d" % OUTPUT_SIZE[0],
                   "--height=%d" % OUTPUT_SIZE[1], "--socket=" + self.socket, "--idle-time=0", "--use-pixman"]
        if xwayland:
            command.append("--xwayland")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
        runtime = os.environ["XDG_RUNTIME_DIR"]
        wait_for("Weston's socket", lambda: os.path.exists(os.path.join(runtime, self.socket)))
        self.window_id = wait_for("Weston's window", self._window)
        self.x_display = wait_for("XWayland's display", self._x_display) if xwayland else None
        # Keys go to the X window under the pointer, so the pointer rests on the output.
        xdotool("mousemove", "--window", self.window_id, "5", str(OUTPUT_SIZE[1] - 5))

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        self.process.terminate()
        self.process.wait()

    @staticmethod
    def _window():
        found = subprocess.run(["xdotool", "search", "--class", "Weston Compositor"], capture_output=True, text=True)
        ids = found.stdout.split()
        return ids[0] if ids else None

    def _x_display(self):
        with open(self.log) as log:
            listening = re.search(r"xserver listening on display (:\d+)", log.read())
        return listening.group(1) if listening else None

    def light_area(self):
        """The bounds of the light pixels on the output: the one window on
        the dark, patterned background (the panel's clock, a short run of
        light pixels, is not counted)."""
        shot = subprocess.run(["import", "-window", self.window_id, "-depth", "8", "rgb:-"],
                              check=True, capture_output=True).stdout
        width, height = OUTPUT_SIZE

        def light(row, x):
            return min(row[3 * x:3 * x + 3]) >= 200

        rows = []
        for y in range(height):
            row = shot[3 * width * y:3 * width * (y + 1)]
            columns = [x for x in range(width) if light(row, x)]
            if len(columns) >= 300:
                rows.append((y, columns[0], columns[-1]))
        top, bottom = rows[0][0], rows[-1][0]
        left, right = min(r[1] for r in rows), max(r[2] for r in rows)
        return left, top, right - left + 1, bottom - top + 1

    def click(self, x, y):
        # Weston's X11 backend moves its pointer by the X pointer's steps, so
        # the two drift apart; a step into each of two opposite corners
        # pins Weston's pointer to the edge there, and the two agree again.
        width, height = OUTPUT_SIZE
        xdotool("mousemove", "--window", self.window_id, "0", "0", "sleep", "0.1",
                "mousemove", "--window", self.window_id, str(width - 1), str(height - 1), "sleep", "0.1",
                "mousemove", "--window", self.window_id, str(x), str(y), "sleep", "0.1", "click", "1")


def started(name, environment):
    """The program on the compositor, its errors kept in the output folder."""
    with open(os.path.join(suite.output, name + "-program.log"), "w") as log:
        return Program(suite.program, stderr=log, environment=environment)


def client_area(x_display):
    """Where the main window's client area is on XWayland's screen."""
    environment = dict(os.environ, DISPLAY=x_display)
    found = subprocess.run(["xdotool", "search", "--name", "^" + TITLE + "$"],
                           env=environment, check=True, capture_output=True, text=True).stdout.split()
    return client_geometry(found[0], environment)


def native_environment(weston):
    return dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=weston.socket)


def xwayland_environment(weston):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=weston.x_display)
    environment.pop("WAYLAND_DISPLAY", None)
    return environment


class OnWeston(unittest.TestCase):
    def check_tree_and_typing(self, program):
        self.assertEqual([box.name for box in program.boxes], ["dłogość", "szerokość", "wysokość"])
        self.assertEqual({box.description for box in program.boxes}, {"TYLKO CYFRY!"})
        self.assertEqual([button.name for button in program.buttons], ["OBLICZ !"])
        first = program.boxes[0]
        wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertEqual(text_of(first), "0")
        # Typed over the selected "0"; the button is reached with Tab and pressed with Space.
        program.type("100")
        program.key("Tab")
        program.type("50")
        program.key("Tab")
        program.type("40")
        program.key("Tab", "space")
        wait_for("the volume", lambda: program.result.name == "200", timeout=10)
        self.assertEqual([text_of(box) for box in program.boxes], ["100", "50", "40"])

    def test_natively_it_works_from_the_keyboard_and_closes_cleanly(self):
        with Weston("native") as weston, started("native", native_environment(weston)) as program:
            self.check_tree_and_typing(program)
            # The window with the toolkit's own frame, at its designed outer size.
            left, top, width, height = weston.light_area()
            self.assertEqual((width, height), (424, 318))
            # The frame's close button: 18 pixels square, 8 from the right edge, centred in the 30-pixel title bar.
            weston.click(left + width - 17, top + 15)
            self.assertEqual(program.process.wait(timeout=30), 0)

    def test_through_xwayland_it_works_from_the_keyboard_and_closes_cleanly(self):
        with Weston("xwayland", xwayland=True) as weston, started("xwayland", xwayland_environment(weston)) as program:
            self.check_tree_and_typing(program)
            x, y, width, _ = client_area(weston.x_display)
            # Weston draws its frame's close button in the title bar, above the client's top-right corner.
            weston.click(x + width - 14, y - 13)
            self.assertEqual(program.process.wait(timeout=30), 0)


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER)
