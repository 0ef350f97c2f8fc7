#include "regional/DecimalSeparator.h"

#include <windows.h>

namespace regional {

char decimalSeparatorOfThreadLocale()
{
    // Room for one character and its terminator: a longer separator does not
    // fit, and the read fails.
    constexpr int room = 2;
    char buffer[room] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, buffer, room) == 0)
        return '.';
    return buffer[0];
}

char decimalSeparatorAfterSettingsChange()
{
    SetThreadLocale(LOCALE_USER_DEFAULT);
    return decimalSeparatorOfThreadLocale();
}

} // namespace regional
