#pragma once

#include "WinEventLog.h"

#include <string>
#include <vector>

// The driver's commands, one a line, the words separated by tabs; each is
// answered with one line of JSON: {"ok": ...} or {"error": "..."}.
//
//   windows                      every top-level window of the desktop
//   window HWND                  one window, with its thread's focus
//   children HWND                its child windows
//   colours HWND X Y WIDTH HEIGHT  colours painted in that part of its client area
//   ink HWND X Y WIDTH HEIGHT FACE CHARACTER_HEIGHT WEIGHT TEXT
//                                whether the text painted there is in that font (TextInk)
//   accessible HWND              the MSAA tree of its client area
//   listen HWND                  from now on, hear the WinEvents of its process
//   events                       the WinEvents heard since the last call
//   post HWND MESSAGE WPARAM LPARAM  PostMessage, where xdotool cannot reach
//   send HWND MESSAGE WPARAM LPARAM  SendMessage, answered with its result
class Commands {
public:
    std::string run(const std::vector<std::wstring>& words);

private:
    WinEventLog events_;
};
