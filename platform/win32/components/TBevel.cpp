/*
 * Draws a one-pixel lowered frame as four filled strips at the component's scrolled place, its
 * shadow colour first passed through SchemeColours so that it reads on the button face.
 */
#include "components/TBevel.h"

#include "components/SchemeColours.h"

namespace platform {

namespace {

// FillRect leaves out the right and bottom edges, so a strip from left to left + 1 is one pixel
// wide.
void fill(HDC context, int left, int top, int right, int bottom, HBRUSH brush)
{
    const RECT part{left, top, right, bottom};
    FillRect(context, &part, brush);
}

} // namespace

void TBevel::paint(HDC context) const
{
    const RECT box = placeOnClient();
    const ColourBrush shadow(SchemeColours().shownSystem(COLOR_BTNSHADOW), COLOR_BTNSHADOW);
    HBRUSH const highlight = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    // The shadow takes the bottom-left corner, the highlight the top-right one.
    fill(context, box.left, box.top, box.right - 1, box.top + 1, shadow.handle());
    fill(context, box.left, box.top, box.left + 1, box.bottom, shadow.handle());
    fill(context, box.right - 1, box.top, box.right, box.bottom, highlight);
    fill(context, box.left + 1, box.bottom - 1, box.right, box.bottom, highlight);
}

} // namespace platform
