// The program's font configuration: the window's own faces, and a chain of
// the system's that holds every character the system's outline faces hold.
#include "startup/ProgramFontConfig.h"

#include <QTest>

#include <fontconfig/fontconfig.h>

#include <memory>
#include <set>
#include <string>

namespace {

// The character set starts empty and is owned here, so the coverage of many faces can be merged
// into it.
struct Faces {
    std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> characters{FcCharSetCreate(), &FcCharSetDestroy};
    std::set<std::string> families;
    std::set<std::string> classicStrikes;
};

// What the outline faces of a configuration hold together.
Faces facesOf(FcConfig* config)
{
    Faces faces;
    // An empty pattern matches every font, so the scalable check in the loop is the only filter.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> any(FcPatternCreate(), &FcPatternDestroy);
    // Listed patterns carry only the properties named here; one left out would read as missing in
    // the loop.
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(
        FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_CHARSET, FC_SCALABLE, nullptr), &FcObjectSetDestroy);
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> listed(
        FcFontList(config, any.get(), wanted.get()), &FcFontSetDestroy);
    for (int i = 0; listed && i < listed->nfont; ++i) {
        // The pattern still belongs to the list, and so do the strings and character set read from
        // it, which is why they are merged or copied before the list is destroyed.
        FcPattern* face = listed->fonts[i];
        FcBool scalable = FcFalse;
        FcCharSet* characters = nullptr;
        FcChar8* family = nullptr;
        FcChar8* style = nullptr;
        if (FcPatternGetBool(face, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable)
            continue;
        // Coverage is merged before the family is looked at, so a face without a family name still
        // counts towards the characters.
        if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) == FcResultMatch)
            FcCharSetMerge(faces.characters.get(), characters, nullptr);
        if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        const std::string name(reinterpret_cast<const char*>(family));
        faces.families.insert(name);
        // Only the classic family's styles are kept, as a set, so the same strike found twice
        // counts once.
        if (name == "MS Sans Serif" && FcPatternGetString(face, FC_STYLE, 0, &style) == FcResultMatch)
            faces.classicStrikes.insert(reinterpret_cast<const char*>(style));
    }
    return faces;
}

} // namespace

class ProgramFontConfigTest : public QObject {
    Q_OBJECT

private slots:
    void holdsTheWindowsFacesAndEveryCharacterOfTheSystems();
};

void ProgramFontConfigTest::holdsTheWindowsFacesAndEveryCharacterOfTheSystems()
{
    // Loaded as a separate configuration that does not become the current one, so it still
    // describes the system's fonts after the program's own is made current.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> system(
        FcInitLoadConfigAndFonts(), &FcConfigDestroy);
    QVERIFY(system != nullptr);
    const Faces systems = facesOf(system.get());

    QVERIFY(platform::ProgramFontConfig::makeCurrent());
    // A null configuration means fontconfig's current one, so this has to follow makeCurrent().
    const Faces own = facesOf(nullptr);
    for (const char* family : {"Carlito", "Symbola", "MS Sans Serif"})
        QVERIFY2(own.families.count(family) == 1, family);
    // The classic face's strikes, found beside the program.
    QCOMPARE(own.classicStrikes, (std::set<std::string>{"13", "16", "20"}));
    // Counts the characters the system has and the program lacks. Extra characters on the
    // program's side do not matter, so the check is for a superset, not for equality.
    QCOMPARE(FcCharSetSubtractCount(systems.characters.get(), own.characters.get()), FcChar32(0));
}

QTEST_APPLESS_MAIN(ProgramFontConfigTest)
#include "ProgramFontConfigTest.moc"
