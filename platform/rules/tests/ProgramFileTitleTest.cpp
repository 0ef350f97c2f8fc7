// The application's title from the program file's path, under either
// platform's paths: Linux's read to 255 characters, Windows' cut already.
#include "rules/ProgramFileTitle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace {

using platform::ProgramFileTitle;

// Enough of a platform's mapping for the tests: ASCII and the Polish capitals used here.
std::u16string lowerCase(std::u16string_view text)
{
    // Works on single UTF-16 units; the two halves of a surrogate pair fall in none of these
    // branches, so a character such as face passes through unchanged.
    std::u16string lower(text);
    for (char16_t& unit : lower)
        if (unit >= u'A' && unit <= u'Z')
            unit = static_cast<char16_t>(unit - u'A' + u'a');
        else if (unit == u'Ł')
            unit = u'ł';
        else if (unit == u'Ó')
            unit = u'ó';
        else if (unit == u'Ź')
            unit = u'ź';
    return lower;
}

// The separator, the number of characters of the path that count, and the lower-casing. With
// std::nullopt for the number, as windowsPaths has it, a path is read whole whatever its length.
constexpr ProgramFileTitle::Paths linuxPaths{u'/', 255, lowerCase};
constexpr ProgramFileTitle::Paths windowsPaths{u'\\', std::nullopt, lowerCase};

// 1 + 240 + 1 characters, which leaves 13 of the 255 for what a test puts behind it.
const std::u16string folder = u'/' + std::u16string(240, u'd') + u'/'; // 242 characters
// Tells a count of characters from a count of units, since its size() is 2 where the limit must
// count 1.
const std::u16string face = u"\U0001F600"; // one character, two UTF-16 units

struct ProgramPath {
    const char* name;
    std::u16string path;
    ProgramFileTitle::Paths paths;
    // The title expected of that path, with its first character as the path has it and the rest in
    // lower case.
    std::u16string title;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by it, rather than
// dumping the bytes of the struct.
void PrintTo(const ProgramPath& path, std::ostream* out)
{
    *out << path.name;
}

class TitleOf : public testing::TestWithParam<ProgramPath> { };

TEST_P(TitleOf, ThePath)
{
    EXPECT_EQ(ProgramFileTitle::of(GetParam().path, GetParam().paths), GetParam().title);
}

// The long Linux paths spend the 13 characters left after folder. "Tirelon" takes 7, so 6 of the
// 20 X remain; of 30 e, 13 remain and become the title, as the cut falls before the next
// separator; 12 e and a separator fill the 13 exactly, so the name is empty. Two faces count as 2
// and leave 11 letters, "Abcdefghijk", whose A is lowered because the first character is a face.
INSTANTIATE_TEST_SUITE_P(Paths, TitleOf,
    testing::Values(ProgramPath{"plain", u"/usr/bin/Tirelon", linuxPaths, u"Tirelon"},
        ProgramPath{"upper case", u"C:\\TIRELON.EXE", windowsPaths, u"Tirelon"},
        ProgramPath{"the first letter as stored", u"/x/tIRELON", linuxPaths, u"tirelon"},
        ProgramPath{"the first dot cuts", u"/x/my.prog.exe", linuxPaths, u"my"},
        ProgramPath{"dots in a folder's name", u"C:\\dir.with.dots\\Tire.lon.exe", windowsPaths, u"Tire"},
        ProgramPath{"no folder", u"Tirelon.exe", windowsPaths, u"Tirelon"},
        ProgramPath{"a name that starts with a dot", u"/x/.hidden", linuxPaths, u""},
        ProgramPath{"a folder ending the path", u"/x/", linuxPaths, u""},
        ProgramPath{"the other platform's separator", u"/x/a\\B", linuxPaths, u"a\\b"},
        ProgramPath{"Polish letters", u"/x/ŁÓDŹ", linuxPaths, u"Łódź"},
        ProgramPath{"a first character of two units", u"/x/" + face + u"ABC.exe", linuxPaths, face + u"abc"},
        // Of a path longer than 255 characters, only the first 255 count.
        ProgramPath{"a long path cut in its name", folder + u"Tirelon" + std::u16string(20, u'X'), linuxPaths,
            u"Tirelon" + std::u16string(6, u'x')},
        ProgramPath{"a long path cut in a folder's name", folder + std::u16string(30, u'e') + u"/Tirelon",
            linuxPaths, std::u16string(13, u'e')},
        ProgramPath{"a long path cut after a separator", folder + std::u16string(12, u'e') + u"/Tirelon",
            linuxPaths, u""},
        ProgramPath{"characters counted, not UTF-16 units", folder + face + face + u"Abcdefghijklmnop",
            linuxPaths, face + face + u"abcdefghijk"},
        ProgramPath{"a long path the platform has cut already",
            u"C:" + std::u16string(300, u'd') + u"\\Tirelon.exe", windowsPaths, u"Tirelon"}));

TEST(ProgramFileTitle, LowerCasesByThePlatformsMapping)
{
    // A mapping that puts marks round its input, so the title shows exactly which part was handed
    // to it: "Ab.c" is cut to "Ab", A is kept as it stands, and "b" alone comes back as "<b>".
    const ProgramFileTitle::Paths shouting{
        u'/', std::nullopt, [](std::u16string_view text) { return u"<" + std::u16string(text) + u">"; }};
    EXPECT_EQ(ProgramFileTitle::of(u"/x/Ab.c", shouting), u"A<b>");
}

} // namespace
