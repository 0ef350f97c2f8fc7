#pragma once

#include "desktop/WindowPlacement.h"

#include <QMargins>

#include <optional>

namespace platform {

// Placement under an X11 window manager. The frame's sides are asked for
// as the placement is made, while the window is still being built, and
// read as late as the window is still unmapped, so that the window is
// mapped at its final place and size: a change once it is mapped would
// race the window manager's placing of it. A window manager that does not
// answer gets one request for place and size together once it has framed
// the window; one that keeps windows within the screen is asked once, as a
// pager would ask, to put it back.
class X11Placement : public WindowPlacement {
public:
    X11Placement(QWidget& window, QPoint place, QSize outerSize);

protected:
    void placeForMapping() override;
    void settle() override;

private:
    QPoint devicePlace() const;
    QSize deviceOuterSize() const;

    bool frameAsked_;
    std::optional<QMargins> frame_; // the window manager's frame, once known
    bool sizeChecked_ = false;
    bool placeChecked_ = false;
};

} // namespace platform
