/*
 * Converts text between UTF-16 and UTF-8 or the ANSI code page, calling Windows twice each time:
 * once for the length, once to fill a string of that size.
 */
#include "text/WideText.h"

#include <windows.h>

namespace platform {

namespace {

std::wstring converted(UINT codePage, std::string_view text)
{
    // Windows treats a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // The explicit length means no terminator is needed or counted: UTF-8 "ó", two bytes, gives 1.
    const int wideLength = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), wideLength);
    return wide;
}

} // namespace

std::wstring widened(std::string_view utf8)
{
    return converted(CP_UTF8, utf8);
}

std::string narrowed(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = static_cast<int>(utf16.size());
    const int narrowLength
        = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(narrowLength), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, narrow.data(), narrowLength, nullptr, nullptr);
    return narrow;
}

std::wstring fromAnsiCodePage(std::string_view ansi)
{
    return converted(CP_ACP, ansi);
}

} // namespace platform
