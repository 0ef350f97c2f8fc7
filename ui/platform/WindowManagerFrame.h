#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// The frame an X11 window manager puts round a top-level window. Nothing
// here does anything on other platforms or on a display without a window
// manager.
class WindowManagerFrame {
public:
    // The frame's sides, asked of the window manager before the window is
    // first shown (its native window is made if need be), or nothing when
    // it does not answer in time.
    static std::optional<QMargins> extentsBeforeShowing(QWidget& window);

    // Asks the window manager to put the frame's top-left corner at
    // `place` and, when `clientSize` is valid, to size the window inside it
    // so, in one request as a pager would make it: window managers honour
    // it even where the frame then reaches past the screen's edge, and it
    // leaves the window's size hints alone. False when not on X11.
    static bool moveFrameTo(const QWidget& window, QPoint place, QSize clientSize = {});
};

} // namespace platform
