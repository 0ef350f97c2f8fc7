"""End-to-end with a real screen reader: Orca reads the real program, and
what it says is read back from its debug file.

Orca runs with a settings folder of its own and speaks through
speech-dispatcher's dummy module, so nothing of the machine's user is read
or written and no sound is made. The desktop speaks Polish.

Run inside scripts/x-session --wm --a11y with LOCPATH holding pl_PL.UTF-8; usage:
    test_screen_reader.py PROGRAM OUTPUT_DIR
"""
import os
import re
import subprocess
import time
import unittest

import pyatspi

from desktop import OUTPUT_FOLDER, TITLE, Tirelon, run_suite, suite, wait_for

# SPEECH OUTPUT: 'text' followed by the voice, alone or in a list.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*(\{.*\}|\[.*\])?$")


class Orca:
    """A screen reader on the desktop, and everything it has said."""

    def __init__(self, folder):
        self.debug_file = os.path.join(folder, "orca-debug.txt")
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)  # a last run's would read as this one's
        home = os.path.join(folder, "home")
        prefs = os.path.join(folder, "orca-settings")
        speechd = os.path.join(home, ".config", "speech-dispatcher")
        for path in (home, prefs, speechd):
            os.makedirs(path, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n')
        # Orca writes its debug file through a buffer; each line is wanted as it is said.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n")
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"), LANG="pl_PL.UTF-8",
                           LANGUAGE="pl")
        self.output = open(os.path.join(folder, "orca-output.txt"), "w")
        self.process = subprocess.Popen(["orca", "--replace", "-u", prefs, "--debug-file", self.debug_file],
                                        env=environment, stdout=self.output, stderr=subprocess.STDOUT)
        wait_for("Orca to start", lambda: "ORCA: Startup complete" in self._log(), timeout=60)

    def _log(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def spoken(self):
        """Every string spoken so far, in order."""
        found = (SPOKEN.search(line) for line in self._log().splitlines())
        return [match.group(1).strip() for match in found if match]

    def mark(self):
        return len(self.spoken())

    def since(self, mark):
        return self.spoken()[mark:]

    def wait_to_say(self, mark, *wanted, timeout=30.0):
        """Waits until each wanted string has been spoken whole since mark, in order."""
        def said():
            lines = self.since(mark)
            position = 0
            for string in wanted:
                try:
                    position = lines.index(string, position) + 1
                except ValueError:
                    return None
            return lines
        try:
            return wait_for("Orca to say " + repr(wanted), said, timeout)
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said %r" % (wanted, self.since(mark))) from None

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.output.close()


def starting_with(lines, prefix):
    return [line for line in lines if line.startswith(prefix)]


def announced(lines, prefix, text):
    """The lines that announce text after the notification's role name, as Orca
    words it (a full stop added where the text ends without one)."""
    return [line for line in lines
            if line.startswith(prefix) and line[len(prefix):].strip().rstrip(".") == text.strip().rstrip(".")]


class ScreenReader(unittest.TestCase):
    def setUp(self):
        subprocess.run(["setxkbmap", "pl"], check=True) # Polish letters typed as a Polish keyboard sends them
        self.orca = Orca(suite.output)
        self.addCleanup(self.orca.stop)

    def focus_and_hear(self, keys, name, text):
        """Moves the focus with keys onto the box named name; Orca names it and reads its whole text."""
        mark = self.orca.mark()
        self.program.key(*keys)
        lines = self.orca.wait_to_say(mark, text + " zaznaczono." if text else "TYLKO CYFRY!")
        self.assertTrue(starting_with(lines, name), lines)
        return lines

    def test_orca_reads_every_box_whole_and_hears_every_result(self):
        orca = self.orca
        mark = orca.mark()
        # Qt reports each key a busy screen reader answers late; that goes to a file.
        with open(os.path.join(suite.output, "program-errors.txt"), "w") as errors:
            self.program = program = self.enterContext(Tirelon(suite.program, stderr=errors))
        boxes = program.boxes

        with self.subTest("first focus: the window, then the first box and its whole text"):
            lines = orca.wait_to_say(mark, "0 zaznaczono.", "TYLKO CYFRY!")
            self.assertTrue(starting_with(lines, TITLE), lines)
            self.assertTrue(starting_with(lines, "dłogość"), lines)

        with self.subTest("a Tab round"):
            program.type("100")
            self.focus_and_hear(["Tab"], "szerokość", "0")
            program.type("50")
            self.focus_and_hear(["Tab"], "wysokość", "0")
            program.type("40")
            mark = orca.mark()
            program.key("Tab")
            wait_for("the button's name", lambda: starting_with(orca.since(mark), "OBLICZ !"))
            self.focus_and_hear(["Tab"], "dłogość", "100")

        with self.subTest("a box read again whole"):
            mark = orca.mark()
            program.key("KP_Enter")  # Orca's "where am I"
            wait_for("the box read again", lambda: [line for line in orca.since(mark) if "100" in line])
            lines = orca.since(mark)
            self.assertTrue(any(line.startswith("dłogość") for line in lines), lines)
            self.assertFalse(any(" 10 " in " %s " % line for line in lines), lines)

        with self.subTest("a result spoken unprompted, the focus staying"):
            mark = orca.mark()
            program.key("alt+o")
            wait_for("the result", lambda: any(line.endswith(" 200.") for line in orca.since(mark)))
            self.assertTrue(boxes[0].getState().contains(pyatspi.STATE_FOCUSED))
            # Orca names the role first: "powiadomienie 200."
            notification = next(line for line in orca.since(mark) if line.endswith(" 200."))[: -len("200.")]
            self.assertEqual(len(announced(orca.since(mark), notification, "200")), 1)

        with self.subTest("a second result"):
            program.type("45")
            self.focus_and_hear(["Tab"], "szerokość", "50")
            program.type("30")
            self.focus_and_hear(["Tab"], "wysokość", "40")
            program.type("35")
            mark = orca.mark()
            program.key("alt+o")
            wait_for("the second result", lambda: announced(orca.since(mark), notification, "47,25"))
            self.assertEqual(len(starting_with(orca.since(mark), notification)), 1)

        with self.subTest("Polish letters, spaces and an empty box, read whole"):
            program.key("ctrl+a")
            program.type("zażółć gęślą jaźń")
            self.focus_and_hear(["shift+Tab"], "szerokość", "30")
            program.key("BackSpace")
            self.focus_and_hear(["Tab"], "wysokość", "zażółć gęślą jaźń")
            lines = self.focus_and_hear(["shift+Tab"], "szerokość", "")
            self.assertEqual(starting_with(lines, "szerokość")[0].count("zaznaczono"), 0, lines)
            program.type("30")
            self.focus_and_hear(["Tab"], "wysokość", "zażółć gęślą jaźń")

        with self.subTest("the conversion error box"):
            mark = orca.mark()
            program.key("alt+o")
            orca.wait_to_say(mark, "'zażółć gęślą jaźń' is not a valid integer value.")
            wait_for("its OK button", lambda: starting_with(orca.since(mark), "OK"))
            self.assertEqual(program.message("Tirelon")[0].getRole(), pyatspi.ROLE_ALERT)
            self.assertTrue(any("Tirelon" in line for line in orca.since(mark)), orca.since(mark))
            mark = orca.mark()
            program.dismiss("Tirelon")
            time.sleep(2)  # time enough for a result to be spoken, were one spoken
            self.assertEqual(starting_with(orca.since(mark), notification), [])

        with self.subTest("the zero box, then the error mark"):
            program.key("ctrl+a")
            program.type("0")
            mark = orca.mark()
            program.key("alt+o")
            orca.wait_to_say(mark, "podane dane nie są odpowiednie. Podaj dane w centymetrach.")
            wait_for("its OK button", lambda: starting_with(orca.since(mark), "OK"))
            self.assertTrue(any("BŁĄD!!" in line for line in orca.since(mark)), orca.since(mark))
            self.assertEqual(program.message("BŁĄD!!")[0].getRole(), pyatspi.ROLE_ALERT)
            mark = orca.mark()
            program.dismiss("BŁĄD!!")
            wait_for("the error mark", lambda: announced(orca.since(mark), notification, " BŁĄD!"))
            self.assertTrue(boxes[2].getState().contains(pyatspi.STATE_FOCUSED))

        self.assertEqual(program.close(), 0)


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER)
