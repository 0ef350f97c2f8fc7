#include "desktop/plain/PlainPlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

PlainPlacement::PlainPlacement(QWidget& window, QPoint place, QSize outerSize)
    : window_(window)
    , place_(place)
    , outerSize_(outerSize)
{
    // Until the frame is known, the outer size is the best guess.
    window_.resize(outerSize_);
    window_.installEventFilter(this);
}

void PlainPlacement::placeAtNextShow()
{
    placeWhenShown_ = true;
}

bool PlainPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (placeWhenShown_) {
            placeWhenShown_ = false;
            window_.move(place_);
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
    return false;
}

void PlainPlacement::settle()
{
    if (sized_ || window_.windowHandle() == nullptr || !window_.isVisible())
        return;
    const QMargins sides = window_.windowHandle()->frameMargins();
    if (sides.isNull())
        return;
    sized_ = true;
    window_.resize(outerSize_.shrunkBy(sides));
}

} // namespace platform
