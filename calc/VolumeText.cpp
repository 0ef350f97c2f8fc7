#include "calc/VolumeText.h"

#include <array>

namespace calc {

namespace {

constexpr int fractionDigits = 4;

} // namespace

std::string volumeToText(Volume volume, std::string_view decimalSeparator)
{
    // The digits of the count; its last four are the fraction.
    std::array<char, VolumeCount::maxDigits + 1> buffer;
    buffer.fill('0');
    char* const digitsEnd = buffer.data() + buffer.size();
    char* const fraction = digitsEnd - fractionDigits;
    char* first = volume.tenThousandths.writeMagnitudeDigits(digitsEnd);
    // The zeros before a short count: 10 is "0,001".
    if (first >= fraction)
        first = fraction - 1;

    char* last = digitsEnd;
    while (last != fraction && last[-1] == '0')
        --last;
    std::string text;
    if (volume.tenThousandths.isNegative())
        text += '-';
    text.append(first, fraction);
    if (last != fraction) {
        text += decimalSeparator;
        text.append(fraction, last);
    }
    return text;
}

} // namespace calc
