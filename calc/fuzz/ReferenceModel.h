#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A second, deliberately different reading of the integer grammar and of the
// volume text, for the differential fuzzer: a regular expression and decimal
// strings where the program uses hand-written scanning and 128-bit integers.
namespace reference {

std::optional<std::int32_t> integerOfText(const std::string& text);

// The exact text of length * width * height / 1000 with the given separator.
std::string volumeText(std::int32_t length, std::int32_t width, std::int32_t height, char separator);

} // namespace reference
