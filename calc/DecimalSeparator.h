#pragma once

namespace calc {

// The decimal separator of the named locale ("" names the user's own, chosen
// by LC_ALL, LC_NUMERIC and LANG in that order). A locale that is unknown or
// whose separator is more than one byte of text gives ".".
// It briefly switches the C library's numeric locale, so call it only while
// no other thread formats numbers (at start-up).
char decimalSeparatorOfLocale(const char* localeName);

} // namespace calc
