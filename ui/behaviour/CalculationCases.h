#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// A click of the button with three sides typed, as every platform must
// show it, which each platform's suite runs through a driver of its own.
namespace behaviour {

struct CalculationCase {
    enum class Box { None, Zero, Error };

    const char* name;
    std::array<const char*, 3> sides;
    // What the result shows after the click, "?" as before it; a "," is
    // the locale's separator.
    const char* result;
    Box box;
    // The error display's text, for Box::Error.
    const char* errorText = "";
};

std::span<const CalculationCase> calculationCases();

// The result the case expects, written with this separator.
std::string expectedResult(const CalculationCase& each, std::string_view separator);

} // namespace behaviour
