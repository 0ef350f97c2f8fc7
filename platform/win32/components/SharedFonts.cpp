/*
 * Maps each face and height to a weak reference, so that a request finds the font still in use or
 * makes it anew.
 */
#include "components/SharedFonts.h"

#include "text/WideText.h"

#include <map>
#include <utility>

namespace platform {

namespace {

std::shared_ptr<HFONT__> made(const std::string& face, int height)
{
    LOGFONTW description{};
    description.lfHeight = -height; // negative: the character height, not the cell's
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH;
    const std::wstring name = widened(face);
    // Copies at most 31 characters; the zeroed structure supplies the terminating null.
    name.copy(description.lfFaceName, LF_FACESIZE - 1);
    return {CreateFontIndirectW(&description), [](HFONT font) { DeleteObject(font); }};
}

} // namespace

std::shared_ptr<HFONT__> SharedFonts::font(const std::string& face, int height)
{
    // The UI thread's alone, as every window is.
    static std::map<std::pair<std::string, int>, std::weak_ptr<HFONT__>> fonts;
    // A new key gets an empty reference, which fails to lock just as an expired one does, so both
    // lead to making the font.
    std::weak_ptr<HFONT__>& entry = fonts[{face, height}];
    std::shared_ptr<HFONT__> font = entry.lock();
    if (!font) {
        font = made(face, height);
        // The map holds no share of its own, so the last user's release deletes the font.
        entry = font;
    }
    return font;
}

} // namespace platform
