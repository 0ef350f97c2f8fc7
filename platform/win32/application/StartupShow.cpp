/*
 * Reduces the show command in the process's startup information to one of three ways to show the
 * main window.
 */
#include "application/StartupShow.h"

namespace platform {

StartupShow startupShowFor(bool given, WORD showCommand)
{
    // The command means something only if STARTF_USESHOWWINDOW is set.
    if (!given)
        return StartupShow::Normal;
    switch (showCommand) {
    case SW_SHOWMAXIMIZED:
        return StartupShow::Maximized;
    case SW_SHOWMINNOACTIVE:
        return StartupShow::Minimized;
    // SW_HIDE and SW_SHOWMINIMIZED also end here.
    default:
        return StartupShow::Normal;
    }
}

StartupShow startupShow()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return startupShowFor((startup.dwFlags & STARTF_USESHOWWINDOW) != 0, startup.wShowWindow);
}

} // namespace platform
