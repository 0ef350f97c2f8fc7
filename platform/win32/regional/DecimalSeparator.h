#pragma once

#include "calc/DecimalSeparator.h"

namespace regional {

// The decimal separator of the calling thread's locale (LOCALE_SDECIMAL), as
// the one character it is, of any script; "." where the locale's separator
// is none, longer than one character, or cannot be read.
calc::DecimalSeparator decimalSeparatorOfThreadLocale();

// The same, for the system's settings-change broadcast (WM_WININICHANGE):
// the thread's locale is first reset to the user's default, so that a
// changed regional setting is read.
calc::DecimalSeparator decimalSeparatorAfterSettingsChange();

} // namespace regional
