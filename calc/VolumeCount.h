#pragma once

#include "calc/Dimension.h"

#include <cstdint>

namespace calc {

// An exact signed 128-bit integer in two's complement, as two 64-bit halves:
// standard C++ for compilers without a 128-bit type. It is wide enough for
// the product of any three Dimensions times ten: |product * 10| < 2^97.
class VolumeCount {
public:
    // The most decimal digits a magnitude can have (2^127 has 39).
    static constexpr int maxDigits = 39;

    constexpr VolumeCount() = default;
    constexpr VolumeCount(std::int64_t value)
        : high(value < 0 ? ~std::uint64_t{0} : 0)
        , low(static_cast<std::uint64_t>(value))
    {
    }

    // a * b * c * 10, exact for every three Dimensions.
    static VolumeCount tenfoldProduct(Dimension a, Dimension b, Dimension c);

    bool isNegative() const { return (high >> 63) != 0; }

    // Writes the decimal digits of the magnitude, without leading zeros ("0"
    // for zero), so that they end just before end; returns the first digit.
    // Needs room for maxDigits before end.
    char* writeMagnitudeDigits(char* end) const;

    friend bool operator==(const VolumeCount&, const VolumeCount&) = default;

private:
    std::uint64_t high = 0;
    std::uint64_t low = 0;
};

} // namespace calc
