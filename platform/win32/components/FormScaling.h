#pragma once

#include <windows.h>

namespace platform {

// The classic rule for a form shown at another screen density than it was
// made at. First the window font's height follows the density; then, where
// the font's text height is not the one the form was laid out with, every
// component's edges and every font of a component's own are scaled by the
// ratio of the two text heights. MulDiv rounds each to the nearest integer.
class FormScaling {
public:
    // The window font's character height on a screen of this density.
    static int windowFontHeight(int designHeight, int designPixelsPerInch, int screenPixelsPerInch);

    FormScaling(int textHeight, int designTextHeight, int screenPixelsPerInch);

    bool changesAnything() const { return multiplier_ != divisor_; }
    // Left, top, right and bottom edges scaled: the size is what lies between.
    RECT bounds(const RECT& bounds) const;
    // A component's own font is scaled by its point size at the screen's
    // density, and so comes back in whole points.
    int ownFontHeight(int pixels) const;

private:
    int multiplier_;
    int divisor_;
    int pixelsPerInch_;
};

} // namespace platform
