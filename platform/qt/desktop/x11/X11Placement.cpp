#include "desktop/x11/X11Placement.h"

#include "desktop/x11/WindowManagerFrame.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

namespace platform {

X11Placement::X11Placement(QWidget& window, QPoint place, QSize outerSize)
    : WindowPlacement(window, place, outerSize)
    , frameAsked_(WindowManagerFrame::askForExtents(window_))
{
}

// The window manager tells the frame's sides in device pixels; at a device
// pixel ratio the designed place and outer size are taken to device pixels
// too, and the window inside the frame is what is left.
QPoint X11Placement::devicePlace() const
{
    return (QPointF(place_) * window_.devicePixelRatioF()).toPoint();
}

QSize X11Placement::deviceOuterSize() const
{
    return (QSizeF(outerSize_) * window_.devicePixelRatioF()).toSize();
}

void X11Placement::placeForMapping()
{
    if (frameAsked_)
        frame_ = WindowManagerFrame::answeredExtents(window_);
    if (!frame_) {
        window_.move(place_);
        return;
    }
    const qreal ratio = window_.devicePixelRatioF();
    const QRect client(
        devicePlace() + QPoint(frame_->left(), frame_->top()), deviceOuterSize().shrunkBy(*frame_));
    window_.setGeometry(
        QRect((QPointF(client.topLeft()) / ratio).toPoint(), (QSizeF(client.size()) / ratio).toSize()));
    // Qt's logical geometry, times a ratio, misses the device pixels by one
    // where the ratio does not divide them.
    if (ratio != 1)
        WindowManagerFrame::placeUnmapped(window_, client);
}

void X11Placement::settle()
{
    if (window_.windowHandle() == nullptr || !window_.isVisible())
        return;
    if (!frame_) {
        // Told only once the window is mapped, in device pixels (Qt's
        // platform window's own, not scaled to logical ones).
        const QMargins sides = window_.windowHandle()->handle()->frameMargins();
        if (sides.isNull())
            return;
        frame_ = sides;
        // Place and size in one request: a resize of our own would rewrite
        // the size hints with wherever the window is while the window
        // manager is still placing it.
        WindowManagerFrame::moveFrameTo(window_, devicePlace(), deviceOuterSize().shrunkBy(sides));
        return;
    }
    if (!sizeChecked_ && window_.devicePixelRatioF() != 1 && window_.testAttribute(Qt::WA_Mapped)) {
        sizeChecked_ = true;
        // At a ratio Qt asks for sizes in steps of it, which the designed
        // size times the ratio, less the frame, need not be: once Qt has
        // mapped the window with those steps, they go, and the size is
        // asked for.
        const QSize client = deviceOuterSize().shrunkBy(*frame_);
        if (window_.windowHandle()->handle()->geometry().size() != client) {
            WindowManagerFrame::allowEverySize(window_);
            WindowManagerFrame::moveFrameTo(window_, devicePlace(), client);
            return;
        }
    }
    if (!placeChecked_ && window_.isActiveWindow()) {
        placeChecked_ = true;
        const std::optional<QPoint> corner = WindowManagerFrame::clientCorner(window_);
        if (corner && *corner - QPoint(frame_->left(), frame_->top()) != devicePlace())
            WindowManagerFrame::moveFrameTo(window_, devicePlace());
    }
}

} // namespace platform
