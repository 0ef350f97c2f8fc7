#pragma once

namespace platform {

// a * b / c rounded to the nearest integer, halves away from zero, as the
// classic desktop scaling arithmetic does it; c is not zero.
int mulDiv(int a, int b, int c);

// The classic rule for a form shown at another screen density than it was
// made at. First the window font's height follows the density; then, where
// the font's text height is not the one the form was laid out with, every
// component's edges and every font of a component's own are scaled by the
// ratio of the two text heights, each rounded to the nearest integer.
class FormScaling {
public:
    // A component's edges, in the form's pixels.
    struct Edges {
        int left;
        int top;
        int right;
        int bottom;

        bool operator==(const Edges&) const = default;
    };

    // The window font's character height on a screen of this density.
    static int windowFontHeight(int designHeight, int designPixelsPerInch, int screenPixelsPerInch);

    // A text height that is not positive (a form that gives none, a font
    // that measures none) scales nothing: there is no ratio to scale by.
    FormScaling(int textHeight, int designTextHeight, int screenPixelsPerInch);

    bool changesAnything() const { return multiplier_ != divisor_; }
    // Each edge scaled, so that neighbours stay flush: the size is what lies
    // between them.
    Edges edges(const Edges& edges) const;
    // A component's own font (pixels) is scaled by its point size at the
    // screen's density, and so comes back in whole points.
    int ownFontHeight(int pixels) const;

private:
    int multiplier_;
    int divisor_;
    int pixelsPerInch_;
};

} // namespace platform
