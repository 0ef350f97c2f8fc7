#include "application/ApplicationTitle.h"

#include "rules/ProgramFileTitle.h"
#include "text/WideText.h"

#include <windows.h>

#include <algorithm>

namespace platform {

namespace {

constexpr DWORD longestPath = 255;

std::u16string lowerCase(std::u16string_view text)
{
    std::wstring lower(text.begin(), text.end());
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return {lower.begin(), lower.end()};
}

} // namespace

std::wstring ApplicationTitle::fromModulePath(std::string_view path)
{
    const std::wstring wide = fromAnsiCodePage(path);
    // The system has cut the path at the room it was given.
    const std::u16string title = ProgramFileTitle::of(std::u16string(wide.begin(), wide.end()),
        {.separator = u'\\', .longest = std::nullopt, .lowerCase = lowerCase});
    return {title.begin(), title.end()};
}

std::wstring ApplicationTitle::ofThisProgram()
{
    std::string path(longestPath + 1, '\0');
    // Cut where the system had to cut it.
    path.resize(std::min(GetModuleFileNameA(nullptr, path.data(), longestPath + 1), longestPath));
    return fromModulePath(path);
}

} // namespace platform
