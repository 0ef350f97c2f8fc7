// The separator a locale's text gives: its one character, or a full stop.
#include "calc/DecimalSeparator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using calc::DecimalSeparator;

struct Reading {
    const char* name;
    std::string text;
    std::string separator;
};

// GoogleTest calls this to describe a case, so a report shows the name instead of raw bytes that
// may not be valid UTF-8.
void PrintTo(const Reading& r, std::ostream* os)
{
    *os << r.name;
}

class SeparatorText : public testing::TestWithParam<Reading> { };

TEST_P(SeparatorText, GivesItsOneCharacterOrAFullStop)
{
    EXPECT_EQ(DecimalSeparator::fromText(GetParam().text).text(), GetParam().separator);
}

// One character may take several bytes: the comma takes one, ą two and U+1D30D four, and each must
// come back unchanged.
INSTANTIATE_TEST_SUITE_P(OneCharacter, SeparatorText,
    testing::Values(Reading{"comma", ",", ","}, Reading{"full stop", ".", "."},
        Reading{"apostrophe", "'", "'"}, Reading{"Polish letter", "ą", "ą"},
        Reading{"Arabic separator", "\u066B", "\u066B"},
        Reading{"beyond the first plane", "\U0001D30D", "\U0001D30D"}));

// The NUL case gives its length, since a plain literal would end at the NUL and repeat the empty
// case. The malformed texts break different rules: 0xC4 lacks its second byte, C0 AE spells U+002E
// in two bytes, and F4 90 80 80 would be U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(NoneOrMore, SeparatorText,
    testing::Values(Reading{"none", "", "."}, Reading{"two", "::", "."},
        Reading{"a letter and a comma", "ą,", "."}, Reading{"NUL", std::string(1, '\0'), "."},
        // "ą" in code page 1250, read as if it were UTF-8
        Reading{"an 8-bit byte", "\xB9", "."}, Reading{"cut short", "\xC4", "."},
        Reading{"overlong", "\xC0\xAE", "."}, Reading{"a surrogate", "\xED\xA0\x80", "."},
        Reading{"beyond Unicode", "\xF4\x90\x80\x80", "."}));

TEST(DecimalSeparator, IsAFullStopUntilRead)
{
    EXPECT_EQ(DecimalSeparator().text(), ".");
    EXPECT_EQ(DecimalSeparator::fromText(","), DecimalSeparator::fromText(","));
    EXPECT_FALSE(DecimalSeparator::fromText(",") == DecimalSeparator());
}

} // namespace
