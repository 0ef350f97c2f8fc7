#include "calc/VolumeText.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

constexpr int fractionDigits = 4;

} // namespace

std::string volumeToText(Volume volume, char decimalSeparator)
{
    // The digits of the count, then its last four moved one place on to let
    // the separator in; the place after the digits is kept for that.
    std::array<char, VolumeCount::maxDigits + 2> buffer;
    buffer.fill('0');
    char* const digitsEnd = buffer.data() + buffer.size() - 1;
    char* const fraction = digitsEnd - fractionDigits;
    char* first = volume.tenThousandths.writeMagnitudeDigits(digitsEnd);
    // The zeros before a short count: 10 is "0,001".
    if (first >= fraction)
        first = fraction - 1;

    char* last = digitsEnd;
    while (last != fraction && last[-1] == '0')
        --last;
    if (last != fraction) {
        std::copy_backward(fraction, digitsEnd, digitsEnd + 1);
        *fraction = decimalSeparator;
        ++last;
    }
    if (volume.tenThousandths.isNegative())
        *--first = '-';
    return std::string(first, last);
}

} // namespace calc
