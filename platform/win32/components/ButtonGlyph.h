#pragma once

#include <windows.h>

#include <string>

namespace platform {

// A button's picture, from a bitmap resource of square images side by
// side: the first for the button as it is, the second for it disabled.
// The colour of the bitmap's bottom-left pixel is drawn transparent.
class ButtonGlyph {
public:
    ButtonGlyph() = default;
    ~ButtonGlyph();
    ButtonGlyph(const ButtonGlyph&) = delete;
    ButtonGlyph& operator=(const ButtonGlyph&) = delete;

    // Loads the glyph from the program's bitmap of that name.
    void load(const std::wstring& resourceName);
    bool empty() const { return images_ == nullptr; }
    // One image's width and height.
    int size() const { return size_; }
    // The colour the glyphs are drawn in.
    static constexpr COLORREF designedInk = RGB(0, 0, 128);
    // The image for the button's state; an enabled one in `ink` where that
    // is not its designed colour.
    void draw(HDC context, int left, int top, bool enabled, COLORREF ink) const;

private:
    void release();

    HBITMAP images_ = nullptr; // black where transparent
    HBITMAP mask_ = nullptr; // monochrome: white where transparent
    int count_ = 0;
    int size_ = 0;
};

} // namespace platform
