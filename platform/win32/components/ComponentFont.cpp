/*
 * Describes a component's font and gets its handle from SharedFonts only when one is asked for.
 * Changing the name or height drops the handle, so the next use fetches a new one; setting an
 * equal value keeps it.
 */
#include "components/ComponentFont.h"

#include "components/MeasuringContext.h"
#include "components/SharedFonts.h"

namespace platform {

void ComponentFont::setName(std::string name)
{
    if (name == name_)
        return;
    name_ = std::move(name);
    handle_.reset();
}

void ComponentFont::setHeight(int pixels)
{
    if (pixels == height_)
        return;
    height_ = pixels;
    handle_.reset();
}

COLORREF ComponentFont::colour() const
{
    // With no colour set, the system's is read on each call, so a change of it is followed.
    return colour_.value_or(GetSysColor(COLOR_WINDOWTEXT));
}

void ComponentFont::setColour(COLORREF colour)
{
    // Colour is no part of an HFONT, so the handle stays.
    colour_ = colour;
}

HFONT ComponentFont::handle() const
{
    if (!handle_)
        handle_ = SharedFonts::font(name_, height_);
    return handle_.get();
}

int ComponentFont::textHeight() const
{
    const MeasuringContext screen(handle());
    SIZE extent{};
    GetTextExtentPoint32W(screen.handle(), L"0", 1, &extent);
    return extent.cy;
}

int ComponentFont::lineHeight() const
{
    const MeasuringContext screen(handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.handle(), &metrics);
    return metrics.tmHeight;
}

} // namespace platform
