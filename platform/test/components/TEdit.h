#pragma once

#include "components/TControl.h"

#include <string>
#include <string_view>

namespace platform {

// A one-line box. Its text is selected whole when the focus comes to it by
// the keyboard, and a typed character replaces the selection.
class TEdit : public TControl {
public:
    using TControl::TControl;

    std::string Text() const { return propertyOr<std::string>("text", {}); }
    void setText(std::string_view text);
    bool allSelected() const { return allSelected_; }
    void selectAll() { allSelected_ = true; }
    void type(std::string_view characters);

    bool takesFocus() const override { return true; }

private:
    bool allSelected_ = false;
};

} // namespace platform
