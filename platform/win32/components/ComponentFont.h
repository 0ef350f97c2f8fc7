#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace platform {

// A font as a form describes it: a face, a character height in pixels
// (the cell less its internal leading) and a colour, the system's window
// text colour unless one is given. The system's font is made when first
// asked for, with the default character set, so that the face's strike
// for the user's code page is chosen.
class ComponentFont {
public:
    ComponentFont() = default;
    ComponentFont(const ComponentFont& other);
    ComponentFont& operator=(const ComponentFont& other);
    ~ComponentFont();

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
    void release();

    std::string name_;
    int height_ = 0;
    std::optional<COLORREF> colour_;
    mutable HFONT handle_ = nullptr;
};

} // namespace platform
