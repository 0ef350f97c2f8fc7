#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

// Follows what one window shows, capture by capture, and tells since when
// it has shown what it shows now: the moment its first paint was complete.
class WindowSettling {
public:
    using Clock = std::chrono::steady_clock;

    // What a window showed when it was captured: its size and its pixels,
    // row by row.
    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> pixels;
    };

    // A blinking caret turns this many pixels or fewer between captures; a
    // window that changes no more than that has not changed.
    static constexpr std::size_t caretPixels = 60;

    void capture(Clock::time_point when, Image image);
    bool captured() const { return captured_; }
    Clock::time_point settledSince() const { return settledSince_; }

private:
    bool captured_ = false;
    Image settled_;
    Clock::time_point settledSince_{};
};
