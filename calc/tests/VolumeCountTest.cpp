#include "calc/VolumeCount.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

using calc::VolumeCount;

// Exactly the room the type asks for, so that a longer write is caught by
// the sanitizer build.
std::string magnitudeDigits(const VolumeCount& count)
{
    std::array<char, VolumeCount::maxDigits> buffer{};
    char* const end = buffer.data() + buffer.size();
    return std::string(count.writeMagnitudeDigits(end), end);
}

struct Product {
    calc::Dimension a, b, c;
    bool negative;
    std::string digits;
};

void PrintTo(const Product& p, std::ostream* os)
{
    *os << p.a << " * " << p.b << " * " << p.c << " * 10";
}

class TenfoldProduct : public testing::TestWithParam<Product> { };

TEST_P(TenfoldProduct, IsExact)
{
    const Product& p = GetParam();
    const VolumeCount count = VolumeCount::tenfoldProduct(p.a, p.b, p.c);
    EXPECT_EQ(count.isNegative(), p.negative);
    EXPECT_EQ(magnitudeDigits(count), p.digits);
}

constexpr calc::Dimension most = std::numeric_limits<calc::Dimension>::max();
constexpr calc::Dimension least = std::numeric_limits<calc::Dimension>::min();

INSTANTIATE_TEST_SUITE_P(Signs, TenfoldProduct,
    testing::Values(Product{100, 50, 40, false, "2000000"}, Product{-10, 20, 30, true, "60000"},
        Product{10, -20, 30, true, "60000"}, Product{10, 20, -30, true, "60000"},
        Product{-10, -20, 30, false, "60000"}, Product{-10, -20, -30, true, "60000"},
        Product{0, -5, 7, false, "0"}, Product{-5, 7, 0, false, "0"}));

INSTANTIATE_TEST_SUITE_P(Extremes, TenfoldProduct,
    testing::Values(Product{least, least, least, true, "99035203142830421991929937920"},
        Product{most, most, most, false, "99035203004479841503532810230"},
        Product{least, most, least, false, "99035203096713561807656058880"},
        Product{least, 1, 1, true, "21474836480"}, Product{most, -1, 1, true, "21474836470"}));

// Just below and just above 2^64, where the low half wraps; the partial
// products of the last two also carry from the middle into the high half.
// A power of ten has zeros across every nine-digit group.
INSTANTIATE_TEST_SUITE_P(Wide, TenfoldProduct,
    testing::Values(Product{most, 858993459, 1, false, "18446744060824649730"},
        Product{most, 858993460, 1, false, "18446744082299486200"},
        Product{most, most - 1, most - 2, false, "99035202866129261122509864900"},
        Product{1000000, -1000000, 10000000, true, "100000000000000000000"}));

TEST(VolumeCount, ComesFromAnySixtyFourBitValue)
{
    struct Case {
        std::int64_t value;
        bool negative;
        std::string digits;
    };
    const Case cases[] = {{0, false, "0"}, {7, false, "7"}, {-1, true, "1"},
        {std::numeric_limits<std::int64_t>::max(), false, "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), true, "9223372036854775808"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const VolumeCount count{c.value};
        EXPECT_EQ(count.isNegative(), c.negative);
        EXPECT_EQ(magnitudeDigits(count), c.digits);
        EXPECT_EQ(count == VolumeCount{}, c.value == 0);
    }
}

TEST(VolumeCount, EqualsByValueWhateverTheFactors)
{
    EXPECT_EQ(VolumeCount::tenfoldProduct(-2, 3, 1), VolumeCount{-60});
    EXPECT_EQ(VolumeCount::tenfoldProduct(6, 1, -1), VolumeCount::tenfoldProduct(-1, 2, 3));
    // A zero from negative sides is the one zero, not a negative one.
    EXPECT_EQ(VolumeCount::tenfoldProduct(0, -1, 1), VolumeCount{});
    EXPECT_NE(VolumeCount{5}, VolumeCount{-5});
    EXPECT_NE(VolumeCount{5}, VolumeCount{6});
    // 5 * 2^64: differs from zero in the high half only.
    EXPECT_NE(VolumeCount::tenfoldProduct(least, -65536, 65536), VolumeCount{});
}

} // namespace
