#pragma once

namespace platform {

// What Qt, and the Wayland client library, say while the application
// object is made. Qt tries one platform after another and complains of
// each that fails, then gives up with a fatal error whose advice
// (reinstalling) does not help. So it is all kept back: if Qt gives up,
// the program says in one line which platform failed, what chose it and
// what to do, and exits with status 1 rather than aborting; once the
// application object stands, whatever was said about anything else goes
// to standard error after all.
class StartupMessages {
public:
    // `programPath` names the program in that line. Called before any
    // start-up thread runs.
    static void gather(const char* programPath);
    // Qt's own messages from here on.
    static void stopGathering();
};

} // namespace platform
