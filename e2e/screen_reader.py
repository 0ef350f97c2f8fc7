"""A screen reader on the virtual desktop, heard at the synthesiser: Orca
speaking through a speech-dispatcher of the test's own, whose one output
module (speech_recorder.py) writes down every text it is given.

Both are the test's alone: their settings, home and runtime folders are
made for the run, Orca reaches this speech-dispatcher only, on the session
bus and display of scripts/x-session, and each process is ended by its pid.
Nothing of the machine's user is read or written, and no sound is made.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ElementTree

from desktop import wait_for

HERE = os.path.dirname(os.path.abspath(__file__))

SPEECHD_CONF = """\
# One output module, which records what it is given, and no other.
AddModule "recorder" "{module}" "{module_config}"
DefaultModule recorder
# speech-dispatcher starts only where its audio output opens; ALSA's null
# device opens anywhere, and the recorder plays nothing on it.
AudioOutputMethod "alsa"
AudioALSADevice "null"
# A client that finds no server starts none behind the test's back.
DisableAutoSpawn
"""


def spoken(message):
    """What a synthesiser speaks of one recorded message: the text of its
    SSML, unchanged, without the markup. speech-dispatcher gives a module
    SSML: the client's own (Orca's, which marks each word with <mark/>), or
    plain text that it escapes and wraps in <speak> itself; and into either
    it puts marks of its own where sentences end (<mark name="__spd_0"/>).
    None of that markup is spoken."""
    try:
        return "".join(ElementTree.fromstring(message).itertext())
    except ElementTree.ParseError:
        return message  # not SSML, such as a single character (CHAR): spoken as it is


class Utterance:
    """A wanted utterance known by a test rather than by its whole text."""

    def __init__(self, description, test):
        self.description = description
        self.test = test

    def __call__(self, line):
        return self.test(line)

    def __repr__(self):
        return self.description


def starting(text):
    return Utterance("one starting %r" % text, lambda line: line.startswith(text))


def containing(text):
    return Utterance("one containing %r" % text, lambda line: text in line)


def end(process, timeout=10):
    """Ends a process the test started: asked first, then killed."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def running(pid):
    """Whether a process that is not the test's own child still runs."""
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def fresh_folder(path):
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


class SpeechDispatcher:
    """speech-dispatcher with its own configuration, logs and socket, and
    the recorder as its only output module. Clients reach it at `address`
    (SPEECHD_ADDRESS); what they had spoken is `heard()`."""

    def __init__(self, folder, home):
        self.recording = os.path.join(folder, "heard.txt")
        open(self.recording, "w").close()
        # The user's own configuration folder in the test's home: a client
        # that tried to start a server would find this one, and be refused.
        config = os.path.join(home, ".config", "speech-dispatcher")
        os.makedirs(config)
        module_config = os.path.join(config, "speech-recorder.conf")
        with open(module_config, "w", encoding="utf-8") as conf:
            conf.write("Recording %s\n" % self.recording)
        with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as conf:
            conf.write(SPEECHD_CONF.format(module=os.path.join(HERE, "speech_recorder.py"),
                                           module_config=module_config))
        # The socket in a runtime folder of its own: a socket's path must be
        # short, and a build folder's may not be.
        self.runtime = tempfile.mkdtemp(prefix="speech-dispatcher-", dir=os.environ.get("XDG_RUNTIME_DIR"))
        socket = os.path.join(self.runtime, "speechd.sock")
        self.address = "unix_socket:" + socket
        logs = fresh_folder(os.path.join(folder, "speech-dispatcher-logs"))
        with open(os.path.join(logs, "output.txt"), "w") as output:
            self.process = subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                 "--socket-path", socket, "--pid-file", os.path.join(self.runtime, "speechd.pid"),
                 "--log-dir", logs],
                env=dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config")),
                stdout=output, stderr=subprocess.STDOUT)
        self.modules = []
        try:
            wait_for("speech-dispatcher's socket",
                     lambda: os.path.exists(socket) or self.process.poll() is not None)
            if self.process.poll() is not None:
                raise AssertionError("speech-dispatcher ended at start with status %d; its logs are in %s"
                                     % (self.process.returncode, logs))
        except AssertionError:
            self.stop()
            raise
        # Its output modules are started before it listens.
        with open("/proc/%d/task/%d/children" % (self.process.pid, self.process.pid)) as children:
            self.modules = [int(pid) for pid in children.read().split()]

    def heard(self):
        """Everything spoken so far, in order."""
        with open(self.recording, encoding="utf-8") as recording:
            return [spoken(line.rstrip("\n")) for line in recording]

    def mark(self):
        return len(self.heard())

    def since(self, mark):
        return self.heard()[mark:]

    def wait_for_quiet(self, quiet=1.0, timeout=30.0):
        """Waits until nothing new has been heard for `quiet` seconds: a
        screen reader that fell behind, echoing keys typed faster than a
        loaded machine lets it keep up, has caught up. What it says next
        then follows from what the test does next."""
        deadline = time.monotonic() + timeout
        count, since = len(self.heard()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.heard())
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
        raise AssertionError("the screen reader never fell quiet; it said %r" % self.heard()[-10:])

    def wait_to_hear(self, mark, *wanted, timeout=30.0):
        """Waits until what is heard since mark holds each wanted utterance in
        order (a text heard whole, or an Utterance), and gives the
        utterances from the first wanted one to the last."""
        def heard_in_order():
            lines = self.since(mark)
            first, position = None, 0
            for want in wanted:
                matches = want if callable(want) else want.__eq__
                position = next((i for i in range(position, len(lines)) if matches(lines[i])), None)
                if position is None:
                    return None
                first = position if first is None else first
                position += 1
            return lines[first:position]
        try:
            return wait_for("to hear " + repr(wanted), heard_in_order, timeout)
        except AssertionError:
            raise AssertionError("%r was not heard in order; what was heard is %r"
                                 % (wanted, self.since(mark))) from None

    def stop(self):
        # It ends its modules as it ends; one that outlived it is ended too.
        end(self.process)
        for pid in self.modules:
            try:
                wait_for("the output module %d to end" % pid, lambda: not running(pid), timeout=10)
            except AssertionError:
                os.kill(pid, signal.SIGKILL)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Orca:
    """Orca with settings and a home of its own, speaking Polish through
    the given speech-dispatcher; its debug file is kept in the folder."""

    def __init__(self, folder, home, speech):
        self.debug_file = os.path.join(folder, "orca-debug.txt")
        if os.path.exists(self.debug_file):
            os.remove(self.debug_file)  # a last run's would read as this one's
        prefs = fresh_folder(os.path.join(folder, "orca-settings"))
        # Orca writes its debug file through a buffer; each line is wanted as it is written.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n")
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"), LANG="pl_PL.UTF-8", LANGUAGE="pl",
                           SPEECHD_ADDRESS=speech.address)
        self.output = open(os.path.join(folder, "orca-output.txt"), "w")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "private_orca.py"), "-u", prefs, "--debug-file", self.debug_file],
            env=environment, stdout=self.output, stderr=subprocess.STDOUT)
        try:
            wait_for("Orca to start",
                     lambda: self.process.poll() is not None or "ORCA: Startup complete" in self._log(), timeout=60)
            if self.process.poll() is not None:
                raise AssertionError("Orca ended at start with status %d" % self.process.returncode)
        except AssertionError:
            self.stop()
            raise

    def _log(self):
        try:
            with open(self.debug_file, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def stop(self):
        end(self.process)
        self.output.close()
