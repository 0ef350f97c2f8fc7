/*
 * Runs a button's click handler inside the error guard; with no handler bound, a click does
 * nothing.
 */
#include "components/TBitBtn.h"

#include "messages/ErrorDisplay.h"

namespace platform {

void TBitBtn::click() const
{
    if (clickHandler_)
        ErrorDisplay::guard(clickHandler_);
}

} // namespace platform
