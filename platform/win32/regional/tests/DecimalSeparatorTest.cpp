/*
 * Checks the decimal separator read from the thread's locale, and the reset to the user's locale
 * after a settings change. The tests change real settings of the user and the thread, so the
 * fixture saves the user's separator before each test and puts it back afterwards.
 */
#include "regional/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <windows.h>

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
        ASSERT_EQ(PRIMARYLANGID(LANGIDFROMLCID(GetUserDefaultLCID())), LANG_POLISH)
            << "the tests expect a Polish user locale";
        ASSERT_NE(
            GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSeparator, sizeof savedSeparator), 0);
    }
    // The separator is a stored setting of the user's, so it would outlast the test run if it were
    // not written back.
    void TearDown() override
    {
        SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, savedSeparator);
        SetThreadLocale(LOCALE_USER_DEFAULT);
    }

    // As the user would in the regional settings.
    static void chooseUserSeparator(const char* separator)
    {
        ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
    }

private:
    char savedSeparator[8] = {};
};

struct ThreadLocale {
    const char* name;
    LCID locale;
    char separator;
};

// GoogleTest finds this by its name and prints the locale's name for a parameter instead of its
// raw bytes.
void PrintTo(const ThreadLocale& l, std::ostream* os)
{
    *os << l.name;
}

class ThreadLocaleSeparator : public RegionalSettings, public testing::WithParamInterface<ThreadLocale> { };

TEST_P(ThreadLocaleSeparator, IsTheLocalesOwn)
{
    ASSERT_TRUE(SetThreadLocale(GetParam().locale));
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale(), GetParam().separator);
}

// The two German locales differ in their separator, so the language alone does not decide it.
INSTANTIATE_TEST_SUITE_P(CommaAndFullStop, ThreadLocaleSeparator,
    testing::Values(ThreadLocale{"Polish", localeOf(LANG_POLISH, SUBLANG_DEFAULT), ','},
        ThreadLocale{"English (United States)", localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US), '.'},
        ThreadLocale{"German", localeOf(LANG_GERMAN, SUBLANG_GERMAN), ','},
        ThreadLocale{"German (Switzerland)", localeOf(LANG_GERMAN, SUBLANG_GERMAN_SWISS), '.'}));

TEST_F(RegionalSettings, ASeparatorOfTwoCharactersGivesAFullStop)
{
    // Two characters and the terminator need three places, but the function reads into two, so the
    // call fails and the full stop is returned.
    chooseUserSeparator("::");
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale(), '.');
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange(), '.');
}

TEST_F(RegionalSettings, ASettingsChangeGoesBackToTheUsersLocale)
{
    // The thread starts on a locale with a full stop, so a comma can come only from the reset to
    // the Polish user locale.
    ASSERT_TRUE(SetThreadLocale(localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange(), ',');
    EXPECT_EQ(GetThreadLocale(), GetUserDefaultLCID());
}

TEST_F(RegionalSettings, ASettingsChangeReadsTheUsersNewSeparator)
{
    ASSERT_TRUE(SetThreadLocale(localeOf(LANG_ENGLISH, SUBLANG_ENGLISH_US)));
    chooseUserSeparator("'");
    // The new separator belongs to the user's locale, while the thread is still on the American
    // one; only the reset in the next call brings it into view.
    EXPECT_EQ(regional::decimalSeparatorOfThreadLocale(), '.') << "the thread's locale is not the user's";
    EXPECT_EQ(regional::decimalSeparatorAfterSettingsChange(), '\'');
}

} // namespace
