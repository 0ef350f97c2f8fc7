#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>
#include <vector>

// Watches a private X display through the DAMAGE extension and times how
// long a program takes from its start to its first painted pixels, and to
// the last of the frames that make up its first paint. Windows of clients
// already on the display, a window manager's frames among them, are not
// the program's.
class FirstFrameObserver {
public:
    struct Start {
        std::chrono::duration<double, std::milli> firstFrame;
        std::chrono::duration<double, std::milli> lastFrame; // before the window rests
        long peakKilobytes; // the program's peak resident memory
    };

    FirstFrameObserver();
    ~FirstFrameObserver();
    FirstFrameObserver(const FirstFrameObserver&) = delete;
    FirstFrameObserver& operator=(const FirstFrameObserver&) = delete;

    // Starts the program, waits for its first frame, then ends it.
    Start measure(const std::string& program);

private:
    bool waitForDamage(std::chrono::milliseconds timeout);
    void forgetWindows();
    bool isForeign(unsigned window) const;

    xcb_connection_t* connection_;
    unsigned damageEvent_ = 0;
    unsigned clientMask_ = 0; // the part of an X resource id that names its client
    std::vector<unsigned> foreignClients_;
    std::vector<unsigned> damages_; // one for each window the program made
};
