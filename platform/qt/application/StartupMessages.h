#pragma once

namespace platform {

// While the application object is made, Qt's complaints about the window
// system are gathered into one line on standard error, and its fatal error
// when no window system can be reached becomes a plain exit with status 1
// instead of an abort.
class StartupMessages {
public:
    // `programPath` names the program in that line.
    static void gather(const char* programPath);
    // Qt's own messages from here on.
    static void stopGathering();
};

} // namespace platform
