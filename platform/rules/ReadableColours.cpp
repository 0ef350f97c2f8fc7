#include "rules/ReadableColours.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The schemes' least contrast between window and text that counts as high.
constexpr double highContrastScheme = 19.0;

// The light a channel of an sRGB colour gives, from 0 to 1.
double linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(ReadableColours::Colour colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

} // namespace

double ReadableColours::contrast(Colour first, Colour second)
{
    const double one = luminance(first), other = luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

bool ReadableColours::isHighContrastScheme(Colour window, Colour windowText)
{
    return contrast(window, windowText) >= highContrastScheme;
}

ReadableColours::ReadableColours(Colour face, Colour systemText, bool highContrast)
    : face_(face)
    , systemText_(systemText)
    , highContrast_(highContrast)
{
}

ReadableColours::Colour ReadableColours::shown(Colour wanted) const
{
    return highContrast_ || contrast(wanted, face_) < leastContrast ? systemText_ : wanted;
}

} // namespace platform
