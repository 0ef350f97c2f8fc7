"""The installer under Wine, in a Polish prefix: walked page by page as a
person would (the default button pressed with Return on each page, every
text on it read), the program started from the last page; the uninstaller
walked the same way; silent installs and uninstalls; a repeated install;
both while the installed program runs; the folders an install made.

Run inside scripts/x-session; usage:
    test_installer.py SETUP OUTPUT_DIR DRIVER PREFIX_TEMPLATE LOCALES NSIS_LANGUAGES
NSIS_LANGUAGES is NSIS's folder of language files, whose English texts no
page may show.
"""
import os
import pathlib
import re
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e", "windows"))
sys.path.insert(0, HERE)
from wine_desktop import (MAIN_WINDOW_CLASS, MESSAGE_BOX_CLASS, WM_CLOSE, Driver, WindowsProgram,  # noqa: E402
                          WinePrefix, key)
from desktop import OUTPUT_FOLDER, run_suite, suite, wait_for  # noqa: E402
from pe_resources import RT_MANIFEST, RT_VERSION, icon_images, resources, version_texts  # noqa: E402

LANG_POLISH = 1045
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirelon"
INSTALLED = r"C:\Program Files\Tirelon"
# A folder the installer makes with its parent.
NESTED = r"C:\Program Files\Akwaria Łódź zażółć\Tirelon"
# The wizard's buttons, as NSIS numbers them.
NEXT, CANCEL, BACK = 1, 2, 3
DM_GETDEFID = 0x0400
BM_GETCHECK = 0x00F0
BM_SETCHECK = 0x00F1
BST_CHECKED = 1
BS_TYPEMASK = 0x0F
BS_DEFPUSHBUTTON = 0x01
BS_AUTOCHECKBOX = 0x03
SS_TYPEMASK = 0x1F
SS_BITMAP = 0x0E
# Colours of the program's drawing that NSIS's own picture has not: the
# fish's red and the gravel's olive.
DRAWING = {"#ff0000", "#808000"}
IDRETRY = 4
# What a page shows a person; the folder box holds a path, whose folder
# names are the system's, and the hidden log is not read.
READ_CLASSES = ("static", "button")


def version():
    return os.path.basename(suite.program)[len("Tirelon-"):-len("-setup.exe")]


def nsis_texts(path):
    """The strings of one of NSIS's language files (.nlf or .nsh)."""
    with open(path, encoding="utf-8-sig") as f:
        lines = f.read().splitlines()
    if path.endswith(".nsh"):
        return [m.group(1) for m in (re.search(r'LangFileString\}?\s+\w+\s+"(.*)"', line) for line in lines) if m]
    # In an .nlf file each string follows the comment that names it.
    return [line for previous, line in zip(lines, lines[1:])
            if previous.startswith("# ^") and not line.startswith("#")]


def words(text):
    """The words of a text, in lower case, without NSIS's variables."""
    text = re.sub(r"\$\([^)]*\)|\$\{[^}]*\}|\$\\.|\$\w+", " ", text)
    return {word.lower() for word in re.findall(r"[^\W\d_]{3,}", text)}


# Words of NSIS's English texts that are Polish as well.
POLISH_TOO = {"program"}


def english_words():
    """Words of NSIS's English texts that its Polish ones never use."""
    folder = suite.nsis_languages
    english = set().union(*(words(t) for name in ("English.nlf", "English.nsh")
                            for t in nsis_texts(os.path.join(folder, name))))
    polish = set().union(*(words(t) for name in ("Polish.nlf", "Polish.nsh")
                           for t in nsis_texts(os.path.join(folder, name)) if "Nullsoft" not in t))
    return english - polish - POLISH_TOO


class Wizard:
    """The installer's or the uninstaller's window, as a person sees it."""

    def __init__(self, driver, caption):
        self.driver = driver
        self.caption = caption
        # NSIS adds each page's caption, for most pages a space.
        self.window = wait_for("the window " + caption, lambda: next(
            (w for w in driver.windows(MESSAGE_BOX_CLASS) if w["text"].rstrip() == caption), None), timeout=60)

    def controls(self):
        return [c for c in self.driver.children(self.window["handle"]) if c["visible"]]

    def texts(self):
        return [c["text"] for c in self.controls() if c["class"].lower() in READ_CLASSES and c["text"]]

    def control(self, text):
        return next(c for c in self.controls() if c["text"] == text)

    def buttons(self):
        """The wizard's own buttons that can be pressed, by their texts."""
        return sorted(c["text"] for c in self.controls()
                      if c["parent"] == self.window["handle"] and c["id"] in (NEXT, CANCEL, BACK)
                      and c["enabled"])

    def default_button(self):
        default = self.driver.ask("send", self.window["handle"], DM_GETDEFID, 0, 0) & 0xFFFF
        return next(c["text"] for c in self.controls()
                    if c["parent"] == self.window["handle"] and c["id"] == default)

    def page(self, heading):
        """Waits for the page with that heading and gives its texts."""
        wait_for("the page " + heading, lambda: heading in self.texts())
        return self.texts()

    def press_default(self):
        # Return reaches the window that has the keyboard: the wizard, once
        # it is the active window.
        wait_for("the wizard to be active", lambda: self.driver.window(self.window["handle"])["focus"]["active"]
                 == self.window["handle"])
        key("Return")

    def closed(self):
        return not any(w["handle"] == self.window["handle"] for w in self.driver.windows(visible=None))


class Installer(unittest.TestCase):
    def setUp(self):
        self.prefix = WinePrefix(suite.prefix_template, suite.output, suite.locales)
        self.addCleanup(self.prefix.end)
        # Where Wine's menu builder would write the Linux desktop's entries.
        self.desktop_home = os.path.join(suite.output, "home")
        subprocess.run(["rm", "-rf", self.desktop_home], check=True)
        self.prefix.environment.update(XDG_DATA_HOME=os.path.join(self.desktop_home, "data"),
                                       XDG_CONFIG_HOME=os.path.join(self.desktop_home, "config"))
        drive = os.path.join(self.prefix.path, "drive_c")
        self.drive = drive
        self.folder = os.path.join(drive, "Program Files", "Tirelon")
        self.shortcut = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                     "Tirelon.lnk")

    def wine(self, *command, encoding="utf-8"):
        return subprocess.run(["wine", *command], env=self.prefix.environment, stdin=subprocess.DEVNULL,
                              capture_output=True, encoding=encoding, errors="replace")

    def driver(self):
        driver = Driver(self.prefix, suite.driver)
        self.addCleanup(driver.end)
        return driver

    def uninstall_entry(self):
        """The Add/Remove Programs entry's values, or None where there is none."""
        # reg writes to a pipe in the OEM code page.
        found = self.wine("reg", "query", UNINSTALL_KEY, encoding="cp852")
        if found.returncode != 0:
            return None
        values = {}
        for line in found.stdout.splitlines():
            parts = line.split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def assertPolish(self, texts):
        english = english_words()
        self.assertTrue(texts)
        for text in texts:
            self.assertFalse(words(text) & english, "English on the page: %r" % text)

    def assertInstalledIn(self, folder, windows_folder):
        self.assertEqual(sorted(os.listdir(folder)), ["Tirelon.exe", "Uninstall.exe"])
        self.assertTrue(os.path.isfile(self.shortcut), "no Start-menu shortcut")
        entry = self.uninstall_entry()
        self.assertEqual({name: entry.get(name) for name in (
            "DisplayName", "DisplayVersion", "Publisher", "URLInfoAbout", "DisplayIcon", "InstallLocation",
            "UninstallString", "QuietUninstallString")}, {
            "DisplayName": "Tirelon", "DisplayVersion": version(), "Publisher": "Dulcimo",
            "URLInfoAbout": "https://www.dulcimo.example",
            "DisplayIcon": windows_folder + r"\Tirelon.exe,0", "InstallLocation": windows_folder,
            "UninstallString": '"%s\\Uninstall.exe"' % windows_folder,
            "QuietUninstallString": '"%s\\Uninstall.exe" /S' % windows_folder})
        # Windows lists the size in kilobytes, of what was installed.
        size = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder))
        self.assertEqual(int(entry.get("EstimatedSize"), 16), size // 1024)

    def assertGone(self):
        self.assertFalse(os.path.exists(self.shortcut), "the shortcut is left")
        self.assertIsNone(self.uninstall_entry())

    def uninstall_silently_in_place(self):
        """The uninstaller's exit code, run with /S in the folder it is in.
        Left to itself, it copies itself elsewhere, starts the copy and
        returns at once; with _?= it runs in place and returns when done,
        and then leaves itself, as NSIS documents."""
        return self.in_cmd('"%s\\Uninstall.exe" /S _?=%s' % (INSTALLED, INSTALLED))

    def in_cmd(self, command):
        """The exit code of a command run by cmd, which passes a path with
        spaces after /D= or _?= unquoted, as NSIS needs it."""
        batch = os.path.join(suite.output, "command.bat")
        # cmd reads it in the OEM code page.
        with open(batch, "w", newline="\r\n", encoding="cp852") as f:
            f.write(command + "\n")
        return self.wine("cmd", "/c", batch).returncode

    def windows_path(self, path):
        return self.wine("winepath", "-w", path).stdout.strip()

    def local(self, windows_path):
        """Where a path on drive C: is on this machine."""
        return os.path.join(self.drive, *windows_path[len("C:\\"):].split("\\"))

    def installed(self):
        """What an install leaves: the program file, the uninstaller, the
        shortcut and the entry's version."""
        program = os.path.join(self.folder, "Tirelon.exe")
        entry = self.uninstall_entry()
        return {"program": pathlib.Path(program).read_bytes() if os.path.exists(program) else None,
                "uninstaller": os.path.isfile(os.path.join(self.folder, "Uninstall.exe")),
                "shortcut": os.path.isfile(self.shortcut), "version": entry and entry.get("DisplayVersion")}

    def install_older(self):
        """Installs silently and makes the install look like an older
        version's: bytes of its own after the program's image, and an older
        version in its entry. Gives what this version installs."""
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        current = self.installed()
        with open(os.path.join(self.folder, "Tirelon.exe"), "ab") as f:
            f.write(b"older")
        self.assertEqual(self.wine("reg", "add", UNINSTALL_KEY, "/v", "DisplayVersion", "/d", "0.9",
                                   "/f").returncode, 0)
        return current

    def start_installed(self, driver):
        return WindowsProgram(self.prefix, driver, os.path.join(self.folder, "Tirelon.exe"))

    def close(self, driver, program):
        driver.ask("post", program.form["handle"], WM_CLOSE, 0, 0)
        self.assertEqual(program.wait(), 0)

    def box_asking_to_close(self, driver, wizard, what):
        """The wizard's box asking to close the running program, once read."""
        box = wait_for("the box asking to close Tirelon", lambda: next(
            (w for w in driver.windows(MESSAGE_BOX_CLASS)
             if w["handle"] != wizard.window["handle"] and w["process"] == wizard.window["process"]), None))
        self.assertEqual(box["text"], wizard.caption)
        texts = [c["text"] for c in driver.children(box["handle"]) if c["visible"] and c["text"]]
        self.assertEqual(texts, ["&Ponów próbę", "Anuluj", "Program Tirelon jest uruchomiony. Zamknij go i wybierz "
                                 "„Ponów próbę” albo „Anuluj”, aby przerwać " + what + "."])
        retry = next(c for c in driver.children(box["handle"]) if c["id"] == IDRETRY)
        self.assertEqual(retry["style"] & BS_TYPEMASK, BS_DEFPUSHBUTTON)
        wait_for("the box to be active", lambda: driver.window(box["handle"])["focus"]["active"] == box["handle"])
        return box

    def assertShowsTheDrawing(self, wizard):
        """The page's picture is the program's drawing."""
        picture = next(c for c in wizard.controls()
                       if c["class"].lower() == "static" and c["style"] & SS_TYPEMASK == SS_BITMAP)
        left, top, right, bottom = picture["rect"]
        painted = wizard.driver.colours(picture["handle"], 0, 0, right - left, bottom - top)
        self.assertLessEqual(DRAWING, set(painted), "not the program's picture")

    def walk_to_last_page(self, wizard, heading):
        """From the progress, once done, to the last page."""
        wizard.page("Zakończono")
        wait_for("the way on", lambda: "&Dalej >" in wizard.buttons())
        wizard.press_default()
        wizard.page(heading)

    def cancelled(self, wizard, heading):
        """Leaves a wizard whose work was cancelled, from its last page."""
        self.assertPolish(wizard.page(heading))
        self.assertEqual(wizard.buttons(), ["Anuluj"])
        wizard.press_default()
        wait_for("the wizard to close", wizard.closed)

    def assertDesktopMenuUntouched(self):
        left = [os.path.join(top, name) for top, _, names in os.walk(self.desktop_home) for name in names]
        self.assertEqual(left, [], "Wine wrote into the Linux desktop's menu")

    def test_walked_through_it_installs_and_starts_the_program_from_its_last_page(self):
        driver = self.driver()
        setup = self.prefix.start(suite.program)
        wizard = Wizard(driver, "Instalator Tirelon " + version())

        welcome = wizard.page("Witamy w instalatorze programu Tirelon " + version())
        self.assertIn("Tirelon oblicza, ile litrów wody mieści prostokątne akwarium", "\n".join(welcome))
        self.assertPolish(welcome)
        self.assertShowsTheDrawing(wizard)
        self.assertEqual(wizard.buttons(), ["&Dalej >", "Anuluj"])
        self.assertEqual(wizard.default_button(), "&Dalej >")
        wizard.press_default()

        folder = wizard.page("Folder docelowy")
        self.assertPolish(folder)
        self.assertIn("&Przeglądaj...", folder)
        self.assertTrue(any(t.startswith("Wymagane miejsce: ") for t in folder), folder)
        box = next(c for c in wizard.controls() if c["class"].lower() == "edit")
        self.assertEqual(box["text"], INSTALLED)
        self.assertEqual(wizard.buttons(), ["&Zainstaluj", "< &Wstecz", "Anuluj"])
        self.assertEqual(wizard.default_button(), "&Zainstaluj")
        wizard.press_default()

        # The progress page stays, once done, until it is left.
        progress = wizard.page("Zakończono")
        self.assertPolish(progress)
        self.assertIn("Pokaż &szczegóły", progress)
        self.assertTrue(any(c["class"] == "msctls_progress32" for c in wizard.controls()))
        wait_for("the way on", lambda: "&Dalej >" in wizard.buttons())
        self.assertEqual(wizard.default_button(), "&Dalej >")
        wizard.press_default()

        finish = wizard.page("Kończenie pracy kreatora instalacji Tirelon " + version())
        self.assertPolish(finish)
        run = wizard.control("Uruchom program Tirelon")
        self.assertEqual(run["style"] & BS_TYPEMASK, BS_AUTOCHECKBOX)
        self.assertEqual(driver.ask("send", run["handle"], BM_GETCHECK, 0, 0), BST_CHECKED)
        self.assertEqual(wizard.buttons(), ["&Zakończ"])
        self.assertEqual(wizard.default_button(), "&Zakończ")
        before = {w["process"] for w in driver.windows(visible=None)}
        wizard.press_default()
        self.assertEqual(setup.wait(60), 0)

        # The installed program, started by the installer, shows its window
        # and closes.
        form = wait_for("the program's window", lambda: next(
            (w for w in driver.windows(MAIN_WINDOW_CLASS) if w["process"] not in before), None))
        self.assertEqual(driver.window(form["owner"])["text"], "Tirelon")
        wait_for("the focus in the program", lambda: driver.window(form["handle"])["focus"]["active"]
                 == form["handle"])
        key("alt+F4")
        wait_for("the program to close", lambda: not driver.windows(MAIN_WINDOW_CLASS, visible=None))

        self.assertInstalledIn(self.folder, INSTALLED)
        self.assertDesktopMenuUntouched()

    def test_the_uninstaller_walked_through_removes_everything_it_installed(self):
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        driver = self.driver()
        # Left to itself, the uninstaller runs from a copy elsewhere, and so
        # can remove itself and the folder.
        self.assertEqual(self.prefix.start(os.path.join(self.folder, "Uninstall.exe")).wait(60), 0)
        wizard = Wizard(driver, "Deinstalator Tirelon " + version())

        confirm = wizard.page("Odinstaluj Tirelon " + version())
        self.assertPolish(confirm)
        self.assertIn("Deinstalacja z: ", confirm)
        self.assertEqual(wizard.buttons(), ["&Odinstaluj", "Anuluj"])
        self.assertEqual(wizard.default_button(), "&Odinstaluj")
        wizard.press_default()

        progress = wizard.page("Zakończono")
        self.assertPolish(progress)
        wait_for("the way on", lambda: "&Dalej >" in wizard.buttons())
        self.assertEqual(wizard.default_button(), "&Dalej >")
        wizard.press_default()

        finish = wizard.page("Kończenie pracy kreatora deinstalacji Tirelon " + version())
        self.assertPolish(finish)
        self.assertShowsTheDrawing(wizard)
        self.assertEqual(wizard.buttons(), ["&Zakończ"])
        self.assertEqual(wizard.default_button(), "&Zakończ")
        wizard.press_default()
        wait_for("the uninstaller to close", wizard.closed)

        self.assertFalse(os.path.exists(self.folder), "the folder is left")
        self.assertGone()

    def test_silent_install_and_uninstall_keep_what_is_the_users(self):
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        self.assertInstalledIn(self.folder, INSTALLED)
        self.assertDesktopMenuUntouched()
        notes = os.path.join(self.folder, "akwaria.txt")
        with open(notes, "w") as f:
            f.write("100 x 50 x 40\n")

        self.assertEqual(self.uninstall_silently_in_place(), 0)
        self.assertEqual(sorted(os.listdir(self.folder)), ["Uninstall.exe", "akwaria.txt"])
        with open(notes) as f:
            self.assertEqual(f.read(), "100 x 50 x 40\n")
        self.assertGone()

    def test_a_repeated_install_replaces_the_first_where_it_is(self):
        elsewhere = r"C:\Akwarium"
        self.assertEqual(self.wine(suite.program, "/S", "/D=" + elsewhere).returncode, 0)
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        self.assertFalse(os.path.exists(self.folder), "the second install went to the default folder")
        self.assertInstalledIn(os.path.join(self.drive, "Akwarium"), elsewhere)


    def test_with_the_program_running_the_uninstaller_asks_to_close_it_and_removes_nothing_before(self):
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        installed = self.installed()
        driver = self.driver()
        program = self.start_installed(driver)

        def asked():
            self.assertEqual(self.prefix.start(os.path.join(self.folder, "Uninstall.exe")).wait(60), 0)
            wizard = Wizard(driver, "Deinstalator Tirelon " + version())
            wizard.page("Odinstaluj Tirelon " + version())
            wizard.press_default()
            self.box_asking_to_close(driver, wizard, "deinstalację")
            return wizard

        wizard = asked()
        key("Escape")
        self.cancelled(wizard, "Deinstalacja przerwana")
        self.assertEqual(self.installed(), installed)

        # Closed, and tried again, it goes, and everything with it.
        wizard = asked()
        self.close(driver, program)
        key("Return")
        self.walk_to_last_page(wizard, "Kończenie pracy kreatora deinstalacji Tirelon " + version())
        wizard.press_default()
        wait_for("the uninstaller to close", wizard.closed)
        self.assertFalse(os.path.exists(self.folder), "the folder is left")
        self.assertGone()

    def test_with_the_program_running_an_upgrade_asks_to_close_it_and_replaces_nothing_before(self):
        current = self.install_older()
        older = self.installed()
        driver = self.driver()
        program = self.start_installed(driver)

        def asked():
            setup = self.prefix.start(suite.program)
            wizard = Wizard(driver, "Instalator Tirelon " + version())
            wizard.page("Witamy w instalatorze programu Tirelon " + version())
            wizard.press_default()
            wizard.page("Folder docelowy")
            wizard.press_default()
            self.box_asking_to_close(driver, wizard, "instalację")
            return setup, wizard

        setup, wizard = asked()
        key("Escape")
        self.cancelled(wizard, "Instalacja przerwana")
        self.assertNotEqual(setup.wait(60), 0)
        self.assertEqual(self.installed(), older)

        setup, wizard = asked()
        self.close(driver, program)
        key("Return")
        self.walk_to_last_page(wizard, "Kończenie pracy kreatora instalacji Tirelon " + version())
        # Without starting the program again.
        driver.ask("send", wizard.control("Uruchom program Tirelon")["handle"], BM_SETCHECK, 0, 0)
        wizard.press_default()
        self.assertEqual(setup.wait(60), 0)
        self.assertEqual(self.installed(), current)

    def test_silent_with_the_program_running_they_fail_and_leave_the_install_as_it_was(self):
        driver = self.driver()
        # Each run, then what it leaves once the program is closed: the
        # uninstaller run in place stays.
        for name, run, done in (
                ("uninstall", self.uninstall_silently_in_place,
                 lambda current: {"program": None, "uninstaller": True, "shortcut": False, "version": None}),
                ("upgrade", lambda: self.wine(suite.program, "/S").returncode, lambda current: current)):
            with self.subTest(name):
                current = self.install_older()
                older = self.installed()
                program = self.start_installed(driver)
                # NSIS's code for an install the script ended.
                self.assertEqual(run(), 2)
                self.assertEqual(self.installed(), older)
                self.close(driver, program)
                self.assertEqual(run(), 0)
                self.assertEqual(self.installed(), done(current))

    def test_uninstalled_the_folders_the_install_made_go_unless_a_file_of_the_users_is_in_them(self):
        parent = os.path.dirname(self.local(NESTED))
        for users_file in (None, os.path.join(parent, "akwaria.txt")):
            with self.subTest(users_file=users_file):
                self.assertEqual(self.in_cmd('"%s" /S /D=%s' % (self.windows_path(suite.program), NESTED)), 0)
                self.assertInstalledIn(self.local(NESTED), NESTED)
                if users_file:
                    with open(users_file, "w") as f:
                        f.write("100 x 50 x 40\n")
                # As Add/Remove Programs runs it: the copy it starts is done
                # once the entry is gone.
                self.assertEqual(self.wine(os.path.join(self.local(NESTED), "Uninstall.exe"), "/S").returncode, 0)
                wait_for("the entry to go", lambda: self.uninstall_entry() is None)
                self.assertFalse(os.path.exists(self.local(NESTED)))
                if users_file:
                    self.assertEqual(os.listdir(parent), ["akwaria.txt"])
                else:
                    self.assertFalse(os.path.exists(parent), "the folder the install made is left")
        self.assertTrue(os.path.isdir(os.path.join(self.drive, "Program Files")))

    def test_the_installer_and_the_uninstaller_show_the_programs_icon_and_say_what_they_are_in_polish(self):
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        program = icon_images(resources(os.path.join(self.folder, "Tirelon.exe")))
        for name, path in (("installer", suite.program), ("uninstaller", os.path.join(self.folder, "Uninstall.exe"))):
            with self.subTest(name):
                found = resources(path)
                images = icon_images(found)
                self.assertEqual(sorted(images), [(16, 16, 4), (24, 24, 4), (32, 32, 4), (48, 48, 4),
                                                  (256, 256, 32)])
                self.assertEqual(images[(32, 32, 4)], program[(32, 32, 4)], "not the program's icon")
                manifest = next(data for (kind, _, _), data in found.items() if kind == RT_MANIFEST)
                self.assertRegex(manifest.decode(), r"<dpiAware[^>]*>true</dpiAware>")
                versions = {language: version_texts(data) for (kind, _, language), data in found.items()
                            if kind == RT_VERSION}
                self.assertEqual(list(versions), [LANG_POLISH])
                self.assertEqual(versions[LANG_POLISH], {("041504e2", key): text for key, text in (
                    ("CompanyName", "Dulcimo"), ("FileDescription", "Instalator i deinstalator programu Tirelon"),
                    ("FileVersion", version()), ("LegalCopyright", "© 2003 Dulcimo"), ("ProductName", "Tirelon"),
                    ("ProductVersion", version()))})

if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER,
              ("driver", dict(help="WindowDriver.exe")),
              ("prefix_template", dict(help="a display prefix made by scripts/wine-prefix")),
              ("locales", dict(help="the compiled test locales (LOCPATH)")),
              ("nsis_languages", dict(help="NSIS's language files")))
