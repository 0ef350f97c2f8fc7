#pragma once

#include "desktop/WindowPlacement.h"

#include <QPoint>
#include <QSize>

#include <memory>

class QObject;
class QWidget;

namespace platform {

// What the program needs of the window system beyond what Qt does by
// itself; the build picks one integration (X11, or plain elsewhere), and
// where Qt runs on a Wayland compositor the Wayland one takes its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The integration the program runs on: the one it is built with until
    // the application object stands, and then the Wayland one on Wayland.
    static Desktop& instance();

    // Start-up work done around the making of the application object:
    // begun just before it, finished just after.
    virtual void beforeApplication() = 0;
    virtual void afterApplication() = 0;

    // Puts a top-level window's frame at `place` with the outer size
    // `outerSize`, before it is mapped where the window system allows it.
    // Made while the window is built, before it is first shown.
    virtual std::unique_ptr<WindowPlacement> placement(QWidget& window, QPoint place, QSize outerSize) = 0;

    // Gives the keyboard back to a window of ours the moment a message box
    // has gone, rather than whenever the window manager gets round to it:
    // the keys typed straight after dismissing a box are that window's.
    virtual void reactivate(QWidget& window) = 0;

    // Makes a box, not yet shown, modal for the application for as long as
    // the object given back lives (none where Qt's modality does it all).
    virtual std::unique_ptr<QObject> keepModal(QWidget& box) = 0;

    // Readies a message box for the window system before it is first
    // shown; `owner` is the window it tells of, where there is one. Called
    // once the box's modality is set, which sets its window flags anew.
    virtual void prepareBox(QWidget& box, QWidget* owner) = 0;
};

} // namespace platform
