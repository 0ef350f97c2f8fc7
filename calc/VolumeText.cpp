#include "calc/VolumeText.h"

#include <array>
#include <cstdint>

namespace calc {

namespace {

__extension__ typedef unsigned __int128 UnsignedCount;

constexpr int fractionDigits = 4;
constexpr std::uint32_t fractionScale = 10000;

// Writes the decimal digits of value backwards, ending at end; returns the
// first digit. Most volumes fit 64 bits, where the division is cheap.
char* writeDigitsBackwards(UnsignedCount value, char* end)
{
    char* cursor = end;
    while (value > UINT64_MAX) {
        *--cursor = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    }
    auto narrow = static_cast<std::uint64_t>(value);
    do {
        *--cursor = static_cast<char>('0' + static_cast<int>(narrow % 10));
        narrow /= 10;
    } while (narrow != 0);
    return cursor;
}

} // namespace

std::string volumeToText(Volume volume, char decimalSeparator)
{
    const bool negative = volume.tenThousandths < 0;
    const UnsignedCount magnitude = negative ? UnsignedCount(0) - UnsignedCount(volume.tenThousandths)
                                             : UnsignedCount(volume.tenThousandths);
    const auto integerPart = magnitude / fractionScale;
    auto fraction = static_cast<std::uint32_t>(magnitude % fractionScale);

    // 40 digits hold any 128-bit value; sign, separator and fraction fit too.
    std::array<char, 48> buffer{};
    char* const integerEnd = buffer.data() + 40;
    char* first = writeDigitsBackwards(integerPart, integerEnd);
    if (negative)
        *--first = '-';

    char* last = integerEnd;
    if (fraction != 0) {
        int digits = fractionDigits;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        *last++ = decimalSeparator;
        for (int i = digits - 1; i >= 0; --i) {
            last[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        last += digits;
    }
    return std::string(first, last);
}

} // namespace calc
