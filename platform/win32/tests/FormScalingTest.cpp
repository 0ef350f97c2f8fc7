#include "components/FormScaling.h"

#include <gtest/gtest.h>

namespace {

using platform::FormScaling;

TEST(FormScaling, TheWindowFontFollowsTheDensityOnlyWhereItDiffers)
{
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 96), 11);
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 120), 14); // 13.75
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 144), 17); // 16.5, rounded up
    EXPECT_EQ(FormScaling::windowFontHeight(11, 96, 72), 8); // 8.25
}

TEST(FormScaling, EdgesAreScaledAndTheSizeIsWhatLiesBetween)
{
    const FormScaling scaling(16, 13, 120);
    ASSERT_TRUE(scaling.changesAnything());
    // Edit1 at 72,112 and 50 x 21: the edges 72, 112, 122 and 133.
    const RECT scaled = scaling.bounds({72, 112, 122, 133});
    EXPECT_EQ(scaled.left, 89); // 88.6
    EXPECT_EQ(scaled.top, 138); // 137.8
    EXPECT_EQ(scaled.right, 150); // 150.2
    EXPECT_EQ(scaled.bottom, 164); // 163.7
    // Scaling the width itself would give 62 (61.5, rounded up), not 61.
    EXPECT_EQ(scaled.right - scaled.left, 61);
}

TEST(FormScaling, AnOwnFontIsScaledInWholePointsAtTheScreensDensity)
{
    // 15 pixels at 120 pixels per inch are 9 points; 11 after scaling by
    // 16/13 (11.08); 18 pixels again (18.3).
    EXPECT_EQ(FormScaling(16, 13, 120).ownFontHeight(15), 18);
    // At 96: 17 pixels are 13 points (12.75); 16 after 16/13 (16.0); 21 pixels (21.3).
    EXPECT_EQ(FormScaling(16, 13, 96).ownFontHeight(17), 21);
}

TEST(FormScaling, TheSameTextHeightChangesNothing)
{
    const FormScaling scaling(13, 13, 120);
    EXPECT_FALSE(scaling.changesAnything());
    const RECT bounds{56, 48, 373, 64};
    const RECT scaled = scaling.bounds(bounds);
    EXPECT_TRUE(EqualRect(&bounds, &scaled));
}

} // namespace
