"""End-to-end: the Windows program under Wine on a private display, typed
into and clicked with xdotool, as a person would, and read back from its
windows by the driver, a Windows program of ours on the same Wine desktop.

Run inside scripts/x-session; usage:
    test_windows.py PROGRAM OUTPUT_DIR DRIVER PREFIX_TEMPLATE LOCALES
PREFIX_TEMPLATE is a display prefix made by scripts/wine-prefix, copied for
the run; LOCALES holds the compiled pl_PL.UTF-8 (LOCPATH).
"""
import os
import shutil
import subprocess
import time
import unittest

from wine_desktop import (EVENT_SYSTEM_ALERT, MESSAGE_BOX_CLASS, WM_CLOSE, SS_ICON, SS_TYPEMASK, TASKBAR_CLASS, TOOLTIP_CLASS, WS_HSCROLL,
                          WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_SYSMENU, WS_THICKFRAME, WS_VSCROLL, Driver, WinePrefix,
                          WindowsProgram, centre, click, key, type_text)
from desktop import OUTPUT_FOLDER, TITLE, run_suite, suite, wait_for, xdotool

# The Wine desktop the display prefix makes (scripts/wine-prefix).
SCREEN_RECT = [0, 0, 1280, 1024]
# The window's rectangle on the screen: left, top, right, bottom.
DESIGNED_RECT = [566, 118, 566 + 424, 118 + 318]
FACE = "MS Sans Serif"
BUTTON_FACE = "#d4d0c8"  # the classic colours the display prefix sets
RED, PURPLE, OLIVE, BLACK = "#ff0000", "#800080", "#808000", "#000000"
ROLE_STATIC_TEXT, ROLE_TEXT = 41, 42
ZERO_TEXT = "podane dane nie są odpowiednie. Podaj dane w centymetrach"

# Every label: its text, its place in the client area, its character height
# and its colour.
LABELS = [
    ("Podaj długość, szerokość i wysokość akwarium w cm", (56, 48), 15, BLACK),
    ("Program oblicza ile litrów wody może pomieścić akwarium o podanych wymiarach", (16, 16), 11, RED),
    ("Akwarium mieści: ", (56, 192), 17, PURPLE),
    ("?", (216, 192), 17, OLIVE),
    ("litrów wody", (296, 192), 17, PURPLE),
    ("Autor - Dulcimo 2003", (128, 232), 11, BLACK),
    ("www.dulcimo.example", (152, 256), 19, RED),
    ("szerokość", (184, 96), 11, BLACK),
    ("dłogość", (96, 96), 11, BLACK),
    ("wysokość", (288, 96), 11, BLACK),
    ("cm", (128, 120), 11, BLACK),
    ("cm", (224, 120), 11, BLACK),
    ("cm", (320, 120), 11, BLACK),
]
# The boxes' and the button's places and sizes: left, top, width, height.
BOXES = [(72, 112, 50, 21), (168, 112, 50, 21), (264, 112, 50, 21)]
BUTTON = (168, 152, 97, 25)
BEVEL = (200, 184, 81, 33)

prefix = driver = None


def setUpModule():
    global prefix, driver
    prefix = WinePrefix(suite.prefix_template, suite.output, suite.locales)
    driver = Driver(prefix, suite.driver)


def tearDownModule():
    driver.end()
    prefix.end()


def in_client(window, rect):
    """A window's rectangle (left, top, right, bottom on the screen) as
    left, top, width, height in the main window's client area."""
    left, top, right, bottom = rect
    return left - window["client"][0], top - window["client"][1], right - left, bottom - top


def alerts(events):
    return [e["name"] for e in events if e["event"] == EVENT_SYSTEM_ALERT]


class OpenedWindow(unittest.TestCase):
    """The window as it opens, read without touching it."""

    @classmethod
    def setUpClass(cls):
        cls.program = WindowsProgram(prefix, driver, suite.program)
        cls.opened = wait_for("the focus in the first box", lambda: (
            lambda window: window if window["focus"] and window["focus"]["focus"] else None)(cls.program.refreshed()))
        # Painted once the last label is.
        wait_for("the window painted", lambda: RED in driver.colours(cls.program.form["handle"], 152, 256, 40, 20))
        subprocess.run(["import", "-window", "root", os.path.join(suite.output, "window.png")], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.program.end()

    def test_a_hint_shows_over_the_boxes_only(self):
        # The first hint of the program, with the pointer coming from outside the window.
        client = self.program.refreshed()["client"]

        def point(x, y):
            xdotool("mousemove", str(client[0] + x), str(client[1] + y))

        def tooltips():
            return [t for t in self.program.top_levels(TOOLTIP_CLASS) if t["text"]]

        self.assertEqual(tooltips(), [])
        point(190, 120)
        rested = time.monotonic()
        shown = wait_for("the hint", tooltips, timeout=10)[0]
        shown_at = time.monotonic()
        self.assertEqual(shown["text"], "TYLKO CYFRY!")
        self.assertGreaterEqual(shown["rect"][1], client[1] + 120, "the hint is not below the pointer")
        wait_for("the hint gone", lambda: not tooltips(), timeout=20)
        gone_at = time.monotonic()
        # Shown 500 ms after the pointer rests, for 2,500 ms.
        ratio = (gone_at - shown_at) / (shown_at - rested)
        self.assertTrue(3 <= ratio <= 8, "shown for %.2f s after %.2f s" % (gone_at - shown_at, shown_at - rested))
        # From one box to another while the hint shows, it comes at once.
        point(96, 120)
        wait_for("the hint over the first box", tooltips, timeout=10)
        point(288, 120)
        moved = time.monotonic()
        wait_for("the hint over the third box",
                 lambda: any(t["rect"][0] >= client[0] + 280 for t in tooltips()), timeout=10)
        self.assertLess(time.monotonic() - moved, 0.5 * (shown_at - rested))
        for place in ((200, 160), (60, 50), (230, 200)):  # the button, a label, the result
            point(*place)
            wait_for("no hint", lambda: not tooltips())
            time.sleep(3 * (shown_at - rested))
            self.assertEqual(tooltips(), [], "a hint over %s" % (place,))
        # Where the pointer rested on no box, the next box waits the whole pause again.
        point(96, 120)
        rested_again = time.monotonic()
        wait_for("the hint over the first box", tooltips, timeout=10)
        waited = time.monotonic() - rested_again
        xdotool("mousemove", "300", "700")  # out of the way of the other checks
        wait_for("no hint", lambda: not tooltips())
        self.assertGreater(waited, 0.5 * (shown_at - rested))


    def test_opens_at_its_designed_place_and_size(self):
        window = self.opened
        self.assertEqual(window["rect"], DESIGNED_RECT)
        self.assertEqual(window["text"], TITLE)
        style = window["style"]
        self.assertTrue(style & WS_SYSMENU and style & WS_THICKFRAME)
        self.assertFalse(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL))
        self.assertTrue(window["enabled"])

    def test_first_focus_is_in_the_first_box_with_its_zero_selected(self):
        boxes = self.program.boxes()
        self.assertEqual([box["text"] for box in boxes], ["0", "0", "0"])
        self.assertEqual(self.opened["focus"]["focus"], boxes[0]["handle"])
        self.assertEqual(self.opened["focus"]["selection"], [0, 1])

    def test_boxes_and_button_at_their_places_in_the_window_font(self):
        window = self.program.refreshed()
        boxes = self.program.boxes()
        self.assertEqual([in_client(window, box["rect"]) for box in boxes], BOXES)
        button = self.program.button()
        self.assertEqual(in_client(window, button["rect"]), BUTTON)
        self.assertEqual(button["text"], "&OBLICZ !")
        # The text of the boxes that do not have the focus (the focused one
        # shows its selection), inside their sunken borders.
        for box in boxes[1:]:
            with self.subTest(box=box["handle"]):
                ink = driver.ink(box["handle"], (0, 0, *box_size(box)), FACE, 11, "0")
                self.assertEqual(ink["differing"], 0, ink)
                self.assertEqual(driver.colours(box["handle"], 0, 0, *box_size(box)).keys(), {"#ffffff", BLACK})

    def test_every_label_in_its_place_font_and_colour(self):
        window = self.program.refreshed()
        children = self.program.accessible_children()
        for text, place, height, colour in LABELS:
            with self.subTest(label=text, place=place):
                label = next((c for c in children if c.get("name") == text
                              and tuple(c["location"][:2]) == (window["client"][0] + place[0],
                                                               window["client"][1] + place[1])), None)
                self.assertIsNotNone(label, "no label %r at %s" % (text, place))
                rect = (place[0], place[1], *label["location"][2:])
                ink = driver.ink(window["handle"], rect, FACE, height, text)
                self.assertEqual(ink["differing"], 0, ink)
                # Its own size is its text's, and it paints the window's colour behind the text.
                self.assertEqual(tuple(label["location"][2:]), tuple(ink["extent"]))
                self.assertEqual(driver.colours(window["handle"], *rect).keys(), {BUTTON_FACE, colour})

    def test_frame_round_the_result_and_button_face_elsewhere(self):
        handle = self.program.form["handle"]
        left, top, width, height = BEVEL
        shadow, highlight = "#808080", "#ffffff"
        self.assertEqual(driver.colours(handle, left, top, width - 1, 1).keys(), {shadow})
        self.assertEqual(driver.colours(handle, left, top, 1, height - 1).keys(), {shadow})
        self.assertEqual(driver.colours(handle, left + 1, top + height - 1, width - 1, 1).keys(), {highlight})
        self.assertEqual(driver.colours(handle, left + width - 1, top + 1, 1, height - 1).keys(), {highlight})
        self.assertEqual(driver.colours(handle, 0, 0, 10, 280).keys(), {BUTTON_FACE})

    def test_a_screen_reader_finds_the_labels_the_boxes_and_the_button(self):
        children = self.program.accessible_children()
        # The labels are static texts of the window's own object; the boxes
        # and the button are windows with objects of their own.
        labels = [c["name"] for c in children if c.get("role") == ROLE_STATIC_TEXT]
        self.assertEqual(labels, [text for text, *_ in LABELS])
        boxes = [c for c in children if c.get("role") == ROLE_TEXT]
        self.assertEqual([(b["name"], b["value"], b["description"]) for b in boxes],
                         [(name, "0", "TYLKO CYFRY!") for name in ("dłogość", "szerokość", "wysokość")])
        self.assertEqual(children[-1]["name"], "OBLICZ !")

    def test_the_taskbar_shows_the_application_title_not_the_caption(self):
        application = self.program.application
        self.assertIsNotNone(application, "the main window has no owner")
        self.assertEqual(application["text"], "Tirelon")
        # The desktop's taskbar adds an entry some time after the window it is for shows.
        entries = wait_for("the program's taskbar entry", lambda: (
            lambda ids: ids if application["handle"] in ids else None)(taskbar_entries()))
        self.assertNotIn(self.program.form["handle"], entries)


def taskbar_entries():
    """The windows the desktop's taskbar shows an entry for."""
    taskbar = driver.windows(TASKBAR_CLASS)[0]
    return {button["id"] for button in driver.children(taskbar["handle"]) if button["visible"]}


def box_size(box):
    left, top, right, bottom = box["client"]
    return right - left, bottom - top


class Typing(unittest.TestCase):
    """Keys and clicks on one running program; each test starts from the
    first box."""

    @classmethod
    def setUpClass(cls):
        cls.program = WindowsProgram(prefix, driver, suite.program)
        wait_for("the focus in the first box", lambda: cls.program.focus()["focus"])
        driver.listen(cls.program.form["handle"])
        cls.boxes = [box["handle"] for box in cls.program.boxes()]
        cls.button = cls.program.button()["handle"]

    @classmethod
    def tearDownClass(cls):
        cls.program.end()

    def setUp(self):
        # A box a failed test left open would take the keys of the next.
        for box in self.program.top_levels(MESSAGE_BOX_CLASS):
            driver.ask("post", box["handle"], WM_CLOSE, 0, 0)
            self.program.box_closed(box)
        self.enter_sides("0", "0", "0")
        self.focus_first_box()
        driver.events()

    def focused(self):
        return self.program.focus()["focus"]

    def focus_first_box(self):
        # Through the keyboard from wherever the focus is, as a person would.
        for _ in range(4):
            if self.focused() == self.boxes[0]:
                return
            key("Tab")
        self.assertEqual(self.focused(), self.boxes[0])

    def enter_sides(self, *sides):
        """Types each side into its box, replacing what it held."""
        for box, side in zip(self.program.boxes(), sides):
            click(*centre(box["rect"]))
            key("End", "shift+Home", "BackSpace")
            if side:
                type_text(side)
            wait_for("the side typed", lambda: driver.window(box["handle"])["text"] == side)

    def calculates(self, *keys):
        """Presses the keys and returns what the window announced; the time
        that took is the reference the checks for no calculation wait by."""
        driver.events()
        started = time.monotonic()
        key(*keys)
        heard = wait_for("a result announced after %s" % (keys,), lambda: alerts(driver.events()))
        Typing.reference = max(Typing.reference, time.monotonic() - started)
        return heard

    def does_not_calculate(self, *keys):
        driver.events()
        key(*keys)
        time.sleep(max(0.5, 5 * Typing.reference))
        self.assertEqual(alerts(driver.events()), [], "%s calculated" % (keys,))

    reference = 0.0

    def test_tab_and_the_arrows_on_the_button_move_the_focus_round(self):
        order = self.boxes + [self.button]
        for position in range(4):
            key("Tab")
            expected = order[(position + 1) % 4]
            wait_for("the focus to move on", lambda: self.focused() == expected)
        key("shift+Tab")
        wait_for("the focus back on the button", lambda: self.focused() == self.button)
        for arrow, expected in (("Right", self.boxes[0]), ("Tab", self.boxes[1]), ("Tab", self.boxes[2]),
                                ("Tab", self.button), ("Down", self.boxes[0]), ("shift+Tab", self.button),
                                ("Left", self.boxes[2]), ("Tab", self.button), ("Up", self.boxes[2])):
            key(arrow)
            wait_for("the focus after " + arrow, lambda: self.focused() == expected)
        # In a box the arrows move the caret and leave the focus.
        key("Left", "Right", "Up", "Down")
        self.assertEqual(self.focused(), self.boxes[2])
        # Entered from the keyboard, a box selects its whole text.
        key("shift+Tab")
        wait_for("the focus in the second box", lambda: self.focused() == self.boxes[1])
        self.assertEqual(self.program.focus()["selection"], [0, 1])

    def test_the_keys_that_calculate_and_those_that_do_not(self):
        self.enter_sides("100", "50", "40")
        self.focus_first_box()
        self.does_not_calculate("Return")
        self.assertTrue(any("200" in said for said in self.calculates("alt+o")))
        self.assertEqual(self.program.result(), "200")
        key("Tab", "Tab", "Tab")
        wait_for("the focus on the button", lambda: self.focused() == self.button)
        for keys in (("Return",), ("space",), ("o",), ("O",), ("alt+o",)):
            with self.subTest(keys=keys):
                self.calculates(*keys)
        for keys in (("shift+Return",), ("Escape",), ("F1",)):
            with self.subTest(keys=keys):
                self.does_not_calculate(*keys)
        self.assertEqual(self.focused(), self.button)
        # In a box o is typed.
        self.focus_first_box()
        key("End")
        self.does_not_calculate("o")
        self.assertEqual(driver.window(self.boxes[0])["text"], "100o")

    def test_results_are_written_with_the_locales_separator(self):
        for sides, result in ((("1", "1", "1"), "0,001"), (("45", "30", "35"), "47,25"),
                              (("-10", "20", "30"), "-6"), (("-10", "-20", "30"), "6"),
                              (("  $A", "10", "10"), "1")):
            with self.subTest(sides=sides):
                self.enter_sides(*sides)
                said = self.calculates("alt+o")
                self.assertEqual(self.program.result(), result)
                self.assertTrue(any(result in each for each in said), said)
        # One click of the button calculates once.
        self.enter_sides("100", "50", "40")
        button = self.program.button()
        driver.events()
        click(*centre(button["rect"]))
        said = wait_for("the result announced", lambda: alerts(driver.events()))
        time.sleep(max(0.5, 5 * Typing.reference))
        said += alerts(driver.events())
        self.assertEqual(len(said), 1, said)
        self.assertEqual(self.program.result(), "200")

    def test_a_zero_side_gives_its_box_which_leaves_the_window_enabled(self):
        self.enter_sides("10", "0", "10")
        key("alt+o")
        box = self.program.message_box("BŁĄD!!")
        parts = driver.children(box["handle"])
        texts = [p["text"] for p in parts if p["class"].lower() == "static" and p["visible"]]
        self.assertIn(ZERO_TEXT, texts)
        self.assertEqual([p["text"] for p in parts if p["class"].lower() == "button" and p["visible"]], ["OK"])
        # Wine keeps an empty icon control, over the text's left end: only
        # the text's black may show in it, no icon's colours.
        for icon in filter(is_icon, parts):
            self.assertLessEqual(driver.colours(icon["handle"], 0, 0, *box_size(icon)).keys(), {BUTTON_FACE, BLACK},
                                 "the box shows an icon")
        self.assertTrue(self.program.refreshed()["enabled"], "the zero box is modal")
        key("Return")
        self.program.box_closed(box)
        said = wait_for("the error mark announced", lambda: alerts(driver.events()))
        self.assertEqual(self.program.result(), " BŁĄD!")
        self.assertTrue(any("BŁĄD!" in each for each in said), said)

    def test_the_window_takes_its_keys_while_the_zero_box_waits(self):
        # The box's own loop runs meanwhile; the window, left enabled, is
        # clicked into and used from the keyboard as without the box.
        key("alt+o")
        first = self.program.message_box("BŁĄD!!")

        clicks = 0

        def into_the_first_box():
            # Each click a little way from the last, so that two soon after
            # each other make no double click, which a box takes no focus by.
            nonlocal clicks
            clicks += 1
            x, y = centre(self.program.boxes()[0]["rect"])
            click(x + 8 * (clicks % 2), y)
            wait_for("the focus in the first box", lambda: self.focused() == self.boxes[0])

        def second_box():
            return next((b for b in self.program.top_levels(MESSAGE_BOX_CLASS)
                         if b["text"] == "BŁĄD!!" and b["handle"] != first["handle"]), None)

        into_the_first_box()
        for keys, expected in (("Tab", self.boxes[1]), ("shift+Tab", self.boxes[0]),
                               ("shift+Tab", self.button), ("Right", self.boxes[0]),
                               ("shift+Tab", self.button), ("Left", self.boxes[2])):
            key(keys)
            wait_for("the focus after " + keys, lambda: self.focused() == expected)
        for keys in (("alt+o",), ("shift+Tab", "space"), ("shift+Tab", "Return"), ("shift+Tab", "o")):
            with self.subTest(keys=keys):
                into_the_first_box()
                key(*keys)
                second = wait_for("a second zero box after %s" % (keys,), second_box)
                driver.ask("post", second["handle"], WM_CLOSE, 0, 0)
                self.program.box_closed(second)
        driver.ask("post", first["handle"], WM_CLOSE, 0, 0)
        self.program.box_closed(first)
        self.assertEqual(self.program.result(), " BŁĄD!")

    def test_text_that_is_no_number_gives_the_error_box_titled_by_the_program(self):
        self.enter_sides("7", "7", "10")
        self.calculates("alt+o")
        self.enter_sides("0", "12", "abc")
        key("alt+o")
        box = self.program.message_box("Tirelon")
        parts = driver.children(box["handle"])
        texts = [p["text"] for p in parts if p["class"].lower() == "static" and p["visible"]]
        self.assertIn("'abc' is not a valid integer value.", texts)
        # The stop icon: a red disc.
        reds = [sum(count for colour, count in driver.colours(icon["handle"], 0, 0, *box_size(icon)).items()
                    if is_red(colour)) for icon in filter(is_icon, parts)]
        self.assertTrue(any(red > 200 for red in reds), "no stop icon: %s red pixels" % reds)
        self.assertFalse(self.program.refreshed()["enabled"], "the error box is not modal")
        key("Return")
        self.program.box_closed(box)
        wait_for("the window enabled again", lambda: self.program.refreshed()["enabled"])
        self.assertEqual(self.program.result(), "0,49")

    def test_a_long_text_gives_an_error_box_that_keeps_to_the_screen(self):
        text = "1" * 100_000 + "x"
        self.enter_sides("", "1", "1")
        self.assertTrue(driver.ask("clipboard", text), "the text not offered")
        click(*centre(self.program.boxes()[0]["rect"]))
        key("ctrl+v")
        wait_for("the text pasted", lambda: driver.window(self.boxes[0])["text"] == text, timeout=60)
        started = time.monotonic()
        key("alt+o")
        box = self.program.message_box("Tirelon")
        self.assertLess(time.monotonic() - started, 3.0, "the box came late")
        parts = driver.children(box["handle"])
        inside = lambda rect: (rect[0] >= SCREEN_RECT[0] and rect[1] >= SCREEN_RECT[1]
                               and rect[2] <= SCREEN_RECT[2] and rect[3] <= SCREEN_RECT[3])
        self.assertTrue(inside(box["rect"]), box["rect"])
        ok = [p for p in parts if p["class"].lower() == "button" and p["visible"]]
        self.assertEqual([p["text"] for p in ok], ["OK"])
        self.assertTrue(inside(ok[0]["rect"]), ok[0]["rect"])
        shown = [p["text"] for p in parts if p["class"].lower() == "static" and p["visible"] and p["text"]]
        self.assertEqual(len(shown), 1, shown)
        self.assertTrue(shown[0].startswith("'111"), shown[0][:20])
        self.assertTrue(shown[0].endswith("1x' is not a valid integer value."), shown[0][-40:])
        self.assertIn("\n\u2026\n", shown[0])
        key("Return")
        self.program.box_closed(box)


class Separators(unittest.TestCase):
    """The regional settings' decimal separator, chosen before the program
    starts (Wine 8 shows a program no change made while it runs)."""

    @staticmethod
    def choose(separator):
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\International", "/v", "sDecimal", "/t", "REG_SZ",
                        "/d", separator, "/f"], env=prefix.environment, check=True, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def test_the_separator_is_one_character_of_any_script_or_a_full_stop(self):
        try:
            for separator, result in (("ą", "47ą25"), ("٫", "47٫25"), ("", "47.25"), ("::", "47.25")):
                with self.subTest(separator=separator):
                    self.choose(separator)
                    program = WindowsProgram(prefix, driver, suite.program)
                    try:
                        wait_for("the focus in the first box", lambda: program.focus()["focus"])
                        for box, side in zip(program.boxes(), ("45", "30", "35")):
                            click(*centre(box["rect"]))
                            key("End", "shift+Home", "BackSpace")
                            type_text(side)
                            wait_for("the side typed", lambda: driver.window(box["handle"])["text"] == side)
                        key("alt+o")
                        wait_for("a result", lambda: program.result() not in (None, "?"))
                        self.assertEqual(program.result(), result)
                    finally:
                        program.end()
        finally:
            self.choose(",")


class Closing(unittest.TestCase):
    """Every way of closing the window ends the program with status 0."""

    def closed(self, close):
        with WindowsProgram(prefix, driver, suite.program) as program:
            wait_for("the focus in the first box", lambda: program.focus()["focus"])
            close(program)
            self.assertEqual(program.wait(), 0)

    def test_alt_f4(self):
        self.closed(lambda program: key("alt+F4"))

    def test_the_close_button(self):
        def click_close(program):
            # Wine draws the caption: the close button is its right-most, a
            # frame and two pixels in from the window's right edge.
            right, top = program.form["rect"][2], program.form["rect"][1]
            click(right - 4 - 2 - 8, top + 4 + 9)

        self.closed(click_close)

    def test_close_in_the_taskbar_entrys_menu(self):
        def close_from_taskbar(program):
            taskbar = driver.windows(TASKBAR_CLASS)[0]
            entry = wait_for("the program's taskbar entry", lambda: next(
                (b for b in driver.children(taskbar["handle"])
                 if b["visible"] and b["id"] == program.application["handle"]), None))
            click(*centre(entry["rect"]), button="3")
            wait_for("the entry's menu", lambda: driver.windows("#32768"))
            # Up from no item chooses the last, Wine's own About item; Close
            # is the one above it.
            key("Up", "Up", "Return")

        self.closed(close_from_taskbar)


class Resizing(unittest.TestCase):
    def test_a_window_smaller_than_its_content_scrolls(self):
        with WindowsProgram(prefix, driver, suite.program) as program:
            wait_for("the focus in the first box", lambda: program.focus()["focus"])
            left, top, right, bottom = program.form["rect"]
            # Dragged by its bottom-right corner to 80 pixels narrower and
            # lower. The drag's first steps already make it smaller than its
            # content: under load the window may show the bars while the
            # last steps still wait in its queue, so it is read at the end.
            drag((right - 2, bottom - 2), (right - 82, bottom - 82))
            window = wait_for("the window at the drag's end", lambda: (
                lambda w: w if w["rect"] == [left, top, right - 80, bottom - 80] else None)(program.refreshed()))
            self.assertTrue(window["style"] & WS_HSCROLL and window["style"] & WS_VSCROLL, "no scroll bars")
            first = program.boxes()[0]["rect"]
            # The horizontal bar's right arrow, below the client area's right end.
            client = window["client"]
            click(client[2] - 8, client[3] + 8)
            moved = wait_for("the content scrolled", lambda: program.boxes()[0]["rect"] != first and
                             program.boxes()[0]["rect"])
            self.assertEqual(moved[0], first[0] - 8)
            # Only just larger than the content: no bars.
            window = program.refreshed()
            drag((window["rect"][2] - 2, window["rect"][3] - 2), (right + 18, bottom + 18))
            window = wait_for("the window at the second drag's end", lambda: (
                lambda w: w if w["rect"] == [left, top, right + 20, bottom + 20] else None)(program.refreshed()))
            self.assertFalse(window["style"] & (WS_HSCROLL | WS_VSCROLL), "scroll bars")
            key("alt+F4")
            self.assertEqual(program.wait(), 0)


def drag(start, end):
    xdotool("mousemove", *map(str, start), "mousedown", "1")
    for step in range(1, 5):
        xdotool("mousemove", *(str(a + (b - a) * step // 4) for a, b in zip(start, end)))
    xdotool("mouseup", "1")


class Titles(unittest.TestCase):
    def test_the_title_comes_from_the_program_files_name(self):
        # Polish letters beyond the first are lower-cased in the ANSI code
        # page (1250 here) the name comes in, and none is garbled.
        for name, title in (("TIRELON.EXE", "Tirelon"), ("my.prog.exe", "my"), ("ŁÓDŹ.exe", "Łódź")):
            with self.subTest(name=name):
                copy = os.path.join(suite.output, name)
                shutil.copy(suite.program, copy)
                with WindowsProgram(prefix, driver, copy) as program:
                    self.assertEqual(program.application["text"], title)
                    wait_for("the focus in the first box", lambda: program.focus()["focus"])
                    key("alt+F4")
                    self.assertEqual(program.wait(), 0)


def is_red(colour):
    red, green, blue = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return red >= 0xa0 and green < 0x60 and blue < 0x60


def is_icon(part):
    return part["class"].lower() == "static" and part["visible"] and part["style"] & SS_TYPEMASK == SS_ICON


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER,
              ("driver", dict(help="WindowDriver.exe")),
              ("prefix_template", dict(help="a display prefix made by scripts/wine-prefix")),
              ("locales", dict(help="the compiled test locales (LOCPATH)")))
