#pragma once

#include "calc/DecimalSeparator.h"

namespace calc {

// The decimal separator of the named locale ("" names the user's own, chosen
// by LC_ALL, LC_NUMERIC and LANG in that order): its one character, of any
// script, read in the locale's own encoding. A locale that is unknown, or
// whose separator is no character or more than one, gives ".".
// It reads a locale object of its own and leaves the process's locale and
// every thread's alone, so it may run while other threads convert text.
DecimalSeparator decimalSeparatorOfLocale(const char* localeName);

} // namespace calc
