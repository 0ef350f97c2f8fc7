"""End-to-end: the real program started under a limit on its address space
(`ulimit -v`), side by side with a bare Qt window under the same limit: the
program comes of it as the bare window does. Where the bare window shows,
the program's window shows and stays up; where Qt itself finds no thread
for reading the display and the bare window waits without showing, the
program waits too, and does not crash. A limit under which the bare window
itself ends is too small to compare with, and is skipped.

Run inside scripts/x-session --wm --a11y; usage:
    test_address_space_limit.py PROGRAM BARE_WINDOW
"""
import resource
import subprocess
import time
import unittest

from desktop import TITLE, StartedProcess, run_suite, suite, xdotool

# In kibibytes, as ulimit -v takes them: too little for the helper threads
# the program starts with, where a thread's allocator finds no room for
# its own heap, and, at the least, for one of Qt's own threads.
LIMITS = (100000, 110000, 140000)
# How long a program has to show its window, generous for loaded machines,
# and how long it must then stay up.
SHOWS_WITHIN_SECONDS = 15
STAYS_UP_SECONDS = 3


class Limited(StartedProcess):
    """A program started with its address space limited."""

    def __init__(self, program, kibibytes):
        limit = kibibytes * 1024
        self.process = subprocess.Popen(
            [program], stderr=subprocess.PIPE, text=True,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_AS, (limit, limit)))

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


class AddressSpaceLimit(unittest.TestCase):
    def test_the_program_comes_up_as_a_bare_window_does(self):
        for kibibytes in LIMITS:
            with self.subTest(limit=kibibytes):
                with Limited(suite.bare_window, kibibytes) as bare:
                    expected, _ = bare.outcome()
                if expected == "ended":
                    # Below what Qt itself needs here (how much depends on
                    # the machine's libraries and caches): nothing to match.
                    self.skipTest("the bare window ended: " + bare.said())
                with Limited(suite.program, kibibytes) as program:
                    outcome = program.outcome()
                    self.assertEqual(outcome, (expected, TITLE if expected == "shown" else None),
                                     program.said())


if __name__ == "__main__":
    run_suite(("bare_window", dict(help="a bare Qt window, started under the same limits")))
