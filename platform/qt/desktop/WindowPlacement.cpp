/*
 * Turns the window's own events into calls to the two placing hooks: placeForMapping() once for an
 * armed showing, then settle() for that showing and for later moves, resizes and activations.
 */
#include "desktop/WindowPlacement.h"

#include <QEvent>
#include <QWidget>

namespace platform {

WindowPlacement::WindowPlacement(QWidget& window, QPoint place, QSize outerSize)
    : window_(window)
    , place_(place)
    , outerSize_(outerSize)
{
    window_.resize(outerSize_);
    window_.installEventFilter(this);
}

bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (placeWhenShown_) {
            placeWhenShown_ = false;
            placeForMapping();
        }
        settle();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        settle();
        break;
    default:
        break;
    }
    // Only watches: the window must still handle these events itself.
    return false;
}

} // namespace platform
