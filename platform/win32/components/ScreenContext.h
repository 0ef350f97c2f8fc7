#pragma once

#include <windows.h>

namespace platform {

// The screen's device context with a font selected, for measuring text;
// released, and the font deselected, when it ends.
class ScreenContext {
public:
    explicit ScreenContext(HFONT font);
    ~ScreenContext();
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;

    HDC handle() const { return context_; }

private:
    HDC context_;
    HGDIOBJ previousFont_;
};

} // namespace platform
