#pragma once

#include <windows.h>

namespace platform {

// While it lives, each message box this thread shows is made as tall as its
// text's lines and no taller: a system may size the box for its text broken
// at another width than the one it draws it at (Wine measures it at the
// width its dialog template gives the text), which leaves an empty band
// between the text and the buttons.
class BoxHeightFit {
public:
    BoxHeightFit();
    ~BoxHeightFit();
    BoxHeightFit(const BoxHeightFit&) = delete;
    BoxHeightFit& operator=(const BoxHeightFit&) = delete;

    // The box fitted now; nothing changes where it fits already.
    static void fit(HWND box);

private:
    static LRESULT CALLBACK initialised(int code, WPARAM wParam, LPARAM lParam);

    HHOOK hook_;
};

} // namespace platform
