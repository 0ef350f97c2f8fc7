#pragma once

class QWidget;

namespace platform {

// Gives the keyboard to a window of the program's own the moment it is
// asked, where the window system lets a program do so itself (X11: the
// program holds the focus, on a message box it is closing), rather than
// when the window manager gets round to it. Elsewhere the window is only
// asked to be activated.
class KeyboardFocus {
public:
    static void giveTo(QWidget& window);
};

} // namespace platform
