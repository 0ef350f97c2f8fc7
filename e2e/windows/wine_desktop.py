"""The Windows program under Wine on a private X display, as the Windows
suites meet it: a display prefix of the test's own, the program started in
it, and the driver (WindowDriver.exe) that reads its windows from inside
the same Wine desktop.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from desktop import StartedProcess, wait_for, xdotool  # noqa: E402

MAIN_WINDOW_CLASS = "TForm1"
MESSAGE_BOX_CLASS = "#32770"
TOOLTIP_CLASS = "tooltips_class32"
TASKBAR_CLASS = "Shell_TrayWnd"

# Window styles the checks read.
WS_HSCROLL = 0x00100000
WS_VSCROLL = 0x00200000
WS_SYSMENU = 0x00080000
WS_THICKFRAME = 0x00040000
WS_MINIMIZEBOX = 0x00020000
WS_MAXIMIZEBOX = 0x00010000
SS_TYPEMASK = 0x1F
SS_ICON = 0x03
EVENT_SYSTEM_ALERT = 0x0002
WM_CLOSE = 0x0010


class WinePrefix:
    """A prefix of the test's own, a copy (copy-prefix) of a display prefix
    made by scripts/wine-prefix, in the Polish locale. Its server is
    started at once and kept while the prefix is used, so that no program
    waits for one; ending the prefix ends the server and whatever still
    runs in it."""

    def __init__(self, template, folder, locales):
        self.path = os.path.join(folder, "prefix")
        subprocess.run([os.path.join(HERE, "copy-prefix"), template, self.path], check=True)
        self.environment = dict(os.environ, WINEPREFIX=self.path, WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=", LANG="pl_PL.UTF-8", LOCPATH=locales)
        subprocess.run(["wineserver", "-p"], env=self.environment, check=True)
        subprocess.run(["wine", "cmd", "/c", "exit"], env=self.environment, check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def start(self, program, **options):
        return subprocess.Popen(["wine", program], env=self.environment, stdin=subprocess.DEVNULL, **options)

    def end(self):
        # Only this prefix's server, and so only its programs.
        subprocess.run(["wineserver", "-k"], env=self.environment)
        subprocess.run(["wineserver", "-w"], env=self.environment)


class Driver:
    """WindowDriver.exe in the prefix: one command a line, one JSON answer
    a line (e2e/windows/driver/Commands.h)."""

    def __init__(self, prefix, driver):
        self.process = subprocess.Popen(["wine", driver], env=prefix.environment, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self._answer()  # ready

    def ask(self, *words):
        self.process.stdin.write("\t".join(str(word) for word in words) + "\n")
        self.process.stdin.flush()
        return self._answer()

    def _answer(self):
        line = self.process.stdout.readline()
        if not line:
            raise AssertionError("the driver ended")
        answer = json.loads(line)
        if "error" in answer:
            raise AssertionError("driver: %s" % answer["error"])
        return answer["ok"]

    def end(self):
        self.process.stdin.close()
        self.process.wait()
        self.process.stdout.close()

    def windows(self, class_name=None, text=None, visible=True):
        return [w for w in self.ask("windows")
                if (class_name is None or w["class"] == class_name)
                and (text is None or w["text"] == text)
                and (visible is None or w["visible"] == visible)]

    def window(self, handle):
        return self.ask("window", handle)

    def children(self, handle):
        return self.ask("children", handle)

    def colours(self, handle, x, y, width, height):
        """{"#rrggbb": pixels} painted in that part of the window's client area."""
        return {c["colour"]: c["pixels"] for c in self.ask("colours", handle, x, y, width, height)}

    def ink(self, handle, rect, face, height, text, weight=400):
        x, y, width, h = rect
        return self.ask("ink", handle, x, y, width, h, face, height, weight, text)

    def accessible(self, handle):
        return self.ask("accessible", handle)

    def listen(self, handle):
        self.ask("listen", handle)

    def events(self):
        return self.ask("events")


class WindowsProgram(StartedProcess):
    """The program started in the prefix, once its main window shows, with
    its application window (the taskbar entry's) beside it."""

    def __init__(self, prefix, driver, program):
        self.driver = driver
        before = {w["process"] for w in driver.windows(visible=None)}
        self.process = prefix.start(program)
        self.form = wait_for("the main window", lambda: next(
            (w for w in driver.windows(MAIN_WINDOW_CLASS) if w["process"] not in before), None))
        self.pid = self.form["process"]
        self.application = driver.window(self.form["owner"]) if self.form["owner"] else None

    def wait(self, timeout=30):
        return self.process.wait(timeout)

    def top_levels(self, class_name=None):
        return [w for w in self.driver.windows(class_name) if w["process"] == self.pid]

    def refreshed(self):
        return self.driver.window(self.form["handle"])

    def boxes(self):
        return [c for c in self.driver.children(self.form["handle"]) if c["class"].lower() == "edit"]

    def button(self):
        return next(c for c in self.driver.children(self.form["handle"]) if c["class"].lower() == "button")

    def focus(self):
        return self.refreshed()["focus"]

    def accessible_children(self):
        return self.driver.accessible(self.form["handle"]).get("children", [])

    def label(self, name):
        return next((c for c in self.accessible_children() if c.get("name") == name), None)

    def result(self):
        """The result field's text: the label at the result field's place."""
        origin = self.refreshed()["client"]
        for child in self.accessible_children():
            location = child.get("location")
            if location and (location[0] - origin[0], location[1] - origin[1]) == (216, 192):
                return child.get("name")
        return None

    def message_box(self, caption):
        return wait_for("the message box " + caption, lambda: next(
            (w for w in self.top_levels(MESSAGE_BOX_CLASS) if w["text"] == caption), None))

    def box_closed(self, box):
        wait_for("the box to close", lambda: not any(
            w["handle"] == box["handle"] for w in self.top_levels(MESSAGE_BOX_CLASS)))


def key(*keys):
    xdotool("key", "--delay", "30", *keys)


def type_text(text):
    xdotool("type", "--delay", "20", "--", text)


def click(x, y, button="1"):
    xdotool("mousemove", str(x), str(y), "click", button)


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2
