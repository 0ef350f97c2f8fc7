#pragma once

#include "components/TControl.h"

#include <functional>
#include <string>

namespace platform {

// A push button; a click runs the handler its OnClick is bound to, inside
// the central error display.
class TBitBtn : public TControl {
public:
    using TControl::TControl;

    std::string caption() const { return propertyOr<std::string>("text", {}); }
    std::string onClick() const { return propertyOr<std::string>("OnClick", {}); }
    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    void click() const;

    bool takesFocus() const override { return true; }

private:
    std::function<void()> clickHandler_;
};

} // namespace platform
