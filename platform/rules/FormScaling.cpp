/*
 * Scales a form's lengths in integers, with every division going through one rounding helper. The
 * constructor fixes a ratio of text heights that edges and own fonts share; the window font is
 * scaled by the densities alone.
 */
#include "rules/FormScaling.h"

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr int pointsPerInch = 72;

} // namespace

int mulDiv(int a, int b, int c)
{
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t divisor = std::abs(std::int64_t(c));
    const bool negative = (product < 0) != (c < 0);
    // Half the divisor is added to the magnitude, and the sign put back after: -5 * 1 / 2 gives (5
    // + 1) / 2 = 3, so -3.
    const std::int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int FormScaling::windowFontHeight(int designHeight, int designPixelsPerInch, int screenPixelsPerInch)
{
    if (screenPixelsPerInch == designPixelsPerInch || designPixelsPerInch <= 0)
        return designHeight;
    return mulDiv(designHeight, screenPixelsPerInch, designPixelsPerInch);
}

FormScaling::FormScaling(int textHeight, int designTextHeight, int screenPixelsPerInch)
    : multiplier_(textHeight > 0 && designTextHeight > 0 ? textHeight : 1)
    , divisor_(textHeight > 0 && designTextHeight > 0 ? designTextHeight : 1)
    , pixelsPerInch_(screenPixelsPerInch > 0 ? screenPixelsPerInch : pointsPerInch)
{
}

FormScaling::Edges FormScaling::edges(const Edges& edges) const
{
    return {mulDiv(edges.left, multiplier_, divisor_), mulDiv(edges.top, multiplier_, divisor_),
        mulDiv(edges.right, multiplier_, divisor_), mulDiv(edges.bottom, multiplier_, divisor_)};
}

int FormScaling::ownFontHeight(int pixels) const
{
    // Without this, rounding to points would change fonts even at ratio 1: at density 96, 14
    // pixels make 11 points, which make 15 pixels.
    if (!changesAnything())
        return pixels;
    const int points = mulDiv(pixels, pointsPerInch, pixelsPerInch_);
    return mulDiv(mulDiv(points, multiplier_, divisor_), pixelsPerInch_, pointsPerInch);
}

} // namespace platform
