#include "desktop/x11/X11Placement.h"

#include "desktop/x11/WindowManagerFrame.h"

#include <QWidget>
#include <QWindow>

namespace platform {

X11Placement::X11Placement(QWidget& window, QPoint place, QSize outerSize)
    : WindowPlacement(window, place, outerSize)
    , frameAsked_(WindowManagerFrame::askForExtents(window_))
{
}

void X11Placement::placeForMapping()
{
    if (frameAsked_)
        frame_ = WindowManagerFrame::answeredExtents(window_);
    if (frame_)
        window_.setGeometry(
            QRect(place_ + QPoint(frame_->left(), frame_->top()), outerSize_.shrunkBy(*frame_)));
    else
        window_.move(place_);
}

void X11Placement::settle()
{
    if (window_.windowHandle() == nullptr || !window_.isVisible())
        return;
    if (!frame_) {
        // Told only once the window is mapped.
        const QMargins sides = window_.windowHandle()->frameMargins();
        if (sides.isNull())
            return;
        frame_ = sides;
        // Place and size in one request: a resize of our own would rewrite
        // the size hints with wherever the window is while the window
        // manager is still placing it.
        WindowManagerFrame::moveFrameTo(window_, place_, outerSize_.shrunkBy(sides));
        return;
    }
    if (!placeChecked_ && window_.isActiveWindow()) {
        placeChecked_ = true;
        const QPoint frameCorner = window_.geometry().topLeft() - QPoint(frame_->left(), frame_->top());
        if (frameCorner != place_)
            WindowManagerFrame::moveFrameTo(window_, place_);
    }
}

} // namespace platform
