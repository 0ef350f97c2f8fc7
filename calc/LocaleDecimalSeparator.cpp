#include "calc/LocaleDecimalSeparator.h"

#include <clocale>
#include <cstring>
#include <cuchar>
#include <cwchar>
#include <string>

namespace calc {

namespace {

std::string currentLocale(int category)
{
    const char* const current = std::setlocale(category, nullptr);
    return current != nullptr ? current : "C";
}

// The text as UTF-8, where it is one character of the current character
// type's encoding; nothing otherwise.
std::string oneCharacterAsUtf8(const char* text)
{
    const std::size_t length = std::strlen(text);
    std::mbstate_t state{};
    char32_t character = 0;
    if (length == 0 || std::mbrtoc32(&character, text, length, &state) != length)
        return {};
    std::string utf8;
    const auto unit = [&utf8](char32_t bits) { utf8 += static_cast<char>(bits); };
    if (character < 0x80) {
        unit(character);
    } else if (character < 0x800) {
        unit(0xC0 | (character >> 6));
        unit(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        unit(0xE0 | (character >> 12));
        unit(0x80 | ((character >> 6) & 0x3F));
        unit(0x80 | (character & 0x3F));
    } else {
        unit(0xF0 | (character >> 18));
        unit(0x80 | ((character >> 12) & 0x3F));
        unit(0x80 | ((character >> 6) & 0x3F));
        unit(0x80 | (character & 0x3F));
    }
    return utf8;
}

} // namespace

DecimalSeparator decimalSeparatorOfLocale(const char* localeName)
{
    const std::string previousNumeric = currentLocale(LC_NUMERIC);
    const std::string previousType = currentLocale(LC_CTYPE);

    DecimalSeparator separator;
    if (const char* const chosen = std::setlocale(LC_NUMERIC, localeName)) {
        // The separator is in the locale's own encoding, which its character
        // type reads: localeconv() shows the whole of it, where the C++
        // facets keep only its first byte.
        const std::string numeric = chosen;
        if (std::setlocale(LC_CTYPE, numeric.c_str()) != nullptr)
            separator = DecimalSeparator::fromText(oneCharacterAsUtf8(std::localeconv()->decimal_point));
    }
    std::setlocale(LC_CTYPE, previousType.c_str());
    std::setlocale(LC_NUMERIC, previousNumeric.c_str());
    return separator;
}

} // namespace calc
