// An edit box's height from its font's line and the system's thin border.
#include "rules/EditHeight.h"

#include <gtest/gtest.h>

namespace {

using platform::EditHeight;

TEST(EditHeight, IsTheLineAndEightThinBorders)
{
    EXPECT_EQ(EditHeight::of(13, 1), 21); // the design font
    EXPECT_EQ(EditHeight::of(16, 1), 24); // a larger font
    EXPECT_EQ(EditHeight::of(13, 2), 29); // a thicker border
    EXPECT_EQ(EditHeight::of(0, 1), 8); // a font that measures nothing still leaves the border
}

} // namespace
