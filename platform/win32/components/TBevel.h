#pragma once

#include "components/TControl.h"

namespace platform {

// A lowered box: a one-pixel frame along its bounds, the left and top edges
// in the button shadow colour, the right and bottom in the button
// highlight; the inside is not filled. It has no window of its own.
class TBevel : public TControl {
public:
    using TControl::TControl;

    void paint(HDC context) const override;
};

} // namespace platform
