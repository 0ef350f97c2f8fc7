#include "WindowSettling.h"

#include <utility>

namespace {

bool differs(const WindowSettling::Image& one, const WindowSettling::Image& other)
{
    if (one.width != other.width || one.height != other.height)
        return true;
    std::size_t changed = 0;
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        if (one.pixels[i] != other.pixels[i] && ++changed > WindowSettling::caretPixels)
            return true;
    return false;
}

} // namespace

void WindowSettling::capture(Clock::time_point when, Image image)
{
    // Compared with the image it settled on, not the capture before, so that
    // small changes that add up still count.
    if (captured_ && !differs(settled_, image))
        return;
    captured_ = true;
    settled_ = std::move(image);
    settledSince_ = when;
}
