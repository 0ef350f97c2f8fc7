#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>
#include <vector>

// Watches a private X display through the DAMAGE extension and times how
// long a program takes from its start to its first painted pixels.
class FirstFrameObserver {
public:
    struct Start {
        std::chrono::duration<double, std::milli> firstFrame;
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

    xcb_connection_t* connection_;
    unsigned damageEvent_ = 0;
    std::vector<unsigned> damages_; // one for each window the program made
};
