#pragma once

#include <windows.h>

#include <string>

class Json;

// What any program can learn of a window of another: its class, text,
// rectangles, styles and relations, written as one JSON object. (Not its
// font: Wine keeps each process's GDI objects to itself, so GetObject on
// the handle WM_GETFONT gives fails; TextInk compares the pixels instead.)
class WindowFacts {
public:
    explicit WindowFacts(HWND window);

    // The fields of the window, without the braces.
    void write(Json& json) const;
    // Its thread's keyboard focus, active window and caret owner, and the
    // selection of the focused box.
    void writeFocus(Json& json) const;

    // The window's text as WM_GETTEXT gives it (an edit box's contents).
    std::wstring text() const;

private:
    HWND window_;
};
