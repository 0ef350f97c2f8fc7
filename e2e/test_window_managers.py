"""End-to-end: the window under a window manager people use, launch after
launch, since a window manager's placing can race the program's start.

Run inside scripts/x-session --wm NAME --a11y [--screen WxH]; usage:
    test_window_managers.py PROGRAM LAUNCHES [--keeps-on-screen]

--keeps-on-screen: the window manager refuses every client's request to put
a window past the screen's edge; the frame is then expected at the right edge.
"""
import subprocess
import unittest

import pyatspi

from desktop import DESIGNED_FRAME, Tirelon, frame_geometry, run_suite, suite, text_of, wait_for, xdotool


def screen_width():
    shown = subprocess.run(["xdpyinfo"], check=True, capture_output=True, text=True).stdout
    return int(shown.split("dimensions:", 1)[1].split("x", 1)[0])


class WindowManager(unittest.TestCase):
    def type_straight_after(self, program, caption, box, typed):
        """Dismisses the message box once it has the keyboard, as a person
        would who sees it, and types at once: no key may be lost."""
        window, _ = program.message(caption)
        wait_for("the box " + caption + " active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
        program.key("Return")
        program.type(typed)
        wait_for("%r typed after the box %s" % (typed, caption), lambda: text_of(box).endswith(typed), timeout=10)

    def test_every_launch_opens_at_its_place_and_works_from_the_keyboard(self):
        for launch in range(1, suite.launches + 1):
            # A failed launch's program must not linger into the next.
            with self.subTest(launch=launch), Tirelon(suite.program) as program:
                self.check_a_launch(program)

    def check_a_launch(self, program):
        # The designed frame, whatever the screen: on a narrow one it reaches past the right edge.
        x, y, width, height = DESIGNED_FRAME
        expected = DESIGNED_FRAME
        if suite.keeps_on_screen:
            expected = (min(x, screen_width() - width), y, width, height)
        program.wait_for_frame(expected, timeout=10)
        if suite.keeps_on_screen and expected != DESIGNED_FRAME:
            # Any client's request is refused alike: here a plain move, from outside the program.
            xdotool("windowmove", program.window_id, "567", "155")
            self.assertEqual(frame_geometry(program.window_id), expected)
        first = program.boxes[0]
        self.assertEqual(text_of(first), "0")

        # Untouched boxes give the zero message; then the keys typed go to the box.
        program.key("alt+o")
        self.type_straight_after(program, "BŁĄD!!", first, "12")
        wait_for("the error mark", lambda: program.result.name == " BŁĄD!")

        # Letters give the conversion message; again nothing typed after it is lost.
        program.key("ctrl+a")
        program.type("x")
        program.key("alt+o")
        self.type_straight_after(program, "Tirelon", first, "34")
        self.assertEqual(text_of(first), "x34")

        self.assertEqual(program.close(), 0)


if __name__ == "__main__":
    run_suite(("launches", dict(type=int, help="how many times the program is started")),
              ("--keeps-on-screen", dict(action="store_true",
                                         help="the window manager keeps every window within the screen")))
