/*
 * Borrows the screen's context for the lifetime of one object.
 */
#include "components/ScreenContext.h"

namespace platform {

ScreenContext::ScreenContext(HFONT font)
    : context_(GetDC(nullptr))
    , previousFont_(SelectObject(context_, font))
{
}

ScreenContext::~ScreenContext()
{
    // The old font goes back while the context is still held.
    SelectObject(context_, previousFont_);
    ReleaseDC(nullptr, context_);
}

} // namespace platform
