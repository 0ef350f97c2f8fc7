#include "regional/DecimalSeparator.h"

#include <windows.h>

#include <string>

namespace regional {

namespace {

// UTF-16 to UTF-8; the text is short, so the count is taken first.
std::string utf8Of(const wchar_t* text)
{
    const int bytes
        = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.pop_back(); // the terminator
    return utf8;
}

} // namespace

calc::DecimalSeparator decimalSeparatorOfThreadLocale()
{
    // In UTF-16, with room for one character (two units beyond the first
    // plane) and its terminator: a longer separator does not fit, and the
    // read fails; two characters of the first plane fit, and are refused
    // as more than one. The ANSI function gave the separator in the code
    // page, which showed "ą" as "�" and one it cannot hold as "?".
    constexpr int room = 3;
    wchar_t buffer[room] = {};
    if (GetLocaleInfoW(GetThreadLocale(), LOCALE_SDECIMAL, buffer, room) == 0)
        return {};
    return calc::DecimalSeparator::fromText(utf8Of(buffer));
}

calc::DecimalSeparator decimalSeparatorAfterSettingsChange()
{
    SetThreadLocale(LOCALE_USER_DEFAULT);
    return decimalSeparatorOfThreadLocale();
}

} // namespace regional
