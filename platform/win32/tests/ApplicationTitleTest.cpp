#include "application/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

namespace {

using platform::ApplicationTitle;

struct ProgramPath {
    const char* path; // as GetModuleFileNameA gives it
    const wchar_t* title;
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

// The title rule's own cases are the rules' table; these are the
// platform's part: the path read in the ANSI code page, its folders after
// "\", and the system's lower case.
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
    testing::Values(ProgramPath{"C:\\Program Files\\Tirelon\\TIRELON.EXE", L"Tirelon"},
        // Polish names, in the ANSI code page (1250) as the system gives
        // them, keep their letters: "ŁÓDŹ" is "Łódź", "ŻÓŁW" "Żółw", and
        // "Ąkwarium" keeps its capital; the folder's letters are no part of it.
        ProgramPath{"C:\\x\\\xA3\xD3"
                    "D\x8F.exe",
            L"Łódź"},
        ProgramPath{"C:\\x\\\xAF\xD3\xA3W.exe", L"Żółw"}, ProgramPath{"C:\\x\\\xA5kwarium.exe", L"Ąkwarium"},
        ProgramPath{"C:\\\xA3\xF3"
                    "d\x9F\\\xAF"
                    "aba.exe",
            L"Żaba"}));

} // namespace
