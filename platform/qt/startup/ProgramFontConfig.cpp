#include "startup/ProgramFontConfig.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace {

// The faces the window itself draws in, whichever fonts the system prefers.
constexpr const char* windowFamilies[] = {"Carlito", "Symbola"};

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetRelease {
    void operator()(FcFontSet* fonts) const { FcFontSetDestroy(fonts); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

// The families whose faces, in the order the system falls back to them
// from its sans-serif face, each hold a character the ones before lack:
// the fewest faces that draw whatever any of the system's fonts draws.
std::vector<std::string> fallbackChain(FcConfig* system)
{
    const std::unique_ptr<FcPattern, PatternRelease> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
    if (!pattern)
        return {};
    FcConfigSubstitute(system, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetRelease> sorted(
        FcFontSort(system, pattern.get(), FcTrue, nullptr, &result));
    std::vector<std::string> families;
    if (!sorted)
        return families;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        std::string name(reinterpret_cast<const char*>(family));
        if (std::find(families.begin(), families.end(), name) == families.end())
            families.push_back(std::move(name));
    }
    return families;
}

std::string escapedForXml(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A configuration that keeps the named families' faces and no other.
std::string keepingOnly(const std::vector<std::string>& families)
{
    std::string selection = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& family : families)
        selection += "<pattern><patelt name=\"family\"><string>" + escapedForXml(family)
            + "</string></patelt></pattern>";
    selection += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return selection;
}

} // namespace

bool ProgramFontConfig::makeCurrent()
{
    const Config system(FcInitLoadConfigAndFonts());
    if (!system)
        return false;
    std::vector<std::string> families(std::begin(windowFamilies), std::end(windowFamilies));
    for (std::string& family : fallbackChain(system.get()))
        if (std::find(families.begin(), families.end(), family) == families.end())
            families.push_back(std::move(family));

    // The system's files again, with their folders and rules, and a
    // selection after them that leaves the faces above.
    const Config own(FcConfigCreate());
    if (!own || !FcConfigParseAndLoad(own.get(), nullptr, FcTrue)
        || !FcConfigParseAndLoadFromMemory(
            own.get(), reinterpret_cast<const FcChar8*>(keepingOnly(families).c_str()), FcTrue)
        || !FcConfigBuildFonts(own.get()))
        return false;
    // Fontconfig would otherwise go back to the system's whole configuration
    // once a font folder changes.
    FcConfigSetRescanInterval(own.get(), 0);
    return FcConfigSetCurrent(own.get()) == FcTrue;
}

} // namespace platform
