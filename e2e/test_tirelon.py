"""End-to-end: the real program on a virtual desktop, driven with the keyboard
and mouse through xdotool and read back through the accessibility bus, as a
person with a screen reader meets it.

Run inside scripts/x-session --wm --a11y; usage:
    test_tirelon.py PROGRAM OUTPUT_DIR [--desktop x11|plain]
"""
import os
import shutil
import subprocess
import unittest

import pyatspi
from gi.repository import GLib

from desktop import (DESKTOP_INTEGRATION, OUTPUT_FOLDER, TITLE, Tirelon, extents, pixel, run_suite, suite, text_of,
                     wait_for, xdotool)


class Arguments(unittest.TestCase):
    def test_the_toolkits_own_options_are_ignored(self):
        sheet = os.path.join(suite.output, "red.qss")
        with open(sheet, "w") as f:
            f.write("* { background: rgb(255, 0, 0); }")
        with Tirelon(suite.program, "-qwindowgeometry", "200x150+10+10", "-qwindowtitle", "X", "-reverse",
                     "-stylesheet", sheet, "-platformpluginpath", suite.output) as program:
            program.wait_for_frame()
            self.assertEqual(program.window.name, TITLE)
            # Not mirrored: the first box is left of the second.
            self.assertLess(extents(program.boxes[0])[0], extents(program.boxes[1])[0])
            x, y, _, _ = extents(program.labels["Akwarium mieści: "])
            self.assertNotEqual(pixel(x - 4, y + 2), (255, 0, 0))
            self.assertEqual(program.close(), 0)


class Launcher(unittest.TestCase):
    def test_started_with_a_launchers_startup_id(self):
        # The toolkit takes the id out of the environment as it starts; the
        # program then starts without its warm-ups, and otherwise the same.
        with Tirelon(suite.program,
                     environment=dict(os.environ, DESKTOP_STARTUP_ID="launcher-1_TIME2")) as program:
            program.wait_for_frame()
            self.assertEqual(program.window.name, TITLE)
            self.assertEqual(text_of(program.boxes[0]), "0")
            self.assertEqual(program.close(), 0)


class ProgramFileName(unittest.TestCase):
    def test_a_name_that_starts_with_a_dot_gives_an_empty_caption(self):
        # The title is the program file's name up to its first ".": empty
        # here, and so is the error box's caption, where Qt would put the
        # file's name in the place of an empty title.
        if suite.desktop != "x11":
            self.skipTest("only the X11 integration writes an empty caption over Qt's")
        named = os.path.join(suite.output, "named")
        os.makedirs(os.path.join(named, "bin"), exist_ok=True)
        program = os.path.join(named, "bin", ".hidden")
        shutil.copy(suite.program, program)
        share = os.path.join(named, "share")  # the fonts, found beside the program as once installed
        if not os.path.lexists(share):
            os.symlink(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(suite.program))), "share"), share)
        with Tirelon(program) as running:
            running.enter_sides("12", "abc", "3")
            running.key("alt+o")
            # With no caption, a screen reader names the box by its text.
            wait_for("the error box", lambda: [w for w in running.app if w is not None and w.getRole()
                                               == pyatspi.ROLE_ALERT and w.getState().contains(pyatspi.STATE_SHOWING)])
            shown = [window for window in xdotool("search", "--all", "--onlyvisible", "--pid",
                                                  str(running.process.pid)).split()
                     if window != running.window_id]
            self.assertEqual(len(shown), 1, shown)
            names = subprocess.run(["xprop", "-id", shown[0], "_NET_WM_NAME", "WM_NAME"],
                                   check=True, capture_output=True, text=True).stdout
            self.assertEqual([line.strip() for line in names.splitlines()],
                             ["_NET_WM_NAME(UTF8_STRING) =", "WM_NAME(STRING) ="])
            running.key("Return")
            self.assertEqual(running.close(), 0)


class EndToEnd(unittest.TestCase):
    def setUp(self):
        self.program = self.enterContext(Tirelon(suite.program))

    def test_opens_ready_for_typing_at_its_designed_place(self):
        self.program.wait_for_frame()
        first = self.program.boxes[0]
        self.assertEqual(first.queryText().getSelection(0)[:2], (0, 1))
        self.assertEqual([text_of(box) for box in self.program.boxes], ["0", "0", "0"])
        self.assertEqual(self.program.button.name, "OBLICZ !")
        subprocess.run(["import", "-window", "root", "-crop", "460x360+550+100",
                        os.path.join(suite.output, "window.png")], check=True)

    def test_labels_fit_their_text_in_the_design_font(self):
        # The classic face's 16, 20 and 13 pixel strikes, and Carlito as high
        # as the 24-pixel strike the face lacks: the program found the face
        # it comes with, and read the font configuration for the stand-in.
        for text, size in (("Podaj długość, szerokość i wysokość akwarium w cm", (317, 16)),
                           ("Akwarium mieści: ", (125, 20)),
                           ("www.dulcimo.example", (185, 24)),
                           ("dłogość", (39, 13))):
            with self.subTest(text=text):
                self.assertEqual(extents(self.program.labels[text])[2:], size)

    def test_typing_and_clicking_shows_the_volume(self):
        self.program.type("100")
        self.program.key("Tab")
        self.program.type("50")
        self.program.key("Tab")
        self.program.type("40")
        self.program.click(self.program.button)
        wait_for("the volume", lambda: self.program.result.name == "200")

    def test_alt_o_calculates_from_anywhere(self):
        self.program.enter_sides("45", "30", "35")
        self.program.key("alt+o")
        wait_for("the volume", lambda: self.program.result.name in ("47,25", "47.25"))
        self.assertTrue(self.program.boxes[2].getState().contains(pyatspi.STATE_FOCUSED))

    def test_a_zero_side_gives_the_message_and_the_error_mark(self):
        self.program.key("alt+o")
        box, texts = self.program.message("BŁĄD!!")
        self.assertIn("podane dane nie są odpowiednie. Podaj dane w centymetrach", texts)
        self.program.dismiss("BŁĄD!!")
        wait_for("the error mark", lambda: self.program.result.name == " BŁĄD!")

    def test_letters_give_the_error_box_with_the_title_as_caption(self):
        self.program.enter_sides("12", "abc", "3")
        self.program.key("alt+o")
        box, texts = self.program.message("Tirelon")
        self.assertIn("'abc' is not a valid integer value.", texts)
        self.program.dismiss("Tirelon")
        self.assertEqual(self.program.result.name, "?")
        self.program.enter_sides("10", "10", "10")
        self.program.key("alt+o")
        wait_for("the window to go on working", lambda: self.program.result.name == "1")

    def test_a_screen_reader_names_every_control(self):
        self.assertEqual(self.program.window.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(self.program.window.name, TITLE)
        self.assertEqual([box.name for box in self.program.boxes], ["dłogość", "szerokość", "wysokość"])
        self.assertEqual({box.description for box in self.program.boxes}, {"TYLKO CYFRY!"})
        self.assertEqual(self.program.button.name, "OBLICZ !")
        labelled_by = [target.name
                       for relation in self.program.result.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        self.assertEqual(labelled_by, ["Akwarium mieści: "])

    def test_a_screen_reader_hears_the_result_change(self):
        heard = []

        def listen(event):
            if event.source == self.program.result:
                heard.append(event.source.name)

        pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
        try:
            self.program.enter_sides("100", "50", "40")
            self.program.key("alt+o")
            context = GLib.MainContext.default()
            wait_for("the result's change on the bus",
                     lambda: context.iteration(False) or "200" in heard)
        finally:
            pyatspi.Registry.deregisterEventListener(listen, "object:property-change:accessible-name")

    def test_closing_ends_the_program_with_status_zero(self):
        self.assertEqual(self.program.close(), 0)


class Separator(unittest.TestCase):
    """The volume is written with the decimal separator of the user's
    locale, one character of any script."""

    def test_the_locales_separator_is_written_between_the_litres_and_their_fraction(self):
        for locale, volume in (("pl_PL.UTF-8", "47,25"), ("en_US.UTF-8", "47.25"), ("ps_AF.UTF-8", "47٫25")):
            with self.subTest(locale=locale):
                environment = dict(os.environ, LC_ALL=locale)
                with Tirelon(suite.program, environment=environment) as program:
                    program.enter_sides("45", "30", "35")
                    program.key("alt+o")
                    wait_for("the volume", lambda: program.result.name == volume)
                    self.assertEqual(program.close(), 0)


def pumped(check):
    """The check, once the events the bus has brought are handled."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)
    return check()


class EditBox(unittest.TestCase):
    """A box as users of the toolkit's line edit and of the classic box
    meet it: with a screen reader, the primary selection and its menu."""

    def setUp(self):
        self.program = self.enterContext(Tirelon(suite.program))
        self.box = self.program.boxes[0]  # focused, its "0" selected

    def test_each_move_of_the_caret_is_told_with_its_new_place(self):
        moves = []

        def listen(event):
            if event.source == self.box:
                moves.append(event.detail1)

        pyatspi.Registry.registerEventListener(listen, "object:text-caret-moved")
        try:
            for keys, expected in ((("1",), [1]), (("2",), [1, 2]), (("BackSpace",), [1, 2, 1]),
                                   (("Left",), [1, 2, 1, 0])):
                if keys[0].isdigit():
                    self.program.type(keys[0])
                else:
                    self.program.key(*keys)
                wait_for("the caret's move to %d" % expected[-1], lambda: pumped(lambda: moves == expected),
                         timeout=10)
        finally:
            pyatspi.Registry.deregisterEventListener(listen, "object:text-caret-moved")
        self.assertEqual(text_of(self.box), "1")

    def test_places_and_counts_are_in_characters(self):
        # An emoji is one character, though two code units in the box.
        self.box.queryEditableText().setTextContents("a\U0001F600b")
        wait_for("the text", lambda: text_of(self.box) == "a\U0001F600b")
        self.program.key("End")
        text = self.box.queryText()
        wait_for("the caret at the end", lambda: text.caretOffset == 3)
        self.assertEqual(text.characterCount, 3)
        self.assertEqual(text.getText(1, 2), "\U0001F600")

    def test_what_shift_home_selects_a_middle_click_pastes_in_another_box(self):
        self.program.type("12")
        self.program.key("shift+Home")
        wait_for("the selection", lambda: self.box.queryText().getNSelections() == 1)
        other = self.program.boxes[1]
        x, y, width, height = extents(other)
        xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "2")
        wait_for("the paste", lambda: text_of(other) == "012")

    def menu_entries(self, *keys):
        """Opens the box's menu with the right button, or with the keys
        given, and gives its entries: each item's name and whether it can be
        chosen, "-" for a separator. A popup menu is no child of the
        application on the bus: it is found as it shows."""
        shown = []

        def listen(event):
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
                shown.append(event.source)

        pyatspi.Registry.registerEventListener(listen, "object:state-changed:showing")
        try:
            if keys:
                self.program.key(*keys)
            else:
                x, y, width, height = extents(self.box)
                xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "3")
            wait_for("the menu", lambda: pumped(lambda: shown), timeout=10)
        finally:
            pyatspi.Registry.deregisterEventListener(listen, "object:state-changed:showing")
        menu = shown[0]
        entries = [("-", True) if item.getRole() == pyatspi.ROLE_SEPARATOR
                   else (item.name, item.getState().contains(pyatspi.STATE_SENSITIVE)) for item in menu]
        self.program.key("Escape")
        wait_for("the menu to close", lambda: not menu.getState().contains(pyatspi.STATE_SHOWING))
        return entries

    def test_the_menu_is_the_classic_boxs_in_polish(self):
        self.program.type("12")
        self.program.key("ctrl+a", "ctrl+c", "Home")
        self.assertEqual(self.menu_entries(), [
            ("Cofnij", True), ("-", True), ("Wytnij", False), ("Kopiuj", False), ("Wklej", True),
            ("Usuń", False), ("-", True), ("Zaznacz wszystko", True)])
        self.program.key("ctrl+a")
        self.assertEqual(self.menu_entries(), [
            ("Cofnij", True), ("-", True), ("Wytnij", True), ("Kopiuj", True), ("Wklej", True),
            ("Usuń", True), ("-", True), ("Zaznacz wszystko", False)])

    def test_the_menu_key_and_shift_f10_open_the_menu(self):
        clicked = self.menu_entries()
        for keys in (("Menu",), ("shift+F10",)):
            with self.subTest(keys=keys):
                self.assertEqual(self.menu_entries(*keys), clicked)


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER, DESKTOP_INTEGRATION)
