/*
 * Checks the text of a volume by two routes: side texts go through textToInteger and
 * Volume::ofCuboid to volumeToText, and counts of ten-thousandths go to volumeToText directly.
 * Whole centimetres give counts that are multiples of ten, so the first route shows at most three
 * fractional digits, and only direct counts reach the fourth. Results are compared as text, so a
 * single wrong digit fails.
 */
#include "calc/VolumeText.h"
#include "calc/IntegerText.h"
#include "calc/Volume.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using calc::Volume;

// The sides are texts so that a table can give -2^31 as $80000000, which textToInteger refuses in
// decimal.
struct Cuboid {
    std::string length, width, height;
    const char* separator;
    std::string shown;
};

void PrintTo(const Cuboid& c, std::ostream* os)
{
    *os << c.length << " x " << c.width << " x " << c.height << " -> " << c.shown;
}

class VolumeOfCuboid : public testing::TestWithParam<Cuboid> { };

TEST_P(VolumeOfCuboid, IsShownExactly)
{
    const Cuboid& c = GetParam();
    const Volume volume = Volume::ofCuboid(
        calc::textToInteger(c.length), calc::textToInteger(c.width), calc::textToInteger(c.height));
    EXPECT_EQ(calc::volumeToText(volume, c.separator), c.shown);
}

// 45 x 30 x 35 is 47250 cubic centimetres, counted as 472500 and shown as 47,25 without its
// trailing zeros. 1 x 1 x 1 counts only 10, so zeros must be filled in on both sides of the
// separator.
INSTANTIATE_TEST_SUITE_P(Everyday, VolumeOfCuboid,
    testing::Values(Cuboid{"10", "10", "10", ",", "1"}, Cuboid{"100", "50", "40", ",", "200"},
        Cuboid{"1", "1", "1", ",", "0,001"}, Cuboid{"1", "1", "1", ".", "0.001"},
        Cuboid{"45", "30", "35", ",", "47,25"}, Cuboid{"3", "7", "11", ",", "0,231"},
        Cuboid{"1", "1", "10", ",", "0,01"}, Cuboid{"1", "1", "100", ",", "0,1"},
        Cuboid{"200", "100", "60", ",", "1200"}, Cuboid{"1001", "1", "1", ",", "1,001"}));

// For -1 x 1 x 1 the integer part is 0 and carries no sign, so the minus has to come from the
// count itself.
INSTANTIATE_TEST_SUITE_P(Negative, VolumeOfCuboid,
    testing::Values(Cuboid{"-10", "20", "30", ",", "-6"}, Cuboid{"-10", "-20", "30", ",", "6"},
        Cuboid{"-10", "-20", "-30", ",", "-6"}, Cuboid{"-1", "1", "1", ",", "-0,001"},
        Cuboid{"-45", "30", "35", ".", "-47.25"}));

// Products beyond 32 and 64 bits are still exact.
INSTANTIATE_TEST_SUITE_P(Wide, VolumeOfCuboid,
    testing::Values(Cuboid{"1300", "1300", "1300", ",", "2197000"},
        Cuboid{"2147483647", "1", "1", ",", "2147483,647"},
        Cuboid{"2147483647", "2147483647", "1", ",", "4611686014132420,609"},
        Cuboid{"2147483647", "2147483647", "2147483647", ",", "9903520300447984150353281,023"},
        Cuboid{"$80000000", "$80000000", "$80000000", ",", "-9903520314283042199192993,792"},
        Cuboid{"$80000000", "$80000000", "1", ".", "4611686018427387.904"},
        Cuboid{"$80000000", "-2147483647", "2147483647", ",", "9903520305059670164485701,632"}));

TEST(VolumeText, ZeroIsAPlainZero)
{
    EXPECT_EQ(calc::volumeToText(Volume{0}, ","), "0");
}

TEST(VolumeText, KeepsAllFourFractionalDigitsAndDropsOnlyTrailingZeros)
{
    struct Case {
        std::int64_t tenThousandths;
        std::string shown;
    };
    // 10010 has the fraction 0010: only its last zero goes and the inner ones stay, giving 1,001.
    // -10000 has no fraction left, so the separator goes too.
    const Case cases[] = {{1, "0,0001"}, {10, "0,001"}, {10010, "1,001"}, {12345, "1,2345"}, {-5000, "-0,5"},
        {-10000, "-1"}, {99999, "9,9999"}};
    for (const Case& c : cases)
        EXPECT_EQ(calc::volumeToText(Volume{c.tenThousandths}, ","), c.shown) << "count " << c.tenThousandths;
}

TEST(VolumeText, UsesTheGivenSeparatorAsIs)
{
    EXPECT_EQ(calc::volumeToText(Volume{12500}, "'"), "1'25");
    // A character of any script, of however many bytes.
    EXPECT_EQ(calc::volumeToText(Volume{472500}, "ą"), "47ą25");
    EXPECT_EQ(calc::volumeToText(Volume{472500}, "\u066B"), "47\u066B25");
    EXPECT_EQ(calc::volumeToText(Volume{-10}, "\U0001D30D"), "-0\U0001D30D001");
}

} // namespace
