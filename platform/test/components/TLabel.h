/*
 * Keeps a label's text among the component's properties under "text", so a label without one reads
 * as empty.
 */
#pragma once

#include "components/TControl.h"

#include <string>
#include <string_view>

namespace platform {

class TLabel : public TControl {
public:
    using TControl::TControl;

    std::string Caption() const { return propertyOr<std::string>("text", {}); }
    void setCaption(std::string_view text) { set("text", std::string(text)); }
};

} // namespace platform
