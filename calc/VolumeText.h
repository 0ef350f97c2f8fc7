#pragma once

#include "calc/Volume.h"

#include <string>
#include <string_view>

namespace calc {

// The general text of a Volume: "-" for a negative value, the integer digits
// without grouping, then - only when the fraction is not zero - the separator
// and the fractional digits without trailing zeros. Never an exponent.
std::string volumeToText(Volume volume, std::string_view decimalSeparator);

} // namespace calc
