/*
 * Draws a frame as four filled strips, placed where the box stands after scrolling.
 */
#include "components/TBevel.h"

namespace platform {

namespace {

void fill(HDC context, int left, int top, int right, int bottom, int systemColour)
{
    // FillRect leaves out the right and bottom edges, so a part from 0 to 1 is one pixel wide.
    const RECT part{left, top, right, bottom};
    FillRect(context, &part, GetSysColorBrush(systemColour));
}

} // namespace

void TBevel::paint(HDC context) const
{
    const RECT box = placeOnClient();
    // The shadow takes the bottom-left corner, the highlight the top-right one.
    fill(context, box.left, box.top, box.right - 1, box.top + 1, COLOR_BTNSHADOW);
    fill(context, box.left, box.top, box.left + 1, box.bottom, COLOR_BTNSHADOW);
    // In a box from 0 to 10 the top strip covers pixels 0 to 8 and this one pixel 9.
    fill(context, box.right - 1, box.top, box.right, box.bottom, COLOR_BTNHIGHLIGHT);
    fill(context, box.left + 1, box.bottom - 1, box.right, box.bottom, COLOR_BTNHIGHLIGHT);
}

} // namespace platform
