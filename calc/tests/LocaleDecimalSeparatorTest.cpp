/*
 * Checks the separator that decimalSeparatorOfLocale finds, both for the user's locale, asked for
 * with an empty name, and for a locale named outright. Each parameterised case sets or clears all
 * three environment variables before the call, so nothing left by an earlier case or by the shell
 * decides the result.
 */
#include "calc/LocaleDecimalSeparator.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

// The test locales are compiled into LOCPATH by the test fixture.
struct Environment {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* separator;
};

void PrintTo(const Environment& e, std::ostream* os)
{
    // Streaming a null char pointer is undefined, and an unset variable has to look different from
    // an empty one.
    const auto show = [](const char* value) { return value != nullptr ? value : "(unset)"; };
    *os << "LC_ALL=" << show(e.lcAll) << " LC_NUMERIC=" << show(e.lcNumeric) << " LANG=" << show(e.lang);
}

void setOrClear(const char* name, const char* value)
{
    if (value != nullptr)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

class UserLocale : public testing::TestWithParam<Environment> { };

TEST_P(UserLocale, DecidesTheSeparator)
{
    const Environment& e = GetParam();
    setOrClear("LC_ALL", e.lcAll);
    setOrClear("LC_NUMERIC", e.lcNumeric);
    setOrClear("LANG", e.lang);
    EXPECT_EQ(calc::decimalSeparatorOfLocale("").text(), e.separator);
}

// LC_ALL wins over LC_NUMERIC, which wins over LANG. The winner differs from a variable it
// overrides: in the third case LC_NUMERIC gives the comma against the full stop of LANG.
INSTANTIATE_TEST_SUITE_P(Precedence, UserLocale,
    testing::Values(Environment{nullptr, nullptr, "pl_PL.UTF-8", ","},
        Environment{nullptr, nullptr, "en_US.UTF-8", "."},
        Environment{nullptr, "pl_PL.UTF-8", "en_US.UTF-8", ","},
        Environment{nullptr, "en_US.UTF-8", "pl_PL.UTF-8", "."},
        Environment{"pl_PL.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ","},
        Environment{"en_US.UTF-8", "pl_PL.UTF-8", "pl_PL.UTF-8", "."},
        Environment{"", "", "pl_PL.UTF-8", ","}, // empty counts as unset
        Environment{nullptr, nullptr, nullptr, "."}));

// An LC_ALL that names no existing locale gives the full stop; the search does not go on to the
// Polish comma of LANG.
INSTANTIATE_TEST_SUITE_P(Fallback, UserLocale,
    testing::Values(Environment{nullptr, nullptr, "xx_NOWHERE.UTF-8", "."},
        Environment{"xx_NOWHERE.UTF-8", nullptr, "pl_PL.UTF-8", "."}));

// One character of any script: U+066B ARABIC DECIMAL SEPARATOR is two bytes of UTF-8.
INSTANTIATE_TEST_SUITE_P(AnyScript, UserLocale,
    testing::Values(Environment{nullptr, "ps_AF.UTF-8", nullptr, "\u066B"},
        Environment{nullptr, nullptr, "ps_AF.UTF-8", "\u066B"}));

TEST(NamedLocale, IsReadWithoutChangingTheProcessOrThreadLocale)
{
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_CTYPE, "C");
    // With a null locale uselocale only reports the current one, so this handle can be compared
    // after the calls.
    const locale_t threadLocale = uselocale(locale_t{});
    EXPECT_EQ(calc::decimalSeparatorOfLocale("pl_PL.UTF-8").text(), ",");
    EXPECT_EQ(calc::decimalSeparatorOfLocale("ps_AF.UTF-8").text(), "\u066B");
    EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
    EXPECT_EQ(std::string(std::setlocale(LC_CTYPE, nullptr)), "C");
    EXPECT_EQ(uselocale(locale_t{}), threadLocale);
    EXPECT_EQ(calc::decimalSeparatorOfLocale("C").text(), ".");
}

} // namespace
