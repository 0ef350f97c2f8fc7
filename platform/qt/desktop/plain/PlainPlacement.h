#pragma once

#include "desktop/WindowPlacement.h"

namespace platform {

// Placement where the program can only ask Qt: the window is moved to its
// place as it is shown, and sized to its outer size once Qt knows the
// frame's sides (with its own frame on Wayland, or once a window manager
// has framed it).
class PlainPlacement : public WindowPlacement {
public:
    using WindowPlacement::WindowPlacement;

protected:
    void placeForMapping() override;
    void settle() override;

private:
    bool sized_ = false;
};

} // namespace platform
