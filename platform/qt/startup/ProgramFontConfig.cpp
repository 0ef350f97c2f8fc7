#include "startup/ProgramFontConfig.h"

#include "look/ClassicFace.h"

#include <fontconfig/fontconfig.h>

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
struct StringListRelease {
    void operator()(FcStrList* list) const { FcStrListDone(list); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;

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

// The font folders and cache folders a configuration names, read from the
// caches alone and with no rules: every face the system has, cheaply.
Config everyFaceOf(FcConfig* config)
{
    std::string folders = "<fontconfig>";
    const auto add = [&folders](const char* element, FcStrList* list) {
        const std::unique_ptr<FcStrList, StringListRelease> owned(list);
        while (FcChar8* folder = FcStrListNext(list))
            folders += std::string("<") + element + ">" + escapedForXml(reinterpret_cast<const char*>(folder))
                + "</" + element + ">";
    };
    add("dir", FcConfigGetFontDirs(config));
    add("cachedir", FcConfigGetCacheDirs(config));
    folders += "</fontconfig>";
    Config faces(FcConfigCreate());
    if (!faces
        || !FcConfigParseAndLoadFromMemory(
            faces.get(), reinterpret_cast<const FcChar8*>(folders.c_str()), FcTrue)
        || !FcConfigBuildFonts(faces.get()))
        return nullptr;
    return faces;
}

// The files of the faces that, in the order the system falls back to them
// from its sans-serif face (by the rules of `rules`), each hold a character
// the ones before lack: the fewest faces that draw whatever any of the
// system's fonts draws. Bitmap faces, which the system's rules hide, are
// left out.
std::vector<std::string> fallbackChain(FcConfig* rules, FcConfig* faces)
{
    const std::unique_ptr<FcPattern, PatternRelease> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")));
    if (!pattern)
        return {};
    FcConfigSubstitute(rules, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetRelease> sorted(
        FcFontSort(faces, pattern.get(), FcTrue, nullptr, &result));
    std::vector<std::string> files;
    if (!sorted)
        return files;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcBool scalable = FcFalse;
        FcChar8* file = nullptr;
        if (FcPatternGetBool(sorted->fonts[i], FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable
            && FcPatternGetString(sorted->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    return files;
}

void addKept(std::string& selection, const char* element, const std::string& value)
{
    selection += std::string("<pattern><patelt name=\"") + element + "\"><string>" + escapedForXml(value)
        + "</string></patelt></pattern>";
}

// A configuration that keeps the named families' faces and the faces in
// the named files, and no other.
std::string keepingOnly(const std::vector<std::string>& families, const std::vector<std::string>& files)
{
    std::string selection = "<fontconfig><selectfont><acceptfont>";
    for (const std::string& family : families)
        addKept(selection, FC_FAMILY, family);
    for (const std::string& file : files)
        addKept(selection, FC_FILE, file);
    selection += "</acceptfont><rejectfont><pattern/></rejectfont></selectfont></fontconfig>";
    return selection;
}

} // namespace

bool ProgramFontConfig::makeCurrent()
{
    // The system's files, with their folders and rules, read once: the
    // selection that leaves the program's faces comes after them.
    const Config own(FcConfigCreate());
    if (!own || !FcConfigParseAndLoad(own.get(), nullptr, FcTrue))
        return false;
    const Config faces = everyFaceOf(own.get());
    if (!faces)
        return false;
    const std::vector<std::string> families(std::begin(windowFamilies), std::end(windowFamilies));
    std::vector<std::string> files = fallbackChain(own.get(), faces.get());
    const std::vector<std::string> strikes = ClassicFace::strikeFiles();
    files.insert(files.end(), strikes.begin(), strikes.end());
    if (!FcConfigParseAndLoadFromMemory(
            own.get(), reinterpret_cast<const FcChar8*>(keepingOnly(families, files).c_str()), FcTrue)
        || !FcConfigBuildFonts(own.get()))
        return false;
    // The classic face read here, beside the main thread, where Qt would
    // read it there as it adds it.
    for (const std::string& strike : strikes)
        FcConfigAppFontAddFile(own.get(), reinterpret_cast<const FcChar8*>(strike.c_str()));
    // Fontconfig would otherwise go back to the system's whole configuration
    // once a font folder changes.
    FcConfigSetRescanInterval(own.get(), 0);
    return FcConfigSetCurrent(own.get()) == FcTrue;
}

} // namespace platform
