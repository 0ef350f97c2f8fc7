// The text an auto-sized label is measured by.
#include "rules/LabelAutoSize.h"

#include <gtest/gtest.h>

namespace {

using platform::LabelAutoSize;

TEST(LabelAutoSize, MeasuresAnEmptyCaptionAsOneSpaceAndAnyOtherAsItIs)
{
    EXPECT_EQ(LabelAutoSize::measuredText(u""), u" ");
    EXPECT_EQ(LabelAutoSize::measuredText(u" "), u" ");
    EXPECT_EQ(LabelAutoSize::measuredText(u"?"), u"?");
    EXPECT_EQ(LabelAutoSize::measuredText(u"Akwarium mieści: "), u"Akwarium mieści: ");
}

} // namespace
