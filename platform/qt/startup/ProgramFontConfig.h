#pragma once

namespace platform {

// The font configuration the program runs with: the system's own files, so
// its rules for drawing (hinting, smoothing, aliases) stay as they are, but
// with only the faces the window draws in (Carlito, Symbola; the classic
// face is added by the program) and the short chain of the system's faces
// that together hold every character its fonts hold, in the order the
// system would fall back to them. Qt reads every face of the current
// configuration before it draws its first text, which on a machine with
// thousands of fonts took most of the start-up.
class ProgramFontConfig {
public:
    // Reads the system's configuration and makes the program's current;
    // false where the system's cannot be read, which then stays as it is.
    static bool makeCurrent();
};

} // namespace platform
