#include "application/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

namespace {

using platform::ApplicationTitle;

struct ProgramPath {
    const char* path; // as GetModuleFileNameA gives it
    const char* title;
};

// Bytes beyond ASCII by their codes: they are of another code page.
void PrintTo(const ProgramPath& path, std::ostream* out)
{
    for (const char* at = path.path; *at != '\0'; ++at)
        if (static_cast<unsigned char>(*at) < 0x80)
            *out << *at;
        else
            *out << "\\x" << std::hex << std::uppercase << static_cast<int>(static_cast<unsigned char>(*at))
                 << std::dec;
}

class ApplicationTitleOf : public testing::TestWithParam<ProgramPath> {
protected:
    void SetUp() override
    {
        // Wine takes them from the Polish locale (LANG=pl_PL.UTF-8).
        ASSERT_EQ(GetACP(), 1250U);
        ASSERT_EQ(GetOEMCP(), 852U);
    }
};

TEST_P(ApplicationTitleOf, ThePath)
{
    EXPECT_EQ(ApplicationTitle::fromModulePath(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(FileNames, ApplicationTitleOf,
    testing::Values(ProgramPath{"C:\\Program Files\\Tirelon\\Tirelon.exe", "Tirelon"},
        ProgramPath{"C:\\TIRELON.EXE", "Tirelon"}, ProgramPath{"Z:\\home\\tirelon.exe", "tirelon"},
        ProgramPath{"C:\\dir.with.dots\\Tire.lon.exe", "Tire"}, ProgramPath{"C:\\x\\AKWARIUM", "Akwarium"},
        ProgramPath{"C:\\x\\.exe", ""}, ProgramPath{"Tirelon.exe", "Tirelon"},
        // The path is taken as OEM text (code page 852) and converted to
        // ANSI (1250): the OEM "Ą" (0xA4) is "Ą" (0xA5), and the OEM "Ł"
        // (0x9D) lower-cased is "ł" (0xB3).
        ProgramPath{"C:\\x\\\xA4\x9D"
                    "A.exe",
            "\xA5\xB3"
            "a"},
        // The bytes of a name in the ANSI code page are read as OEM ones:
        // "Ąkwarium" (0xA5) comes out as "ąkwarium" (OEM 0xA5).
        ProgramPath{"C:\\x\\\xA5kwarium.exe", "\xB9kwarium"}));

} // namespace
