"""End-to-end: the real program started under a limit on its open files
(`ulimit -n`), side by side with a bare Qt window under the same limit: the
program comes of it at least as well as the bare window does. Where the
bare window shows, the program's window shows and stays up; where the bare
window ends, the program may still come up (a limit on the edge lets either
through on one run and not the next), and if it ends, what it says names the
cause, too many open files, not a display or a platform that would be
there.

Run inside scripts/x-session --wm --a11y; usage:
    test_file_limit.py PROGRAM BARE_WINDOW
"""
import resource
import unittest

from desktop import TITLE, Limited, run_suite, suite

# Open files at once: too few for Qt to load its platform, too few for its
# event loop, and, where a bare window starts, too few for the program's
# start-up work beside Qt's own as well.
LIMITS = (4, 6, 7, 8, 12)


class FileLimit(unittest.TestCase):
    def test_the_program_comes_up_as_a_bare_window_does_or_says_why_not(self):
        for files in LIMITS:
            with self.subTest(limit=files):
                limit = (resource.RLIMIT_NOFILE, files)
                with Limited(suite.bare_window, *limit) as bare:
                    expected, _ = bare.outcome()
                with Limited(suite.program, *limit) as program:
                    (outcome, detail), said = program.outcome(), program.said()
                if expected == "shown":
                    self.assertEqual(outcome, "shown", said)
                if outcome == "shown":
                    self.assertEqual(detail, TITLE)
                elif outcome == "ended":
                    self.assertIn("too many open files", said.lower())


if __name__ == "__main__":
    run_suite(("bare_window", dict(help="a bare Qt window, started under the same limits")))
