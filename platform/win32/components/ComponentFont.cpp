#include "components/ComponentFont.h"

#include "components/ScreenContext.h"
#include "text/WideText.h"

namespace platform {

ComponentFont::ComponentFont(const ComponentFont& other)
    : name_(other.name_)
    , height_(other.height_)
    , colour_(other.colour_)
{
}

ComponentFont& ComponentFont::operator=(const ComponentFont& other)
{
    if (this != &other) {
        release();
        name_ = other.name_;
        height_ = other.height_;
        colour_ = other.colour_;
    }
    return *this;
}

ComponentFont::~ComponentFont()
{
    release();
}

void ComponentFont::release()
{
    if (handle_ != nullptr)
        DeleteObject(handle_);
    handle_ = nullptr;
}

void ComponentFont::setName(std::string name)
{
    release();
    name_ = std::move(name);
}

void ComponentFont::setHeight(int pixels)
{
    release();
    height_ = pixels;
}

COLORREF ComponentFont::colour() const
{
    return colour_.value_or(GetSysColor(COLOR_WINDOWTEXT));
}

void ComponentFont::setColour(COLORREF colour)
{
    colour_ = colour;
}

HFONT ComponentFont::handle() const
{
    if (handle_ == nullptr) {
        LOGFONTW description{};
        description.lfHeight = -height_; // negative: the character height, not the cell's
        description.lfWeight = FW_NORMAL;
        description.lfCharSet = DEFAULT_CHARSET;
        description.lfOutPrecision = OUT_DEFAULT_PRECIS;
        description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        description.lfQuality = DEFAULT_QUALITY;
        description.lfPitchAndFamily = DEFAULT_PITCH;
        const std::wstring face = widened(name_);
        face.copy(description.lfFaceName, LF_FACESIZE - 1);
        handle_ = CreateFontIndirectW(&description);
    }
    return handle_;
}

int ComponentFont::textHeight() const
{
    const ScreenContext screen(handle());
    SIZE extent{};
    GetTextExtentPoint32W(screen.handle(), L"0", 1, &extent);
    return extent.cy;
}

int ComponentFont::lineHeight() const
{
    const ScreenContext screen(handle());
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.handle(), &metrics);
    return metrics.tmHeight;
}

} // namespace platform
