// The arithmetic of scaling a form to the screen's density: the window
// font's height, each component's edges and each own font's height.
#include "rules/FormScaling.h"

#include <gtest/gtest.h>

namespace {

using platform::FormScaling;
using Edges = FormScaling::Edges;

TEST(FormScaling, TheWindowFontFollowsTheDensityOnlyWhereItDiffers)
{
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 96), 11);
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 120), 14); // 13.75
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 144), 17); // 16.5, rounded up
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 72), 8); // 8.25
    EXPECT_EQ(FormScaling::windowFontHeight(11, 0, 120), 11); // a form that gives no density
}

TEST(FormScaling, EdgesAreScaledAndTheSizeIsWhatLiesBetween)
{
    const FormScaling scaling(16, 13, 120);
    ASSERT_TRUE(scaling.changesAnything());
    // Edit1 at 72,112 and 50 x 21: the edges 72, 112, 122 and 133, to 88.6,
    // 137.8, 150.2 and 163.7.
    const Edges scaled = scaling.edges({72, 112, 122, 133});
    EXPECT_EQ(scaled, (Edges{89, 138, 150, 164}));
    // Scaling the width itself would give 62 (61.5, rounded up), not 61.
    EXPECT_EQ(scaled.right - scaled.left, 61);
    EXPECT_EQ(FormScaling(20, 13, 144).edges({168, 152, 265, 177}), (Edges{258, 234, 408, 272}));
}

TEST(FormScaling, AnOwnFontIsScaledInWholePointsAtTheScreensDensity)
{
    // 15 pixels at 120 pixels per inch are 9 points; 11 after scaling by
    // 16/13 (11.08); 18 pixels again (18.3).
    EXPECT_EQ(FormScaling(16, 13, 120).ownFontHeight(15), 18);
    // At 96: 17 pixels are 13 points (12.75); 16 after 16/13 (16.0); 21 pixels (21.3).
    EXPECT_EQ(FormScaling(16, 13, 96).ownFontHeight(17), 21);
}

struct Heights {
    int textHeight;
    int designTextHeight;
};

class NoRatio : public testing::TestWithParam<Heights> { };

// The same text height, or one that is not there to divide by, leaves the form as designed.
TEST_P(NoRatio, ChangesNothing)
{
    const FormScaling scaling(GetParam().textHeight, GetParam().designTextHeight, 120);
    EXPECT_FALSE(scaling.changesAnything());
    EXPECT_EQ(scaling.edges({56, 48, 373, 64}), (Edges{56, 48, 373, 64}));
    EXPECT_EQ(scaling.ownFontHeight(15), 15);
}

INSTANTIATE_TEST_SUITE_P(TextHeights, NoRatio,
    testing::Values(Heights{13, 13}, Heights{16, 0}, Heights{16, -13}, Heights{0, 13}, Heights{0, 0}));

struct Division {
    int a;
    int b;
    int c;
    int result;
};

class MulDiv : public testing::TestWithParam<Division> { };

TEST_P(MulDiv, RoundsHalvesAwayFromZero)
{
    EXPECT_EQ(platform::mulDiv(GetParam().a, GetParam().b, GetParam().c), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Cases, MulDiv,
    testing::Values(Division{26, 17, 13, 34}, Division{33, 1, 2, 17}, Division{-33, 1, 2, -17},
        Division{33, 1, -2, -17}, Division{10, 1, 3, 3}, Division{2'000'000'000, 3, 4, 1'500'000'000}));

} // namespace
