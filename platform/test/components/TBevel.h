/*
 * A component that adds nothing to TControl, and so takes no focus and stays out of the tab order.
 */
#pragma once

#include "components/TControl.h"

namespace platform {

class TBevel : public TControl {
public:
    using TControl::TControl;
};

} // namespace platform
