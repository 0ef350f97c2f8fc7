/*
 * Passes the colours wanted for text and edges through the readable-colours rule and supplies
 * brushes for the results. A SchemeColours reads the button face, the window text and the high
 * contrast setting once, when it is made, so one that is kept would miss a later change of the
 * system's colours; the components here make a new one for each drawing.
 */
#include "components/SchemeColours.h"

namespace platform {

namespace {

ReadableColours::Colour colourOf(COLORREF colour)
{
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

bool systemAsksForHighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) != FALSE
        && (contrast.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

} // namespace

SchemeColours::SchemeColours()
    : rule_(colourOf(GetSysColor(COLOR_BTNFACE)), colourOf(GetSysColor(COLOR_WINDOWTEXT)),
        systemAsksForHighContrast())
{
}

COLORREF SchemeColours::shown(COLORREF wanted) const
{
    const ReadableColours::Colour colour = rule_.shown(colourOf(wanted));
    return RGB(colour.red, colour.green, colour.blue);
}

COLORREF SchemeColours::shownSystem(int systemColour) const
{
    return shown(GetSysColor(systemColour));
}

bool SchemeColours::keeps(int systemColour) const
{
    return shownSystem(systemColour) == GetSysColor(systemColour);
}

ColourBrush::ColourBrush(COLORREF colour, int systemColour)
    : own_(colour != GetSysColor(systemColour))
{
    brush_ = own_ ? CreateSolidBrush(colour) : GetSysColorBrush(systemColour);
}

ColourBrush::~ColourBrush()
{
    // A brush from GetSysColorBrush belongs to the system and must not be deleted.
    if (own_)
        DeleteObject(brush_);
}

} // namespace platform
