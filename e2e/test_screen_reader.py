"""End-to-end with a real screen reader: Orca reads the real program, and
what reaches the synthesiser is checked, utterance by utterance.

Orca and speech-dispatcher are the test's own (screen_reader.py): the
synthesiser is a recorder that makes no sound. Orca's debug file is kept in
the output folder, with what was heard (heard.txt), for a failure's story.
The desktop speaks Polish.

Run inside scripts/x-session --wm --a11y with LOCPATH holding pl_PL.UTF-8; usage:
    test_screen_reader.py PROGRAM OUTPUT_DIR
"""
import os
import subprocess
import time
import unittest

import pyatspi

from desktop import OUTPUT_FOLDER, TITLE, Tirelon, run_suite, suite
from screen_reader import Orca, SpeechDispatcher, containing, fresh_folder, starting

# Each calculation's outcome is heard as the program's notification, which
# Orca reads with its role name first.
NOTIFICATION = "powiadomienie "


def outcome_heard(result):
    """How an outcome is heard: the result field's text with the words round
    it, each without its spaces, and the full stop Orca adds."""
    return NOTIFICATION + "Akwarium mieści: %s litrów wody." % result.strip()


def notifications(lines):
    return [line for line in lines if line.startswith(NOTIFICATION)]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        subprocess.run(["setxkbmap", "pl"], check=True)  # Polish letters typed as a Polish keyboard sends them
        home = fresh_folder(os.path.join(suite.output, "home"))
        self.speech = SpeechDispatcher(suite.output, home)
        self.addCleanup(self.speech.stop)
        self.orca = Orca(suite.output, home, self.speech)
        self.addCleanup(self.orca.stop)
        # Orca's greeting: the way to the synthesiser is open.
        self.speech.wait_to_hear(0, "Czytnik ekranowy jest włączony.")

    def focus_and_hear(self, keys, name, text):
        """Moves the focus with keys onto the box named name; Orca names it,
        reads its whole text, selected, and its hint. Gives what was heard
        from the name to the hint."""
        self.speech.wait_for_quiet()
        mark = self.speech.mark()
        self.program.key(*keys)
        selected = [text + " zaznaczono."] if text else []
        return self.speech.wait_to_hear(mark, starting(name), *selected, "TYLKO CYFRY!")

    def test_orca_reads_every_box_whole_and_hears_every_result(self):
        speech = self.speech
        mark = speech.mark()
        # Qt reports each key a busy screen reader answers late; that goes to a file.
        with open(os.path.join(suite.output, "program-errors.txt"), "w") as errors:
            self.program = program = self.enterContext(Tirelon(suite.program, stderr=errors))
        boxes = program.boxes

        with self.subTest("first focus: the window, then the first box and its whole text"):
            speech.wait_to_hear(mark, starting(TITLE), starting("dłogość"), "0 zaznaczono.", "TYLKO CYFRY!")

        with self.subTest("a Tab round"):
            program.type("100")
            self.focus_and_hear(["Tab"], "szerokość", "0")
            program.type("50")
            self.focus_and_hear(["Tab"], "wysokość", "0")
            program.type("40")
            mark = speech.mark()
            program.key("Tab")
            speech.wait_to_hear(mark, starting("OBLICZ !"))
            self.focus_and_hear(["Tab"], "dłogość", "100")

        with self.subTest("a box read again whole"):
            mark = speech.mark()
            program.key("KP_Enter")  # Orca's "where am I"
            lines = speech.wait_to_hear(mark, starting("dłogość"), containing("100"))
            self.assertFalse(any(" 10 " in " %s " % line for line in lines), lines)

        with self.subTest("a result heard unprompted, once, the focus staying"):
            mark = speech.mark()
            program.key("alt+o")
            speech.wait_to_hear(mark, outcome_heard("200"))
            self.assertTrue(boxes[0].getState().contains(pyatspi.STATE_FOCUSED))
            self.assertEqual(notifications(speech.since(mark)), [outcome_heard("200")])

        with self.subTest("a second result"):
            program.type("45")
            self.focus_and_hear(["Tab"], "szerokość", "50")
            program.type("30")
            self.focus_and_hear(["Tab"], "wysokość", "40")
            program.type("35")
            mark = speech.mark()
            program.key("alt+o")
            speech.wait_to_hear(mark, outcome_heard("47,25"))
            self.assertEqual(notifications(speech.since(mark)), [outcome_heard("47,25")])

        with self.subTest("Polish letters, spaces and an empty box, read whole"):
            program.key("ctrl+a")
            program.type("zażółć gęślą jaźń")
            self.focus_and_hear(["shift+Tab"], "szerokość", "30")
            program.key("BackSpace")
            self.focus_and_hear(["Tab"], "wysokość", "zażółć gęślą jaźń")
            lines = self.focus_and_hear(["shift+Tab"], "szerokość", "")
            self.assertFalse(any("zaznaczono" in line for line in lines), lines)
            program.type("30")
            self.focus_and_hear(["Tab"], "wysokość", "zażółć gęślą jaźń")

        with self.subTest("the conversion error box"):
            mark = speech.mark()
            program.key("alt+o")
            speech.wait_to_hear(mark, containing("Tirelon"), "'zażółć gęślą jaźń' is not a valid integer value.",
                                starting("OK"))
            self.assertEqual(program.message("Tirelon")[0].getRole(), pyatspi.ROLE_ALERT)
            mark = speech.mark()
            program.dismiss("Tirelon")
            time.sleep(2)  # time enough for a result to be heard, were one announced
            self.assertEqual(notifications(speech.since(mark)), [])

        with self.subTest("the zero box, then the error mark"):
            program.key("ctrl+a")
            program.type("0")
            mark = speech.mark()
            program.key("alt+o")
            speech.wait_to_hear(mark, containing("BŁĄD!!"), "podane dane nie są odpowiednie. Podaj dane w centymetrach.",
                                starting("OK"))
            self.assertEqual(program.message("BŁĄD!!")[0].getRole(), pyatspi.ROLE_ALERT)
            mark = speech.mark()
            program.dismiss("BŁĄD!!")
            speech.wait_to_hear(mark, outcome_heard(" BŁĄD!"))
            self.assertEqual(notifications(speech.since(mark)), [outcome_heard(" BŁĄD!")])
            self.assertTrue(boxes[2].getState().contains(pyatspi.STATE_FOCUSED))

        self.assertEqual(program.close(), 0)


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER)
