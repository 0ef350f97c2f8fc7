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
import unittest

from desktop import TITLE, Limited, run_suite, suite

# In kibibytes, as ulimit -v takes them: too little for the helper threads
# the program starts with, where a thread's allocator finds no room for
# its own heap, and, at the least, for one of Qt's own threads.
LIMITS = (100000, 110000, 140000)


class AddressSpaceLimit(unittest.TestCase):
    def test_the_program_comes_up_as_a_bare_window_does(self):
        for kibibytes in LIMITS:
            with self.subTest(limit=kibibytes):
                limit = (resource.RLIMIT_AS, kibibytes * 1024)
                with Limited(suite.bare_window, *limit) as bare:
                    expected, _ = bare.outcome()
                if expected == "ended":
                    # Below what Qt itself needs here (how much depends on
                    # the machine's libraries and caches): nothing to match.
                    self.skipTest("the bare window ended: " + bare.said())
                with Limited(suite.program, *limit) as program:
                    outcome = program.outcome()
                    self.assertEqual(outcome, (expected, TITLE if expected == "shown" else None),
                                     program.said())


if __name__ == "__main__":
    run_suite(("bare_window", dict(help="a bare Qt window, started under the same limits")))
