#pragma once

#include <string>

namespace platform {

// The application's title, made from the program file's name: the full
// path as the system gives it in the ANSI code page (at most 255
// characters), without its folders, cut at its first ".", and every
// character after the first lower-cased by the system's ANSI rules. The
// classic platform first converted the path from the OEM code page, which
// garbles every name beyond ASCII, since the path is ANSI text already;
// here "ŁÓDŹ.exe" is "Łódź".
class ApplicationTitle {
public:
    // The title for a program path as GetModuleFileNameA gives it; in the ANSI code page.
    static std::string fromModulePath(const std::string& path);
    // This program's.
    static std::string ofThisProgram();
};

} // namespace platform
