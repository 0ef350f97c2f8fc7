#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// The frame an X11 window manager puts round a top-level window, on the
// X11 display the program is connected to.
class WindowManagerFrame {
public:
    // Asks the window manager for the frame's sides before the window is
    // first shown, making its native window; false when there is no window
    // manager to ask. The answer comes while the window is being built.
    static bool askForExtents(QWidget& window);
    // The frame's sides once the window manager has answered, waiting for
    // the answer if need be; nothing when it does not answer in time.
    static std::optional<QMargins> answeredExtents(const QWidget& window);

    // Asks the window manager to put the frame's top-left corner at
    // `place` and, when `clientSize` is valid, to size the window inside it
    // so, in one request as a pager would make it: window managers honour
    // it even where the frame then reaches past the screen's edge, and it
    // leaves the window's size hints alone.
    static void moveFrameTo(const QWidget& window, QPoint place, QSize clientSize = {});
};

} // namespace platform
