#pragma once

#include <windows.h>

namespace platform {

// A device context for measuring text as the screen shows it, with a font
// selected, deselected again when it ends. It is one memory context like
// the screen's, kept for the whole process: taking the screen's own
// context for each measurement costs a round trip to the window system,
// twice.
class MeasuringContext {
public:
    explicit MeasuringContext(HFONT font);
    ~MeasuringContext();
    MeasuringContext(const MeasuringContext&) = delete;
    MeasuringContext& operator=(const MeasuringContext&) = delete;

    HDC handle() const { return context_; }

private:
    HDC context_;
    HGDIOBJ previousFont_;
};

} // namespace platform
