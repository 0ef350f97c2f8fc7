#pragma once

#include <windows.h>

#include <vector>

namespace platform {

// While it lives, every visible and enabled top-level window of the thread
// but one is disabled, as a box modal for the whole application needs;
// they are enabled again when it ends.
class DisabledTaskWindows {
public:
    explicit DisabledTaskWindows(HWND spared);
    ~DisabledTaskWindows();
    DisabledTaskWindows(const DisabledTaskWindows&) = delete;
    DisabledTaskWindows& operator=(const DisabledTaskWindows&) = delete;

private:
    static BOOL CALLBACK disableIfShown(HWND window, LPARAM self);

    HWND spared_;
    std::vector<HWND> disabled_;
};

} // namespace platform
