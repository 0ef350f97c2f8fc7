/*
 * Integer arithmetic that carries a form's pixel sizes to the screen's density. Font heights and
 * component edges that change go through mulDiv, so they round alike.
 */
#include "look/FormScaling.h"

#include <QScreen>

#include <cstdint>
#include <cstdlib>

namespace platform {

int screenDensity(const QScreen& screen)
{
    return qRound(screen.logicalDotsPerInchY());
}

int mulDiv(int a, int b, int c)
{
    // The product needs 64 bits, and c must not be zero.
    const std::int64_t product = std::int64_t(a) * b;
    const std::int64_t half = std::abs(std::int64_t(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int windowFontHeightAt(int designHeight, int designPixelsPerInch, int pixelsPerInch)
{
    return pixelsPerInch == designPixelsPerInch ? designHeight
                                                : mulDiv(designHeight, pixelsPerInch, designPixelsPerInch);
}

QRect scaledBounds(const QRect& bounds, int to, int from)
{
    const int left = mulDiv(bounds.left(), to, from);
    const int top = mulDiv(bounds.top(), to, from);
    // Left 72 and width 50 at 17/13 give edges 94 and 160, so width 66; 50 scaled alone would give
    // 65.
    const int right = mulDiv(bounds.left() + bounds.width(), to, from);
    const int bottom = mulDiv(bounds.top() + bounds.height(), to, from);
    return QRect(left, top, right - left, bottom - top);
}

int scaledOwnFontHeight(int pixelHeight, int to, int from, int pixelsPerInch)
{
    // Points are whole here: 17 pixels at 144 per inch are 8.5 points, taken as 9.
    const int points = mulDiv(pixelHeight, 72, pixelsPerInch);
    return mulDiv(mulDiv(points, to, from), pixelsPerInch, 72);
}

} // namespace platform
