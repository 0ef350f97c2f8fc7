#pragma once

#include <string>
#include <string_view>

namespace platform {

// The application's title, made from the program file's name by the title
// rule: from the full path as the system gives it in the ANSI code page
// (at most 255 characters), its folders ending at "\", lower-cased by the
// system's rules. The classic platform first converted the path from the
// OEM code page, which garbles every name beyond ASCII, since the path is
// ANSI text already; here "ŁÓDŹ.exe" is "Łódź".
class ApplicationTitle {
public:
    // The title for a program path as GetModuleFileNameA gives it; in the ANSI code page.
    static std::wstring fromModulePath(std::string_view path);
    // This program's.
    static std::wstring ofThisProgram();
};

} // namespace platform
