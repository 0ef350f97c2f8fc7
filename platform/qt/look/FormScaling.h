#pragma once

#include "rules/FormScaling.h"

#include <QRect>

class QScreen;

namespace platform {

// The screen's density in whole pixels per inch, as the scaling rule takes it.
int screenDensity(const QScreen& screen);

// The window font's pixel height on a screen of the given density.
int windowFontHeightAt(int designHeight, int designPixelsPerInch, int pixelsPerInch);

// A component's bounds when the window font's text height changes from
// `from` to `to`: each edge is scaled, so neighbours stay flush.
QRect scaledBounds(const QRect& bounds, int to, int from);

// A component's own font height (pixels) under the same change. The ratio
// is applied to the font's point size at the screen's density.
int scaledOwnFontHeight(int pixelHeight, int to, int from, int pixelsPerInch);

} // namespace platform
