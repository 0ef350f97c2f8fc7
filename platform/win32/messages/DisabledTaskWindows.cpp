/*
 * Disables the thread's other windows on construction and enables them again on destruction. Only
 * windows it disabled itself are recorded, so one that was already disabled stays so.
 */
#include "messages/DisabledTaskWindows.h"

namespace platform {

DisabledTaskWindows::DisabledTaskWindows(HWND spared)
    : spared_(spared)
{
    EnumThreadWindows(GetCurrentThreadId(), disableIfShown, reinterpret_cast<LPARAM>(this));
}

BOOL CALLBACK DisabledTaskWindows::disableIfShown(HWND window, LPARAM self)
{
    auto& windows = *reinterpret_cast<DisabledTaskWindows*>(self);
    if (window != windows.spared_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
        windows.disabled_.push_back(window);
        EnableWindow(window, FALSE);
    }
    return TRUE;
}

DisabledTaskWindows::~DisabledTaskWindows()
{
    // A window may have been destroyed in the meantime.
    for (HWND window : disabled_)
        if (IsWindow(window))
            EnableWindow(window, TRUE);
}

} // namespace platform
