#!/usr/bin/python3
"""A speech synthesiser for tests: an output module of speech-dispatcher
that makes no sound and writes down every text it is asked to speak.

speech-dispatcher starts it as `speech_recorder.py CONFIG_FILE` and talks to
it on standard input and output in its output-module protocol: a command a
line, data blocks ended by a line holding only ".", and events sent back
(701 BEGIN, 702 END). CONFIG_FILE holds the line `Recording PATH`.

Each message given with SPEAK, CHAR or KEY is appended to PATH, one a line,
in UTF-8, as it arrived. What arrives is SSML, either the client's own or
plain text that speech-dispatcher wrapped in <speak> itself; a line break
in it is written as a space, which means the same in SSML.
"""
import io
import sys

# Commands followed by a block of settings, with the reply to the command
# and the reply once the block has ended.
SETTINGS = {
    "SET": ("203 OK RECEIVING SETTINGS", "203 OK SETTINGS RECEIVED"),
    "AUDIO": ("207 OK RECEIVING AUDIO SETTINGS", "203 OK AUDIO INITIALIZED"),
    "LOGLEVEL": ("207 OK RECEIVING LOGLEVEL SETTINGS", "203 OK LOGLEVEL SET"),
}
# Commands followed by a message to speak. A sound icon's message names a
# sound rather than a text, and is answered but not written down.
MESSAGES = ("SPEAK", "CHAR", "KEY", "SOUND_ICON")


def recording_of(config_file):
    with open(config_file, encoding="utf-8") as config:
        for line in config:
            key, _, value = line.strip().partition(" ")
            if key == "Recording":
                return value.strip()
    raise SystemExit("speech_recorder: no Recording line in " + config_file)


class Module:
    def __init__(self, commands, replies, recording):
        self.commands = commands
        self.replies = replies
        self.recording = recording

    def say(self, line):
        self.replies.write(line + "\n")
        self.replies.flush()

    def block(self):
        """The lines up to the closing ".", each leading dot the sender
        doubled taken off again; None if the input ends first."""
        lines = []
        for line in self.commands:
            line = line.rstrip("\n")
            if line == ".":
                return lines
            lines.append(line[1:] if line.startswith(".") else line)
        return None

    def run(self):
        for line in self.commands:
            command = line.rstrip("\n")
            if command == "INIT":
                self.say("299-recording to " + self.recording.name)
                self.say("299 OK LOADED SUCCESSFULLY")
            elif command in SETTINGS:
                opening, received = SETTINGS[command]
                self.say(opening)
                if self.block() is None:
                    return
                self.say(received)
            elif command in MESSAGES:
                self.say("202 OK RECEIVING MESSAGE")
                message = self.block()
                if message is None:
                    return
                self.say("200 OK SPEAKING")
                if command != "SOUND_ICON":
                    self.recording.write(" ".join(message) + "\n")
                    self.recording.flush()
                # Nothing is played, so the message has begun and ended at once.
                self.say("701 BEGIN")
                self.say("702 END")
            elif command == "LIST VOICES":
                self.say("200 OK VOICE LIST SENT")
            elif command.startswith("DEBUG "):
                self.say("200 OK DEBUGGING " + ("OFF" if command.endswith(" OFF") else "ON"))
            elif command in ("STOP", "PAUSE"):
                pass  # they take no reply, and every message has already ended
            elif command == "QUIT":
                self.say("210 OK QUIT")
                return
            else:
                self.say("300 ERR UNKNOWN COMMAND")


def main():
    recording_path = recording_of(sys.argv[1])
    commands = io.TextIOWrapper(sys.stdin.buffer, encoding="utf-8", errors="replace", newline="\n")
    replies = io.TextIOWrapper(sys.stdout.buffer, encoding="utf-8", newline="\n")
    with open(recording_path, "a", encoding="utf-8", newline="\n") as recording:
        Module(commands, replies, recording).run()


if __name__ == "__main__":
    main()
