#pragma once

#include "rules/ReadableColours.h"

#include <windows.h>

namespace platform {

// The colours components are drawn in under the system's colours, by the
// readable-colours rule: on the button face, with the window text as the
// system's own, and every one in it while the system asks for high
// contrast (SPI_GETHIGHCONTRAST).
class SchemeColours {
public:
    SchemeColours();

    // The colour shown for a text, glyph or edge meant to be `wanted`.
    COLORREF shown(COLORREF wanted) const;
    // The same for a system colour (COLOR_BTNSHADOW, ...).
    COLORREF shownSystem(int systemColour) const;
    // Whether the system's own colour reads as it is.
    bool keeps(int systemColour) const;

private:
    ReadableColours rule_;
};

// A solid brush of a colour, or the system's own for it where that is the
// colour, deleted when it ends.
class ColourBrush {
public:
    ColourBrush(COLORREF colour, int systemColour);
    ~ColourBrush();
    ColourBrush(const ColourBrush&) = delete;
    ColourBrush& operator=(const ColourBrush&) = delete;

    HBRUSH handle() const { return brush_; }

private:
    HBRUSH brush_;
    bool own_;
};

} // namespace platform
