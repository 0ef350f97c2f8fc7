#pragma once

#include <windows.h>

namespace platform {

// How the process was asked to show its window when it was started
// (STARTUPINFO's wShowWindow, the nCmdShow of its WinMain): maximised,
// minimised without being activated, or otherwise normally.
enum class StartupShow { Normal, Maximized, Minimized };

// The request for a show command, if the starter gave one.
StartupShow startupShowFor(bool given, WORD showCommand);
// This process's.
StartupShow startupShow();

} // namespace platform
