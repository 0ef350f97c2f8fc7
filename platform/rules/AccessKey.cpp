#include "rules/AccessKey.h"

namespace platform {

namespace {

bool isSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDFFF;
}

} // namespace

std::optional<char16_t> AccessKey::of(std::u16string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            // Half of a character beyond the first plane is no key to press.
            return isSurrogate(caption[i + 1]) ? std::nullopt : std::optional<char16_t>(caption[i + 1]);
        ++i; // "&&" is an ampersand
    }
    return std::nullopt;
}

bool AccessKey::matches(std::u16string_view caption, std::u16string_view typed, UpperCase upperCase)
{
    const std::optional<char16_t> key = of(caption);
    return key && typed.size() == 1 && upperCase(typed.front()) == upperCase(*key);
}

} // namespace platform
