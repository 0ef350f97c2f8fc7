"""End-to-end on Wayland compositors nested in the virtual X display: the
real program natively (Qt's Wayland support, its protocol traced) and
through the compositor's XWayland. On each:
- the conversion-error box takes Return after a click on the main window;
and natively:
- the box opens centred over the main window, where the compositor places
  a box by its window;
- the window's id is the desktop entry's;
- every frame the main window commits, the first among them, has its
  final size;
- where the compositor draws no frame, the window's own has no minimise or
  maximise button, and the hint shows below the pointer.

Run inside scripts/x-session --a11y; usage:
    test_wayland_compositors.py PROGRAM OUTPUT_DIR APP_ID COMPOSITOR...
with COMPOSITOR one of weston, mutter, gnome-shell, kwin, sway, cage.
"""
import os
import re
import shlex
import shutil
import signal
import subprocess
import time
import unittest

import pyatspi

from desktop import OUTPUT_FOLDER, Picture, Program, run_suite, suite, wait_for, xdotool

OUTPUT_SIZE = (1024, 768)
DESIGNED_SIZE = (424, 318)
# Where Qt's own frame draws its buttons: each 18 pixels square, 5 apart and
# 8 from the right edge, centred in the 30-pixel title bar; close is the last.
BUTTON, SPACING, RIGHT_MARGIN, TITLE_BAR = 18, 5, 8, 30
ERROR_CAPTION = "Tirelon"
# The program's own frame's sides, Edit1's place in the client area, and
# the hint's background (Qt's tool tip colour).
FRAME_SIDE, EDIT1 = 3, (72, 112)
HINT_BACKGROUND = (255, 255, 220)
# The compositors that place a box by the window it belongs to. Weston 10
# puts each new window at a random place whatever its parent; under
# XWayland Qt centres the box on the screen itself, as on X11.
PLACES_BY_PARENT = {"mutter", "gnome-shell", "kwin", "sway", "cage"}
# The compositors that size the main window themselves (tiled, or filling
# the output), from the frame after the first on.
SIZES_WINDOWS = {"sway", "cage"}


def root_windows():
    tree = subprocess.run(["xwininfo", "-root", "-children"], check=True, capture_output=True, text=True).stdout
    return re.findall(r"^\s+(0x[0-9a-f]+) .*?(\d+)x(\d+)\+", tree, re.MULTILINE)


class Compositor:
    """A compositor drawing its output in a window of the X display, with
    XWayland where asked. Each is started as its nested mode wants."""

    def __init__(self, name, xwayland):
        self.name = name
        self.bus = None
        self.log_path = os.path.join(suite.output, "%s-%s.log" % (name, "xwayland" if xwayland else "native"))
        runtime = os.environ["XDG_RUNTIME_DIR"]
        windows_before = {w[0] for w in root_windows()}
        socket = "tirelon-%d-%s" % (os.getpid(), name)
        width, height = OUTPUT_SIZE
        environment = dict(os.environ)
        environment.pop("WAYLAND_DISPLAY", None)
        # KWin and wlroots name XWayland's display, and its cookie, only to
        # the clients they start: one started with each writes them down.
        self.display_file = os.path.join(suite.output, name + "-display")
        if os.path.exists(self.display_file):
            os.remove(self.display_file)
        tell_display = "printf '%%s\\n%%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > %s" % self.display_file
        if name == "weston":
            command = ["weston", "--backend=x11-backend.so", "--width=%d" % width, "--height=%d" % height,
                       "--socket=" + socket, "--idle-time=0", "--use-pixman"] + (["--xwayland"] if xwayland else [])
        elif name in ("mutter", "gnome-shell"):
            command = [name, "--nested", "--wayland", "--wayland-display=" + socket] + ([] if xwayland else ["--no-x11"])
            environment["MUTTER_DEBUG_DUMMY_MODE_SPECS"] = "%dx%d" % OUTPUT_SIZE
            if name == "gnome-shell":
                # GNOME Shell gives up without a system bus to connect to: it
                # gets one of its own, on which it finds none of the services.
                environment["DBUS_SYSTEM_BUS_ADDRESS"] = self._private_bus()
        elif name == "kwin":
            # kwin_wayland carries a file capability, which a container may
            # refuse to start a program with; through the dynamic loader the
            # capability is not asked for, and KWin does without it. Its Qt
            # plug-in then has to be told that it runs in KWin.
            environment["KWIN_FORCE_OWN_QPA"] = "1"
            command = ["/lib64/ld-linux-x86-64.so.2", shutil.which("kwin_wayland"), "--x11-display",
                       os.environ["DISPLAY"], "--socket", socket, "--width", str(width), "--height", str(height)] \
                + (["--xwayland", self._script(tell_display + "\n")] if xwayland else [])
        elif name in ("sway", "cage"):
            environment.update(WLR_BACKENDS="x11", WLR_X11_OUTPUTS="1", WLR_RENDERER="pixman",
                               WLR_NO_HARDWARE_CURSORS="1")
            if name == "sway":
                config = os.path.join(suite.output, "sway.conf")
                with open(config, "w") as conf:
                    conf.write("output * resolution %dx%d\nxwayland %s\nexec sh -c %s\n"
                               % (width, height, "enable" if xwayland else "disable", shlex.quote(tell_display)))
                command = ["sway", "--debug", "-c", config]
            else:
                # Cage ends when its one client does: the client waits.
                command = ["cage", "-d", "--", "sh", "-c", tell_display + "; exec sleep 100000"]
        else:
            raise ValueError("no such compositor: " + name)
        started = time.time()
        with open(self.log_path, "w") as log:
            # A session of its own, so that it ends with everything it started
            # (XWayland, its own clients), and nothing else.
            self.process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, env=environment,
                                            start_new_session=True)
        if name in ("sway", "cage"):
            # wlroots picks the socket's name itself, and may take one a
            # compositor before it left behind: the one made since the start.
            def new_socket():
                made = [s for s in os.listdir(runtime) if re.fullmatch(r"wayland-\d+", s)
                        and os.stat(os.path.join(runtime, s)).st_mtime >= started - 1]
                return made[0] if made else None
            socket = wait_for(name + "'s socket", new_socket)
        self.socket = socket
        wait_for(name + "'s socket", lambda: os.path.exists(os.path.join(runtime, socket)), timeout=60)

        def output_window():
            for window, w, h in root_windows():
                if window not in windows_before and (int(w), int(h)) == OUTPUT_SIZE:
                    return window
            return None
        self.window_id = wait_for(name + "'s output window", output_window, timeout=60)
        self.x_display = wait_for("XWayland's display", self._x_display, timeout=60) if xwayland else None
        # Keys go to the X window under the pointer, so the pointer rests on the output.
        xdotool("mousemove", "--window", self.window_id, str(OUTPUT_SIZE[0] - 5), str(OUTPUT_SIZE[1] - 5))
        if name == "gnome-shell":
            # It starts in the overview, as after a login, where no window has
            # the keyboard; Escape leaves it once it has come.
            time.sleep(3)
            xdotool("key", "Escape")

    def _script(self, text):
        """A shell script for the compositor to start: KWin splits a command
        line it is given into words of its own."""
        path = os.path.join(suite.output, self.name + "-client.sh")
        with open(path, "w") as script:
            script.write("#!/bin/sh\n" + text)
        os.chmod(path, 0o755)
        return path

    def _private_bus(self):
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, text=True)
        return self.bus.stdout.readline().strip()

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        if self.bus is not None:
            self.bus.terminate()
            self.bus.wait()
        os.killpg(self.process.pid, signal.SIGTERM)
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            pass
        # What is left of the session: a client that outlived the compositor.
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()

    def _told(self):
        """The display and cookie a client of the compositor wrote down."""
        if not os.path.exists(self.display_file):
            return None
        with open(self.display_file) as told:
            lines = told.read().split("\n")
        return lines if len(lines) >= 3 else None  # both lines written

    def _x_display(self):
        if self.name in ("kwin", "sway", "cage"):
            told = self._told()
            return told[0] if told else None
        with open(self.log_path, errors="replace") as log:
            found = re.search(r"(?:xserver listening on display|Using public X11 display|X server listening on)\s*(:\d+)",
                              log.read())
        return found.group(1) if found else None

    def x_environment(self):
        """The environment of an X client of this compositor's XWayland."""
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=self.x_display)
        environment.pop("WAYLAND_DISPLAY", None)
        # Mutter's and KWin's XWayland let in only the clients that show their cookie.
        runtime = os.environ["XDG_RUNTIME_DIR"]
        cookies = [name for name in os.listdir(runtime) if name.startswith(".mutter-Xwaylandauth")]
        told = self._told()
        if cookies:
            environment["XAUTHORITY"] = os.path.join(runtime, cookies[0])
        elif told and told[1]:
            environment["XAUTHORITY"] = told[1]
        return environment

    def screenshot(self):
        return Picture.of_window(self.window_id, *OUTPUT_SIZE)

    def point(self, x, y, *then):
        # Some X11 backends move their pointer by the X pointer's steps, so the
        # two drift apart; a step into each of two opposite corners pins the
        # compositor's pointer to the edge there, and the two agree again.
        width, height = OUTPUT_SIZE
        xdotool("mousemove", "--window", self.window_id, "0", "0", "sleep", "0.1",
                "mousemove", "--window", self.window_id, str(width - 1), str(height - 1), "sleep", "0.1",
                "mousemove", "--window", self.window_id, str(x), str(y), "sleep", "0.1", *then)

    def click(self, x, y):
        self.point(x, y, "click", "1")


def first_toplevel_buffers(trace):
    """The sizes of the buffers the program's first window committed, in
    order, from its protocol trace (WAYLAND_DEBUG)."""
    sizes, surface, attached = {}, None, None
    committed = []
    for line in trace.splitlines():
        made = re.search(r"create_buffer\(new id wl_buffer@(\d+), \d+, (\d+), (\d+),", line)
        if made:
            sizes[made.group(1)] = (int(made.group(2)), int(made.group(3)))
        role = re.search(r"get_xdg_surface\(new id xdg_surface@\d+, wl_surface@(\d+)\)", line)
        if role and surface is None:
            surface = role.group(1)
        if surface is None:
            continue
        attach = re.search(r"-> wl_surface@%s\.attach\(wl_buffer@(\d+)," % surface, line)
        if attach:
            attached = sizes.get(attach.group(1))
        if re.search(r"-> wl_surface@%s\.commit\(\)" % surface, line) and attached is not None:
            committed.append(attached)
            attached = None
    return committed


class Launch:
    """The program on a compositor, natively or through XWayland."""

    def __init__(self, compositor, native):
        self.compositor = compositor
        self.native = native
        mode = "native" if native else "xwayland"
        self.trace_path = os.path.join(suite.output, "%s-%s-program.log" % (compositor.name, mode))
        if native:
            environment = dict(os.environ, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=compositor.socket,
                               WAYLAND_DEBUG="1")
        else:
            environment = compositor.x_environment()
        self.log = open(self.trace_path, "w")
        self.program = Program(suite.program, stderr=self.log, environment=environment)

    def trace(self):
        self.log.flush()
        with open(self.trace_path, errors="replace") as log:
            return log.read()

    def close(self):
        self.program.end()
        self.log.close()


def measure(launch):
    """What a launch shows, each figure as it is, for the checks and for the
    record: the window's id and committed frame sizes (natively), what lies
    where Qt's frame draws minimise and maximise, where the error box opens
    against the main window, and whether Return closes it after a click on
    the main window."""
    program, compositor = launch.program, launch.compositor
    figures = {}
    first = program.boxes[0]
    wait_for("the focus in the first box", lambda: first.getState().contains(pyatspi.STATE_FOCUSED))
    # The window's first frames drawn, and any opening animation over.
    before, steady = compositor.screenshot(), 0
    for _ in range(30):
        time.sleep(0.5)
        again = compositor.screenshot()
        steady = steady + 1 if again.window_area() == before.window_area() is not None else 0
        before = again
        if steady == 2:
            break
    main = figures["main window"] = before.window_area()
    left, top, width, height = main
    if launch.native:
        trace = launch.trace()
        found = re.search(r'set_app_id\("([^"]*)"\)', trace)
        figures["app id"] = found.group(1) if found else None
        figures["frames"] = first_toplevel_buffers(trace)
        figures["program's frame"] = frame_is_the_programs(trace)
        # Left of the close button, where Qt's frame puts maximise and minimise.
        right = left + width - RIGHT_MARGIN - BUTTON - SPACING
        figures["colours where minimise and maximise go"] = len(
            {before.rgb(x, y) for x in range(right - 2 * BUTTON - SPACING, right)
             for y in range(top + (TITLE_BAR - BUTTON) // 2, top + (TITLE_BAR + BUTTON) // 2)})

        if figures["program's frame"]:
            # The hint, once the pointer rests over the first box: where its
            # top-left corner is from the pointer.
            pointer = (left + FRAME_SIDE + EDIT1[0] + 10, top + TITLE_BAR + EDIT1[1] + 10)
            compositor.point(*pointer)
            try:
                hint = wait_for("the hint", lambda: compositor.screenshot().bounds_of(HINT_BACKGROUND), timeout=5)
                figures["hint from the pointer"] = (hint[0] - pointer[0], hint[1] - pointer[1])
            except AssertionError:
                figures["hint from the pointer"] = None
            # Back where the pointer rested, the hint gone with it.
            compositor.point(OUTPUT_SIZE[0] - 5, OUTPUT_SIZE[1] - 5)
            wait_for("the hint gone", lambda: compositor.screenshot().bounds_of(HINT_BACKGROUND) is None)

    # The error box, opened from the keyboard: "a" typed over the "0".
    xdotool("type", "--delay", "30", "a")
    xdotool("key", "--delay", "30", "Tab", "Tab", "Tab", "space")
    wait_for("the error box", lambda: program.top_level(ERROR_CAPTION))
    time.sleep(0.5)
    opened = compositor.screenshot()
    subprocess.run(["import", "-window", compositor.window_id, launch.trace_path.replace("-program.log", "-box.png")])
    # What the box brought, outside the main window's title bar and first box (its caret blinks).
    box = opened.changed_from(before, outside=[(left, top, width, TITLE_BAR + 10), (left, top, width // 3, height // 2)])
    if box is not None:
        figures["box centre from main window's"] = (round(box[0] + box[2] / 2 - (left + width / 2)),
                                                   round(box[1] + box[3] / 2 - (top + height / 2)))

    # A click on the main window, where a centred box is not, then Return.
    compositor.click(left + width - 20, top + height - 10)
    time.sleep(0.5)
    xdotool("key", "Return")
    try:
        wait_for("Return to close the box", lambda: program.top_level(ERROR_CAPTION) is None, timeout=5)
        figures["Return closes the box after a click"] = True
    except AssertionError:
        figures["Return closes the box after a click"] = False
    return figures


class OnCompositors(unittest.TestCase):
    def test_every_compositor(self):
        for name in suite.compositors:
            for native in (True, False):
                with self.subTest(compositor=name, native=native), \
                        Compositor(name, xwayland=not native) as compositor:
                    launch = Launch(compositor, native)
                    try:
                        figures = measure(launch)
                    finally:
                        launch.close()
                    print("%s %s: %r" % (name, "natively" if native else "through XWayland", figures), flush=True)
                    self.check(name, native, figures)

    def check(self, name, native, figures):
        self.assertTrue(figures["Return closes the box after a click"])
        if not native:
            return
        self.assertEqual(figures["app id"], suite.app_id)
        frames = figures["frames"]
        self.assertTrue(frames, "the main window committed no frame")
        if name not in SIZES_WINDOWS:
            self.assertEqual(set(frames), {frames[-1]}, "committed frames: %r" % frames)
        if figures["program's frame"]:
            self.assertEqual(frames[0], DESIGNED_SIZE)
            self.assertEqual(figures["main window"][2:], DESIGNED_SIZE)
            self.assertEqual(figures["colours where minimise and maximise go"], 1,
                             "something is drawn where minimise and maximise would be")
            # Below the pointer, clear of its arrow, as Qt puts a tool tip.
            self.assertIsNotNone(figures["hint from the pointer"], "no hint showed")
            dx, dy = figures["hint from the pointer"]
            self.assertTrue(0 <= dx <= 4 and 14 <= dy <= 20, figures)
        if name in PLACES_BY_PARENT:
            dx, dy = figures["box centre from main window's"]
            # Across the main window's middle, and over it (GNOME Shell
            # attaches a modal box just below the title bar).
            self.assertLess(abs(dx), 40, figures)
            self.assertLess(abs(dy), DESIGNED_SIZE[1] / 2, figures)


def frame_is_the_programs(trace):
    """Whether the compositor leaves the frame to the program: it offers no
    server-side frames."""
    return "zxdg_decoration_manager_v1" not in trace


if __name__ == "__main__":
    run_suite(OUTPUT_FOLDER, ("app_id", dict(help="the desktop entry's id")),
              ("compositors", dict(nargs="+", help="weston, mutter, gnome-shell, kwin, sway or cage")))
