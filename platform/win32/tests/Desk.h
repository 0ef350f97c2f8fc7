#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// What the window tests do on the desktop, as a user would: messages
// handled as the program's loop handles them, keys and clicks through the
// system's input, and what the windows show read back from them.
// Messages are handled on the calling thread: on another than the
// program's (a box watcher's, while the program's thread waits in a box's
// loop) the functions only wait, and that loop handles the input.
namespace desk {

// Handles messages for as long as given.
void pumpFor(DWORD milliseconds);
// Handles messages until the condition holds, for at most the time given;
// whether it came to hold.
bool pumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 3000);
// Handles messages until none has come for a short while.
void settle();

// A key pressed and released with the modifiers held (VK_SHIFT, VK_CONTROL, VK_MENU).
void press(WORD key, const std::vector<WORD>& modifiers = {}, bool extended = false);
// A character typed as the keyboard types it.
void type(wchar_t character);
// The pointer moved there; it returns once the pointer rests there.
void moveTo(POINT screen);
void click(POINT screen);
void doubleClick(POINT screen);
// The left button pressed at one point and released at another.
void pressAndReleaseElsewhere(POINT down, POINT up);

RECT screenRect(HWND window);
// A window's rectangle in its parent's client area.
RECT rectInParent(HWND window);
POINT centreOf(const RECT& rect);
std::wstring textOf(HWND window);
std::wstring classOf(HWND window);
// The colour of a pixel of a window's client area as the screen shows it.
COLORREF pixel(HWND window, int x, int y);
bool anyPixelIs(HWND window, const RECT& area, COLORREF colour);

} // namespace desk
