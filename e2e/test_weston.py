"""End-to-end on Wayland: the real program in a Weston compositor nested in
the virtual X display, through Qt's Wayland support and through XWayland.
Each launch must start, show its whole accessibility tree, take typed keys
and calculate (with Space on the button and with Alt+O), and end with status 0 when its frame's close button is
clicked.

Run inside scripts/x-session --a11y; usage:
    test_weston.py PROGRAM OUTPUT_DIR
"""
import os
import re
import subprocess
import unittest

import pyatspi

from desktop import (OUTPUT_FOLDER, Picture, Program, TITLE, client_geometry, run_suite, suite, text_of,
                     wait_for, xdotool)

# The output's size; its window on the X display is as many times larger
# as its scale, and the suite's display is made large enough for scale 2.
OUTPUT_SIZE = (1024, 768)
# The program's own frame: its sides, and the caption bar within them.
FRAME_SIDE, TITLE_BAR, CLOSE_BUTTON_RIGHT = 3, 30, 26
# The classic caption colours, bar and text.
ACTIVE_CAPTION, ACTIVE_CAPTION_TEXT = (0, 0, 128), (255, 255, 255)
INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT = (128, 128, 128), (192, 192, 192)
# Label1 in the client area, and its size, at ratio 1.
LABEL1 = (56, 48, 317, 16)


class Weston:
    """A Weston compositor drawn in a window of the X display, which takes
    the X display's keyboard and pointer for its own."""

    def __init__(self, name, xwayland=False, scale=1):
        self.socket = "tirelon-%d-%s" % (os.getpid(), name)
        self.log = os.path.join(suite.output, name + "-weston.log")
        self.size = (OUTPUT_SIZE[0] * scale, OUTPUT_SIZE[1] * scale)
        command = ["weston", "--backend=x11-backend.so", "--width=%d" % OUTPUT_SIZE[0],
                   "--height=%d" % OUTPUT_SIZE[1],
                   "--scale=%d" % scale, "--socket=" + self.socket, "--idle-time=0", "--use-pixman"]
        if xwayland:
            command.append("--xwayland")
        with open(self.log, "w") as log:
            self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
        runtime = os.environ["XDG_RUNTIME_DIR"]
        wait_for("Weston's socket", lambda: os.path.exists(os.path.join(runtime, self.socket)))
        self.window_id = wait_for("Weston's window", self._window)
        self.x_display = wait_for("XWayland's display", self._x_display) if xwayland else None
        # Keys go to the X window under the pointer, so the pointer rests on the output.
        xdotool("mousemove", "--window", self.window_id, "5", str(self.size[1] - 5))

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

    def screenshot(self):
        return Picture.of_window(self.window_id, *self.size)

    def click(self, x, y):
        # Weston's X11 backend moves its pointer by the X pointer's steps, so
        # the two drift apart; a step into each of two opposite corners
        # pins Weston's pointer to the edge there, and the two agree again.
        width, height = self.size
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


def steady_screenshot(weston, drawn=lambda shot: shot.window_area() is not None):
    """The output once the window's opening animation is over: two
    screenshots alike, the window drawn in them."""
    before = weston.screenshot()

    def again():
        nonlocal before
        shot = weston.screenshot()
        steady = shot.data == before.data and drawn(shot)
        before = shot
        return shot if steady else None
    return wait_for("the window drawn and still", again)


def like(colour, expected):
    """Whether a colour on Weston's output is the one drawn: its X11 backend
    gives back 127 for 128, 254 for 255."""
    return max(abs(a - b) for a, b in zip(colour, expected)) <= 2


def caption_pixels(picture, area, colour):
    """How many pixels of the window's caption bar, between its icon and its
    close button, are of a colour."""
    left, top, width, _ = area
    return sum(like(picture.rgb(x, y), colour) for x in range(left + 31, left + width - CLOSE_BUTTON_RIGHT - 4)
               for y in range(top + FRAME_SIDE, top + TITLE_BAR - 1))


def label1_ink(picture, area, scale):
    """The rows Label1's text spans and the dark pixels it covers."""
    left, top = area[:2]
    x, y, width, height = (v * scale for v in LABEL1)
    x, y = left + x + FRAME_SIDE * scale, top + y + TITLE_BAR * scale
    inked = [(row, column) for row in range(y, y + height) for column in range(x, x + width)
             if max(picture.rgb(column, row)) < 100]
    rows = {row for row, _ in inked}
    return max(rows) - min(rows) + 1, len(inked)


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
        # Back round to the first box, typed over, and Alt+O: Weston's X11 backend passes Alt on.
        program.key("Tab")
        wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
        program.type("10")
        program.key("alt+o")
        wait_for("the volume after Alt+O", lambda: program.result.name == "20", timeout=10)

    def test_natively_it_works_from_the_keyboard_and_closes_cleanly(self):
        with Weston("native") as weston, started("native", native_environment(weston)) as program:
            self.check_tree_and_typing(program)
            # The window with the program's own frame, at its designed outer size.
            left, top, width, height = weston.screenshot().window_area()
            self.assertEqual((width, height), (424, 318))
            # The frame's close button: 18 pixels square, 8 from the right edge, centred in the 30-pixel title bar.
            weston.click(left + width - 17, top + 15)
            self.assertEqual(program.process.wait(timeout=30), 0)

    def check_caption_colours(self, name, scheme, active, inactive):
        """The frame drawn round the designed outer size, its caption bar in
        the active colours (bar, text) and, while the error box is active,
        in the inactive ones, with the environment's changes of `scheme`."""
        with Weston(name) as weston, started(name, dict(native_environment(weston), **scheme)) as program:
            first = program.boxes[0]
            wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
            shot = steady_screenshot(weston)
            area = shot.window_area()
            # A black outline round the designed outer size, as far as its corners.
            self.assertEqual(area[2:], (424, 318))
            left, top, width, height = area
            for corner in ((left, top), (left + width - 1, top), (left, top + height - 1),
                           (left + width - 1, top + height - 1)):
                self.assertTrue(like(shot.rgb(*corner), (0, 0, 0)), corner)
            # Of the caption bar's 9,400 pixels there, the most are the bar's, and some the text's.
            self.assertGreater(caption_pixels(shot, area, active[0]), 5000)
            self.assertGreater(caption_pixels(shot, area, active[1]), 100)
            self.assertEqual(caption_pixels(shot, area, inactive[0]), 0)

            # The error box is active now, the main window not: a box no wider
            # than half the caption bar leaves most of it in sight.
            program.type("a")
            program.key("Tab", "Tab", "Tab", "space")
            wait_for("the error box", lambda: program.top_level("Tirelon"))
            shot = steady_screenshot(weston)
            self.assertGreater(caption_pixels(shot, area, inactive[0]), 2500)
            self.assertGreater(caption_pixels(shot, area, inactive[1]), 50)
            elsewhere = sum(like(shot.rgb(x, y), active[0]) for y in range(shot.height)
                            for x in range(shot.width) if not (left <= x < left + width and top <= y < top + TITLE_BAR))
            self.assertGreater(elsewhere, 1000, "the box's caption bar is not the active one")
            subprocess.run(["import", "-window", weston.window_id, os.path.join(suite.output, name + ".png")])

    def test_natively_its_frame_shows_which_window_is_active(self):
        self.check_caption_colours("frame", {}, (ACTIVE_CAPTION, ACTIVE_CAPTION_TEXT),
                                   (INACTIVE_CAPTION, INACTIVE_CAPTION_TEXT))

    def test_natively_its_caption_takes_a_schemes_colours(self):
        # qt6ct's dark "darker" scheme: its selection's colours for the
        # active caption; it gives the inactive selection the same ones, so
        # an inactive caption is in its window's face and text.
        settings = os.path.join(suite.output, "qt6ct-darker")
        os.makedirs(os.path.join(settings, "qt6ct"), exist_ok=True)
        with open(os.path.join(settings, "qt6ct", "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\ncustom_palette=true\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n")
        scheme = {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": settings}
        bar, text, face = (0x12, 0x60, 0x8a), (0xf9, 0xf9, 0xf9), (0x42, 0x42, 0x45)
        with Weston("scheme") as weston, started("scheme", dict(native_environment(weston), **scheme)) as program:
            first = program.boxes[0]
            wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
            shot = steady_screenshot(weston, lambda shot: shot.bar_of(bar) is not None)
            # The caption bar, as wide as the window within its sides.
            left, top, width, height = shot.bar_of(bar)
            self.assertEqual((width, height), (424 - 2 * FRAME_SIDE, TITLE_BAR - FRAME_SIDE - 1))
            area = (left - FRAME_SIDE, top - FRAME_SIDE, 424, 318)
            self.assertGreater(caption_pixels(shot, area, bar), 5000)
            self.assertGreater(caption_pixels(shot, area, text), 100)

            program.type("a")
            program.key("Tab", "Tab", "Tab", "space")
            wait_for("the error box", lambda: program.top_level("Tirelon"))
            shot = steady_screenshot(weston, lambda shot: caption_pixels(shot, area, face) > 2500)
            self.assertGreater(caption_pixels(shot, area, (0xff, 0xff, 0xff)), 50)
            subprocess.run(["import", "-window", weston.window_id, os.path.join(suite.output, "scheme.png")])

    def test_natively_at_output_scale_2_the_window_is_drawn_twice_as_large(self):
        label1 = {}
        for scale in (1, 2):
            name = "scale-%d" % scale
            with Weston(name, scale=scale) as weston, started(name, native_environment(weston)) as program:
                first = program.boxes[0]
                wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
                shot = steady_screenshot(weston)
                subprocess.run(["import", "-window", weston.window_id, os.path.join(suite.output, name + ".png")])
                area = shot.window_area()
                self.assertEqual(area[2:], (424 * scale, 318 * scale))
                label1[scale] = label1_ink(shot, area, scale)
        (rows, ink), (rows_at_2, ink_at_2) = label1[1], label1[2]
        print("Label1: %d rows, %d pixels of ink at scale 1; %d rows, %d at scale 2" % (rows, ink, rows_at_2, ink_at_2))
        self.assertLessEqual(abs(rows_at_2 / rows / 2 - 1), 0.2)
        self.assertLessEqual(abs(ink_at_2 / ink / 4 - 1), 0.35)

    def test_through_xwayland_it_works_from_the_keyboard_and_closes_cleanly(self):
        with Weston("xwayland", xwayland=True) as weston, started("xwayland", xwayland_environment(weston)) as program:
            self.check_tree_and_typing(program)
            x, y, width, _ = client_area(weston.x_display)
            # Weston draws its frame's close button in the title bar, above the client's top-right corner.
            weston.click(x + width - 14, y - 13)
            self.assertEqual(program.process.wait(timeout=30), 0)


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER)
