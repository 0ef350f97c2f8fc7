#pragma once

#include <windows.h>

namespace platform {

class FormClient;

// The scroll bars of a form's window: one for each direction in which the
// client area is smaller than the components' extent, scrolling the
// content 8 pixels an arrow and a page a page. The components' windows
// move with the content.
class FormScrolling {
public:
    explicit FormScrolling(FormClient& client)
        : client_(client)
    {
    }

    // Shows or hides each bar for the window's size now; where a bar goes
    // or its page grows, the content scrolls back as far as it must.
    void update();
    // A bar's request (SB_HORZ or SB_VERT, and WM_HSCROLL's or WM_VSCROLL's
    // SB_ code).
    void scroll(int bar, WORD request);

private:
    void scrollTo(int bar, int position);

    FormClient& client_;
    bool updating_ = false;
};

} // namespace platform
