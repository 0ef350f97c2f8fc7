#include "application/ApplicationTitle.h"

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

constexpr DWORD longestPath = 255;

} // namespace

std::string ApplicationTitle::fromModulePath(const std::string& path)
{
    // Walked a character at a time, as a double-byte code page needs.
    const char* name = path.c_str();
    for (const char* at = name; *at != '\0'; at = CharNextA(at))
        if (*at == '\\')
            name = at + 1;
    std::string title(name);
    for (const char* at = title.c_str(); *at != '\0'; at = CharNextA(at))
        if (*at == '.') {
            title.resize(static_cast<std::size_t>(at - title.c_str()));
            break;
        }
    if (!title.empty())
        CharLowerA(CharNextA(title.data()));
    return title;
}

std::string ApplicationTitle::ofThisProgram()
{
    std::string path(longestPath + 1, '\0');
    // Cut where the system had to cut it.
    path.resize(std::min(GetModuleFileNameA(nullptr, path.data(), longestPath + 1), longestPath));
    return fromModulePath(path);
}

} // namespace platform
