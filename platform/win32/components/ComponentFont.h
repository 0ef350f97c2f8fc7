#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

// A font as a form describes it: a face, a character height in pixels
// (the cell less its internal leading) and a colour, the system's window
// text colour unless one is given. Its font object is the one shared by
// every font of that face and height (SharedFonts), taken when first asked
// for.
class ComponentFont {
public:
    const std::string& name() const { return name_; }
    void setName(std::string name);
    int height() const { return height_; }
    void setHeight(int pixels);
    COLORREF colour() const;
    void setColour(COLORREF colour);

    HFONT handle() const;
    // The height of the text "0" in this font on the screen: the measure a
    // form's layout is scaled by.
    int textHeight() const;
    // The cell height of a line of text.
    int lineHeight() const;

private:
    std::string name_;
    int height_ = 0;
    std::optional<COLORREF> colour_;
    mutable std::shared_ptr<HFONT__> handle_;
};

} // namespace platform
