/*
 * Carries Qt's screen and rectangle types to the FormScaling rule and back; the scaling arithmetic
 * itself is the rule's.
 */
#include "look/FormScaling.h"

#include <QScreen>

namespace platform {

int screenDensity(const QScreen& screen)
{
    return qRound(screen.logicalDotsPerInchY());
}

int windowFontHeightAt(int designHeight, int designPixelsPerInch, int pixelsPerInch)
{
    return FormScaling::windowFontHeight(designHeight, designPixelsPerInch, pixelsPerInch);
}

// QRect's own right() is one pixel short of left plus width, so the far edges are summed here: a
// box at 10, 20 wide, gives 30, the very edge its neighbour starts at.
QRect scaledBounds(const QRect& bounds, int to, int from)
{
    // The density plays no part in the edges.
    const FormScaling::Edges scaled = FormScaling(to, from, 0)
                                          .edges({bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                                              bounds.top() + bounds.height()});
    return QRect(scaled.left, scaled.top, scaled.right - scaled.left, scaled.bottom - scaled.top);
}

int scaledOwnFontHeight(int pixelHeight, int to, int from, int pixelsPerInch)
{
    return FormScaling(to, from, pixelsPerInch).ownFontHeight(pixelHeight);
}

} // namespace platform
