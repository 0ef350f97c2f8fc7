#include "calc/VolumeCount.h"

#include <array>
#include <cstring>

namespace calc {

namespace {

constexpr std::uint64_t lowerHalf = 0xFFFFFFFF;

std::uint64_t magnitudeOf(Dimension value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

struct Halves {
    std::uint64_t high;
    std::uint64_t low;
};

// The whole 128-bit product, from four products of 32-bit halves.
Halves multiplyWide(std::uint64_t x, std::uint64_t y)
{
    const std::uint64_t x0 = x & lowerHalf;
    const std::uint64_t x1 = x >> 32;
    const std::uint64_t y0 = y & lowerHalf;
    const std::uint64_t y1 = y >> 32;
    const std::uint64_t p00 = x0 * y0;
    const std::uint64_t p01 = x0 * y1;
    const std::uint64_t p10 = x1 * y0;
    // Three terms below 2^32 each, so the sum cannot overflow; its upper half
    // is the carry into the high half.
    const std::uint64_t middle = (p00 >> 32) + (p01 & lowerHalf) + (p10 & lowerHalf);
    return {x1 * y1 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & lowerHalf)};
}

// Two's complement negation: invert, then add one, carrying into the high
// half only when the low half was zero.
Halves negated(Halves value)
{
    return {~value.high + (value.low == 0 ? 1 : 0), 0 - value.low};
}

// "00" to "99": two digits for each division, half the chain of dependent
// divisions that one digit at a time would make.
constexpr auto digitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t value = 0; value < 100; ++value) {
        pairs[2 * value] = static_cast<char>('0' + value / 10);
        pairs[2 * value + 1] = static_cast<char>('0' + value % 10);
    }
    return pairs;
}();

// Writes the decimal digits of value, without leading zeros, so that they end
// just before end; returns the first digit.
char* writeDigits(std::uint64_t value, char* end)
{
    char* cursor = end;
    while (value >= 100) {
        cursor -= 2;
        std::memcpy(cursor, &digitPairs[2 * static_cast<std::size_t>(value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        cursor -= 2;
        std::memcpy(cursor, &digitPairs[2 * static_cast<std::size_t>(value)], 2);
    } else {
        *--cursor = static_cast<char>('0' + value);
    }
    return cursor;
}

} // namespace

VolumeCount VolumeCount::tenfoldProduct(Dimension a, Dimension b, Dimension c)
{
    // |a * b| <= 2^62 and |c * 10| < 2^35 each fit 64 bits; only their product
    // needs more.
    Halves product = multiplyWide(magnitudeOf(a) * magnitudeOf(b), magnitudeOf(c) * 10);
    if (((a < 0) != (b < 0)) != (c < 0))
        product = negated(product);
    VolumeCount count;
    count.high = product.high;
    count.low = product.low;
    return count;
}

char* VolumeCount::writeMagnitudeDigits(char* end) const
{
    const Halves magnitude = isNegative() ? negated({high, low}) : Halves{high, low};
    std::uint64_t upper = magnitude.high;
    std::uint64_t lower = magnitude.low;
    char* cursor = end;
    // Above 64 bits, nine digits at a time: a long division by 10^9 in 32-bit
    // steps, each of which fits 64 bits. The quotient of a value this large is
    // never zero, so no leading zero is written.
    while (upper != 0) {
        constexpr std::uint64_t billion = 1000000000;
        std::uint64_t parts[] = {upper >> 32, upper & lowerHalf, lower >> 32, lower & lowerHalf};
        std::uint64_t remainder = 0;
        for (std::uint64_t& part : parts) {
            const std::uint64_t dividend = (remainder << 32) | part;
            part = dividend / billion;
            remainder = dividend % billion;
        }
        upper = (parts[0] << 32) | parts[1];
        lower = (parts[2] << 32) | parts[3];
        // A group keeps its leading zeros: more digits come before it.
        char* const group = cursor - 9;
        std::memset(group, '0', 9);
        writeDigits(remainder, cursor);
        cursor = group;
    }
    // Most volumes fit 64 bits, where the division is cheap.
    return writeDigits(lower, cursor);
}

} // namespace calc
