"""The installer under Wine: a silent install, the installed program
started from its place, and a silent uninstall.

Run inside scripts/x-session; usage:
    test_installer.py SETUP OUTPUT_DIR DRIVER PREFIX_TEMPLATE LOCALES
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "windows"))
from wine_desktop import Driver, WinePrefix, WindowsProgram, key  # noqa: E402
from desktop import OUTPUT_FOLDER, run_suite, suite, wait_for  # noqa: E402

UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tirelon"
INSTALLED = r"C:\Program Files\Tirelon"


class Installer(unittest.TestCase):
    def setUp(self):
        self.prefix = WinePrefix(suite.prefix_template, suite.output, suite.locales)
        self.addCleanup(self.prefix.end)
        drive = os.path.join(self.prefix.path, "drive_c")
        self.folder = os.path.join(drive, "Program Files", "Tirelon")
        self.shortcut = os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                                     "Tirelon.lnk")

    def wine(self, *command):
        return subprocess.run(["wine", *command], env=self.prefix.environment, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, errors="replace")

    def uninstall_entry(self):
        """The Add/Remove Programs entry's values, or None where there is none."""
        found = self.wine("reg", "query", UNINSTALL_KEY)
        if found.returncode != 0:
            return None
        values = {}
        for line in found.stdout.splitlines():
            parts = line.split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def test_a_silent_install_runs_and_a_silent_uninstall_removes_it(self):
        self.assertEqual(self.wine(suite.program, "/S").returncode, 0)
        self.assertEqual(sorted(os.listdir(self.folder)), ["Tirelon.exe", "Uninstall.exe"])
        self.assertTrue(os.path.isfile(self.shortcut), "no Start-menu shortcut")
        entry = self.uninstall_entry()
        self.assertEqual({name: entry.get(name) for name in ("DisplayName", "Publisher", "URLInfoAbout")},
                         {"DisplayName": "Tirelon", "Publisher": "Dulcimo",
                          "URLInfoAbout": "https://www.dulcimo.example"})
        version = os.path.basename(suite.program)[len("Tirelon-"):-len("-setup.exe")]
        self.assertEqual(entry.get("DisplayVersion"), version)
        self.assertEqual(entry.get("UninstallString"), '"%s\\Uninstall.exe"' % INSTALLED)

        # The installed copy shows its window and closes with status 0.
        driver = Driver(self.prefix, suite.driver)
        self.addCleanup(driver.end)
        with WindowsProgram(self.prefix, driver, os.path.join(self.folder, "Tirelon.exe")) as program:
            self.assertEqual(program.application["text"], "Tirelon")
            wait_for("the focus in the first box", lambda: program.focus()["focus"])
            key("alt+F4")
            self.assertEqual(program.wait(), 0)

        # The uninstaller, left to itself, copies itself elsewhere, starts the
        # copy and returns at once; with _?= it runs in place and returns
        # when done, and then leaves itself and so its folder, as NSIS
        # documents. Only a batch file run by cmd passes the _?= through.
        batch = os.path.join(suite.output, "uninstall.bat")
        with open(batch, "w", newline="\r\n") as f:
            f.write('"%s\\Uninstall.exe" /S _?=%s\n' % (INSTALLED, INSTALLED))
        self.assertEqual(self.wine("cmd", "/c", batch).returncode, 0)
        self.assertEqual(os.listdir(self.folder), ["Uninstall.exe"])
        self.assertFalse(os.path.exists(self.shortcut), "the shortcut is left")
        self.assertIsNone(self.uninstall_entry())


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER,
              ("driver", dict(help="WindowDriver.exe")),
              ("prefix_template", dict(help="a display prefix made by scripts/wine-prefix")),
              ("locales", dict(help="the compiled test locales (LOCPATH)")))
