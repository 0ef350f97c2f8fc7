#pragma once

#include "calc/Dimension.h"

#include <string_view>

namespace calc {

// Converts a text to a signed 32-bit integer or throws EConvertError.
// Accepted: leading spaces (U+0020 only), then either an optional sign
// directly followed by decimal digits, or "$" followed by hexadecimal digits
// whose 32 bits are read as two's complement. Nothing may follow the digits.
// The decimal form cannot express the most negative value.
Dimension textToInteger(std::string_view text);

} // namespace calc
