#pragma once

#include "components/TControl.h"

#include <string>
#include <string_view>

namespace platform {

// A static text with no window of its own, painted by its form in the
// form's order on an opaque background of the window's colour. It sizes
// itself to its text, keeping its left and top; "&" in it is text, not an
// access key. FocusControl names the component it labels.
class TLabel : public TControl {
public:
    using TControl::TControl;

    // The caption, as UTF-8.
    std::string Caption() const { return caption_; }
    void setCaption(std::string_view utf8);
    const std::string& focusControl() const { return focusControl_; }
    void setFocusControl(std::string name) { focusControl_ = std::move(name); }

    void loaded() override;
    void paint(HDC context) const override;

private:
    // Sizes it to its text in its font.
    void fitToText();

    std::string caption_;
    std::string focusControl_;
};

} // namespace platform
