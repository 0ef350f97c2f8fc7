#pragma once

#include "components/TWinControl.h"

#include <string>
#include <string_view>

namespace platform {

// A single-line box with a sunken border, the system's edit control, that
// takes any text of any length. Entered from the keyboard (or focused
// first when its window opens) it selects its whole text, so that typing
// replaces it; entered by a click it puts the caret where it was clicked.
// Its selection shows only while it has the focus. Its height follows its
// font; its width is as laid out.
class TEdit : public TWinControl {
public:
    using TWinControl::TWinControl;

    // The whole text, as UTF-8.
    std::string Text() const;
    void setText(std::string_view utf8);
    void selectAll() const;

    void loaded() override;
    void createWindow(HWND parent) override;

protected:
    HWND createHandle(HWND parent, const RECT& place, int identifier) override;
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void paintReadableEdges() const;

    std::string text_; // until the window exists
    bool clicked_ = false;
};

} // namespace platform
