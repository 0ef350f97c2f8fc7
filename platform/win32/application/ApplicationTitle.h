#pragma once

#include <string>

namespace platform {

// The application's title, made from the program file's name as the
// classic platform makes it: the full path as the system gives it in the
// ANSI code page (at most 255 characters), taken as OEM text and converted
// to ANSI, without its folders, cut at its first ".", and every character
// after the first lower-cased by the system's ANSI rules.
class ApplicationTitle {
public:
    // The title for a program path as GetModuleFileNameA gives it; in the ANSI code page.
    static std::string fromModulePath(std::string path);
    // This program's.
    static std::string ofThisProgram();
};

} // namespace platform
