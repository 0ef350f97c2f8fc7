#pragma once

#include "WindowSettling.h"

#include <xcb/xcb.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

// Watches a private X display through the DAMAGE extension and times how
// long a program takes from its start to its first painted pixels, and to
// the moment its windows are complete: from then on they show what they
// rest on. Each window is captured after each damage it reports, and its
// damage is then taken back, so that it reports the next paint as well.
// Windows of clients already on the display, a window manager's frames
// among them, are not the program's.
class FirstFrameObserver {
public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    struct Start {
        Milliseconds firstFrame;
        Milliseconds completeWindow;
        long peakKilobytes; // the program's peak resident memory
    };

    FirstFrameObserver();
    ~FirstFrameObserver();
    FirstFrameObserver(const FirstFrameObserver&) = delete;
    FirstFrameObserver& operator=(const FirstFrameObserver&) = delete;

    // Starts the program, waits until its windows rest, then ends it.
    Start measure(const std::string& program);

private:
    struct Watched {
        unsigned damage = 0;
        WindowSettling settling;
    };

    // Takes in what the display reported, and captures the windows it says
    // were painted; tells whether any was.
    bool takeEvents(WindowSettling::Clock::time_point now);
    void capture(const std::vector<xcb_window_t>& windows, WindowSettling::Clock::time_point when);
    bool waitForEvents(WindowSettling::Clock::time_point deadline);
    bool anyCaptured() const;
    WindowSettling::Clock::time_point lastChange() const;
    void forgetWindows();
    bool isForeign(unsigned window) const;

    xcb_connection_t* connection_;
    unsigned damageEvent_ = 0;
    unsigned clientMask_ = 0; // the part of an X resource id that names its client
    std::vector<unsigned> foreignClients_;
    std::map<xcb_window_t, Watched> windows_; // each window the program made
};
