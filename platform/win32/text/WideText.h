#pragma once

#include <string>
#include <string_view>

namespace platform {

// The program keeps its texts in UTF-8; Windows takes them in UTF-16, so
// that every character shows as it is whatever the system's code page.
std::wstring widened(std::string_view utf8);
std::string narrowed(std::wstring_view utf16);

// A text in the ANSI code page (what the system's 8-bit functions give), in UTF-16.
std::wstring fromAnsiCodePage(std::string_view ansi);

} // namespace platform
