#pragma once

namespace regional {

// The decimal separator of the calling thread's locale (LOCALE_SDECIMAL), as
// one character of its ANSI code page; "." where the locale's separator is
// longer than one character, or cannot be read.
char decimalSeparatorOfThreadLocale();

// The same, for the system's settings-change broadcast (WM_WININICHANGE):
// the thread's locale is first reset to the user's default, so that a
// changed regional setting is read.
char decimalSeparatorAfterSettingsChange();

} // namespace regional
