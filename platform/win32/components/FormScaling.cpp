/*
 * Scales edges and font heights with MulDiv, whose 64-bit intermediate product keeps the
 * multiplication from overflowing.
 */
#include "components/FormScaling.h"

namespace platform {

namespace {

constexpr int pointsPerInch = 72;

} // namespace

int FormScaling::windowFontHeight(int designHeight, int designPixelsPerInch, int screenPixelsPerInch)
{
    if (screenPixelsPerInch == designPixelsPerInch)
        return designHeight;
    return MulDiv(designHeight, screenPixelsPerInch, designPixelsPerInch);
}

FormScaling::FormScaling(int textHeight, int designTextHeight, int screenPixelsPerInch)
    : multiplier_(textHeight)
    , divisor_(designTextHeight)
    , pixelsPerInch_(screenPixelsPerInch)
{
}

RECT FormScaling::bounds(const RECT& bounds) const
{
    // Each edge is rounded by itself, so components that touched still touch. At 15/13, edges 10
    // and 21 become 12 and 24, a width of 12, where scaling the width 11 would give 13.
    return {MulDiv(bounds.left, multiplier_, divisor_), MulDiv(bounds.top, multiplier_, divisor_),
        MulDiv(bounds.right, multiplier_, divisor_), MulDiv(bounds.bottom, multiplier_, divisor_)};
}

int FormScaling::ownFontHeight(int pixels) const
{
    // At 120 pixels per inch and 15/13, 18 pixels become 11 points, then 13 points, then 22
    // pixels.
    const int points = MulDiv(pixels, pointsPerInch, pixelsPerInch_);
    return MulDiv(MulDiv(points, multiplier_, divisor_), pixelsPerInch_, pointsPerInch);
}

} // namespace platform
