#include "calc/LocaleDecimalSeparator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <cuchar>
#include <cwchar>
#include <string>

namespace calc {

namespace {

// The name setlocale(LC_NUMERIC, "") would take: the first of LC_ALL,
// LC_NUMERIC and LANG that is set and not empty, else "C".
std::string numericLocaleName(const char* localeName)
{
    if (*localeName != '\0')
        return localeName;
    for (const char* const variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return "C";
}

// A locale object of our own, so that neither the process's locale nor
// another thread's is touched while it is read.
class OwnLocale {
public:
    explicit OwnLocale(const std::string& name)
        : locale_(newlocale(LC_NUMERIC_MASK | LC_CTYPE_MASK, name.c_str(), locale_t{}))
    {
    }
    OwnLocale(const OwnLocale&) = delete;
    OwnLocale& operator=(const OwnLocale&) = delete;
    ~OwnLocale()
    {
        if (locale_ != locale_t{})
            freelocale(locale_);
    }

    [[nodiscard]] locale_t get() const { return locale_; }

private:
    locale_t locale_;
};

// While it lives, the calling thread converts text in the given locale;
// no other thread is affected.
class ThreadLocale {
public:
    explicit ThreadLocale(locale_t locale)
        : previous_(uselocale(locale))
    {
    }
    ThreadLocale(const ThreadLocale&) = delete;
    ThreadLocale& operator=(const ThreadLocale&) = delete;
    ~ThreadLocale() { uselocale(previous_); }

private:
    locale_t previous_;
};

// The text as UTF-8, where it is one character of the calling thread's
// character type's encoding; nothing otherwise.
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
    const OwnLocale locale(numericLocaleName(localeName));
    if (locale.get() == locale_t{})
        return {};
    // The separator is in the locale's own encoding, which its character
    // type reads: nl_langinfo shows the whole of it, where the C++ facets
    // keep only its first byte.
    const ThreadLocale reading(locale.get());
    return DecimalSeparator::fromText(oneCharacterAsUtf8(nl_langinfo_l(RADIXCHAR, locale.get())));
}

} // namespace calc
