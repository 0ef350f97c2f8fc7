#include "calc/DecimalSeparator.h"

#include <algorithm>

namespace calc {

namespace {

// The length of the UTF-8 character the text starts with, or 0 where it
// starts with none: a stray or overlong sequence, a surrogate, a code point
// beyond U+10FFFF.
std::size_t firstCharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto continuation = static_cast<unsigned char>(text[i]);
        if ((continuation & 0xC0u) != 0x80u)
            return 0;
        codePoint = (codePoint << 6) | (continuation & 0x3Fu);
    }
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

DecimalSeparator DecimalSeparator::fromText(std::string_view utf8)
{
    DecimalSeparator separator;
    const std::size_t length = firstCharacterLength(utf8);
    // NUL would end the text wherever it is shown.
    if (length == 0 || length != utf8.size() || utf8[0] == '\0')
        return separator;
    std::copy(utf8.begin(), utf8.end(), separator.bytes_.begin());
    separator.size_ = length;
    return separator;
}

} // namespace calc
