#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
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
    // leaves the window's size hints alone. In device pixels, as the frame's
    // sides are told.
    static void moveFrameTo(const QWidget& window, QPoint place, QSize clientSize = {});

    // Puts the window, not yet mapped, at `client` in device pixels, which
    // a device pixel ratio need not divide as Qt's logical geometry would.
    static void placeUnmapped(const QWidget& window, QRect client);

    // Takes the size steps out of the window's size hints, which Qt sets to
    // the device pixel ratio: a size the ratio does not divide is then one
    // the window manager allows.
    static void allowEverySize(const QWidget& window);

    // The window's top-left corner on the screen, in device pixels.
    static std::optional<QPoint> clientCorner(const QWidget& window);
};

} // namespace platform
