/*
 * Moves the window just before it is mapped, then sizes it a single time, once the frame's margins
 * are known.
 */
#include "desktop/plain/PlainPlacement.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void PlainPlacement::placeForMapping()
{
    window_.move(place_);
}

void PlainPlacement::settle()
{
    if (sized_ || window_.windowHandle() == nullptr || !window_.isVisible())
        return;
    const QMargins sides = window_.windowHandle()->frameMargins();
    if (sides.isNull())
        return;
    sized_ = true;
    // resize() leaves out the frame: outer 400 by 300 with sides 3, 30, 3, 3 gives 394 by 267.
    window_.resize(outerSize_.shrunkBy(sides));
}

} // namespace platform
