/*
 * Checks textToInteger from both sides: tables of accepted texts with their values, and refused
 * texts for which the EConvertError must quote the entire input. Leading spaces, a sign before
 * decimal digits and $ before hexadecimal digits are taken; trailing spaces, tabs and a sign
 * together with $ are not. refusalOf turns the exception into an optional message, so a text that
 * converts by mistake fails the comparison.
 */
#include "calc/IntegerText.h"
#include "ConversionRefusal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using calc::textToInteger;

std::string refusalMessage(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

struct Accepted {
    std::string text;
    calc::Dimension value;
};

void PrintTo(const Accepted& a, std::ostream* os)
{
    *os << '"' << a.text << "\" -> " << a.value;
}

class AcceptedText : public testing::TestWithParam<Accepted> { };

TEST_P(AcceptedText, ConvertsToItsValue)
{
    EXPECT_EQ(textToInteger(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Decimal, AcceptedText,
    testing::Values(Accepted{"0", 0}, Accepted{"7", 7}, Accepted{"100", 100}, Accepted{"+5", 5},
        Accepted{"-10", -10}, Accepted{"-0", 0}, Accepted{"+0", 0}, Accepted{"007", 7},
        Accepted{"-0000000000000000000042", -42}, Accepted{"   40", 40}, Accepted{" -3", -3},
        Accepted{"  +3", 3}, Accepted{"2147483647", 2147483647}, Accepted{"00000000002147483647", 2147483647},
        Accepted{"-2147483647", -2147483647}));

// Hexadecimal digits give the 32-bit pattern, so $80000000 and above are negative and $FFFFFFFF is
// -1. The lowest value is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, AcceptedText,
    testing::Values(Accepted{"$A", 10}, Accepted{"$a", 10}, Accepted{"$0", 0}, Accepted{"$ff", 255},
        Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$80000000", -2147483647 - 1}, Accepted{"$FFFFFFFF", -1},
        Accepted{"$fffffffe", -2}, Accepted{"$00000000000ABCDEF", 0xABCDEF}, Accepted{"  $10", 16}));

class RefusedText : public testing::TestWithParam<std::string> { };

TEST_P(RefusedText, FailsNamingTheWholeText)
{
    const std::string& text = GetParam();
    EXPECT_EQ(refusalOf([&] { textToInteger(text); }), refusalMessage(text));
}

// The explicit length of the last text keeps its NUL, which must be refused and not end the number
// at 4.
INSTANTIATE_TEST_SUITE_P(Forms, RefusedText,
    testing::Values("", " ", "   ", "+", "-", "+ 5", "- 5", "$", "-$A", "+$A", "$-1", "1.5", "1,5", "0x0A",
        "0xA", "abc", "12a", "a12", "40 ", " 40 ", "\t40", "4 0", "--5", "+-5", "1e3", "$G", "$ A", "$A ",
        "\xd9\xa3", // ARABIC-INDIC DIGIT THREE: only ASCII digits count
        "\xef\xbc\x95", // FULLWIDTH DIGIT FIVE
        std::string("4\0", 2)));

// A decimal magnitude may not pass 2147483647 under either sign, so -2147483648 is refused
// although $80000000 gives that very value. Nine significant hexadecimal digits are too many, with
// or without a zero before them.
INSTANTIATE_TEST_SUITE_P(OutOfRange, RefusedText,
    testing::Values("2147483648", "-2147483648", "+2147483648", "4294967296", "99999999999999999999",
        "$100000000", "$0100000000", "$FFFFFFFFF"));

TEST(FormatSafety, RejectedTextIsNeverReadAsAFormat)
{
    EXPECT_EQ(refusalOf([] { textToInteger("%s%n%d%%{}"); }), "'%s%n%d%%{}' is not a valid integer value");
}

TEST(LongText, LeadingZerosAndSpacesOfAnyLengthStillConvert)
{
    EXPECT_EQ(textToInteger(std::string(1'000'000, ' ') + "12"), 12);
    EXPECT_EQ(textToInteger(std::string("-").append(1'000'000, '0') + "12"), -12);
    EXPECT_EQ(textToInteger(std::string("$").append(1'000'000, '0') + "FFFFFFFF"), -1);
}

TEST(LongText, AMillionDigitsAreRefusedWithTheWholeText)
{
    const std::string text(1'000'000, '9');
    EXPECT_EQ(refusalOf([&] { textToInteger(text); }), refusalMessage(text));
}

} // namespace
