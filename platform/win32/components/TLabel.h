#pragma once

#include "components/TControl.h"

#include <string>
#include <string_view>

namespace platform {

// A static text with no window of its own, painted by its form in the
// form's order on an opaque background of the window's colour. It sizes
// itself to its text, keeping its left and top, whenever its caption, font
// or bounds change once its form is loaded: while the description is read
// property by property it is measured not at all, and once when loaded.
// "&" in it is text, not an access key. FocusControl names the component
// it labels.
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

protected:
    void boundsChanged(const RECT& previous) override;
    void fontChanged() override;

private:
    // Sizes it to its text in its font, once it is loaded.
    void fitToText();

    std::string caption_;
    std::string focusControl_;
    bool loaded_ = false;
    bool fitting_ = false;
};

} // namespace platform
