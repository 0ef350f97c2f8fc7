#pragma once

#include "components/ButtonGlyph.h"
#include "components/TWinControl.h"

#include <functional>
#include <string>

namespace platform {

// A push button drawn in the classic look with a glyph left of its
// caption, 4 pixels apart, the pair centred and each centred vertically;
// pressed, the content shifts by a pixel, and focused it has a dark frame
// and a focus rectangle. Kind names its glyph ("bkHelp"), OnClick the
// handler its clicks run. The mouse clicks it on release, Space while it
// has the focus; a double click is two clicks. Its caption's "&" marks
// its access key, which the form handles.
class TBitBtn : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& kind() const { return kind_; }
    void setKind(std::string kind);
    const std::string& onClick() const { return onClick_; }
    void setOnClick(std::string handler) { onClick_ = std::move(handler); }

    // Whether a typed character is the caption's access key, in either case.
    bool isAccessKey(wchar_t typed) const;
    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    // Runs the click's handler inside the central error display.
    void click() const;
    void draw(const DRAWITEMSTRUCT& item) const;

    void createWindow(HWND parent) override;

protected:
    HWND createHandle(HWND parent, const RECT& place, int identifier) override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string caption_;
    std::string kind_;
    std::string onClick_;
    std::function<void()> clickHandler_;
    ButtonGlyph glyph_;
};

} // namespace platform
