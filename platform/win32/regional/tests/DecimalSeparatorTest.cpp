/*
 * Checks the decimal separator read from Windows in two ways: from a thread locale set by the
 * test, and from a separator written into the user's own settings. The fixture saves the user's
 * separator before each test and puts it back afterwards, because that setting outlives the test
 * and would otherwise change the results of later ones. Two parameterised suites cover the plain
 * cases, and two single tests cover the step from one locale to the other.
 */
#include "regional/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <iterator>
#include <ostream>

namespace {

LCID localeOf(WORD language, WORD sublanguage)
{
    return MAKELCID(MAKELANGID(language, sublanguage), SORT_DEFAULT);
}

// The user's locale is Polish (LANG=pl_PL.UTF-8 under Wine). Each test leaves
// the thread's locale and the user's own separator as it found them.
class RegionalSettings : public testing::Test {
protected:
    void SetUp() override
    {
        // A precondition of the later tests, which count on the user's locale being Polish and its
        // separator a comma.
        ASSERT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())), LANG_POLISH)
            << "the tests expect a Polish user locale";
        ASSERT_NE(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSeparator,
                      static_cast<int>(std::size(savedSeparator))),
            0);
    }
    void TearDown() override
    {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSeparator);
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }

    // As the user would in the regional settings.
    static void chooseUserSeparator(const wchar_t* separator)
    {
        // An ASSERT needs a function that returns void, and on failure it leaves only this helper,
        // not the test that called it.
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }

private:
    wchar_t savedSeparator[8] = {};
};

struct ThreadLocale {
    const char* name;
    LCID locale;
    const char* separator;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const ThreadLocale& l, std::ostream* os)
{
    *os << l.name;
}

class ThreadLocaleSeparator : public RegionalSettings, public testing::WithParamInterface<ThreadLocale> { };

TEST_P(ThreadLocaleSeparator, IsTheLocalesOwn)
{
    ASSERT_TRUE(SetThreadLocale(GetParam().locale));
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale().text(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(CommaAndFullStop, ThreadLocaleSeparator,
    testing::Values(ThreadLocale{"Polish", localeOf(LANG_POLISH, SUBLANG_DEFAULT), ","},
        ThreadLocale{"English (United States)", localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US), "."},
        ThreadLocale{"German", localeOf(LANG_GERMAN, SUBLANG_GERMAN), ","},
        ThreadLocale{"German (Switzerland)", localeOf(LANG_GERMAN, SUBLANG_GERMAN_SWISS), "."}));

struct UserSeparator {
    const char* name;
    const wchar_t* chosen;
    const char* separator;
};

void PrintTo(const UserSeparator& s, std::ostream* os)
{
    *os << s.name;
}

class UsersOwnSeparator : public RegionalSettings, public testing::WithParamInterface<UserSeparator> { };

TEST_P(UsersOwnSeparator, IsOneCharacterOfAnyScriptOrAFullStop)
{
    chooseUserSeparator(GetParam().chosen);
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange().text(), GetParam().separator);
    // The call before has set the thread to the user's locale, so a plain read must now agree with
    // it.
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale().text(), GetParam().separator);
}

// The buffer read into has three units, terminator included. The character beyond the first plane
// takes two and fits, as does "::", which is then refused for being two characters; ":::" would
// need four, so the read itself fails.
INSTANTIATE_TEST_SUITE_P(Separators, UsersOwnSeparator,
    testing::Values(UserSeparator{"a Polish letter", L"\u0105", "ą"},
        UserSeparator{"Arabic, beyond the code page", L"\u066B", "\u066B"},
        UserSeparator{"beyond the first plane", L"\U0001D30D", "\U0001D30D"}, UserSeparator{"none", L"", "."},
        UserSeparator{"two characters", L"::", "."}, UserSeparator{"three characters", L":::", "."}));

// Starts from a locale with a full stop, so that the comma can only come from the reset.
TEST_F(RegionalSettings, ASettingsChangeGoesBackToTheUsersLocale)
{
    ASSERT_TRUE(SetThreadLocale(localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange().text(), ",");
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

TEST_F(RegionalSettings, ASettingsChangeReadsTheUsersNewSeparator)
{
    ASSERT_TRUE(SetThreadLocale(localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    chooseUserSeparator(L"'");
    // A user's own separator applies to the user's locale alone, so the thread, still on English,
    // goes on giving a full stop until the settings-change call resets it.
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale().text(), ".")
        << "the thread's locale is not the user's";
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange().text(), "'");
}

} // namespace
