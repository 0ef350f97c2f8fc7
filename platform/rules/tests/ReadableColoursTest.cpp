// The colours the window's texts and edges take under a colour scheme: the
// design's kept where it reads, the system's text colour where it does not
// or where the system asks for high contrast.
#include "rules/ReadableColours.h"

#include <gtest/gtest.h>

namespace {

using platform::ReadableColours;
using Colour = ReadableColours::Colour;

constexpr Colour black{0, 0, 0}, white{255, 255, 255}, classicGrey{192, 192, 192}, qtGrey{239, 239, 239},
    darkGrey{53, 53, 53}, yellow{255, 255, 0};
constexpr Colour red{255, 0, 0}, purple{128, 0, 128}, olive{128, 128, 0}, navy{0, 0, 128},
    edgeGrey{128, 128, 128};

// A pair of colours and the contrast ratio expected of them, rounded to two decimals.
struct Measure {
    const char* name;
    Colour first, second;
    double contrast;
};

void PrintTo(const Measure& c, std::ostream* out)
{
    *out << c.name;
}

class Contrast : public testing::TestWithParam<Measure> { };

TEST_P(Contrast, IsWcagsRatioEitherWayRound)
{
    // The tolerance of 0.005 matches that rounding. The second check swaps the colours, as the
    // ratio must not depend on which of them is the text.
    EXPECT_NEAR(ReadableColours::contrast(GetParam().first, GetParam().second), GetParam().contrast, 0.005);
    EXPECT_NEAR(ReadableColours::contrast(GetParam().second, GetParam().first), GetParam().contrast, 0.005);
}

// WCAG's ratio is (lighter + 0.05) / (darker + 0.05) over relative luminances, so it runs from 1
// for equal colours to 21 for black on white: 1.05 / 0.05. Red has luminance 0.2126 and the
// classic grey about 0.527, which gives 0.577 / 0.263, or 2.20.
INSTANTIATE_TEST_SUITE_P(Colours, Contrast,
    testing::Values(Measure{"black on white", black, white, 21.0}, Measure{"the same", purple, purple, 1.0},
        Measure{"red on the classic grey", red, classicGrey, 2.20},
        Measure{"olive on the classic grey", olive, classicGrey, 2.31},
        Measure{"the classic edge on its grey", edgeGrey, classicGrey, 2.17},
        Measure{"purple on a dark grey", purple, darkGrey, 1.30},
        Measure{"black on Qt's light grey", black, qtGrey, 18.26}));

// A system's window and text colours, and whether the two together should count as high contrast.
struct Scheme {
    const char* name;
    Colour window, windowText;
    bool highContrast;
};

void PrintTo(const Scheme& c, std::ostream* out)
{
    *out << c.name;
}

class HighContrastScheme : public testing::TestWithParam<Scheme> { };

TEST_P(HighContrastScheme, IsToldByItsWindowAndText)
{
    EXPECT_EQ(ReadableColours::isHighContrastScheme(GetParam().window, GetParam().windowText),
        GetParam().highContrast);
}

// The cases lie close together. Yellow on black has a ratio of about 19.6 and counts, while black
// on Qt's light grey has 18.26 and does not, so a change to the rule has little room between them.
INSTANTIATE_TEST_SUITE_P(Schemes, HighContrastScheme,
    testing::Values(Scheme{"white on black", black, white, true},
        Scheme{"black on white", white, black, true}, Scheme{"yellow on black", black, yellow, true},
        Scheme{"Qt's light grey", qtGrey, black, false},
        Scheme{"the classic grey", classicGrey, black, false},
        Scheme{"a dark scheme", darkGrey, white, false}));

// A face with the system's text colour on it, the colour the design wants there, and the one that
// should be shown.
struct Case {
    const char* name;
    Colour face, systemText;
    // Given to ReadableColours as it stands, not worked out from face and systemText, so a case
    // can set it independently of the two colours.
    bool highContrast;
    Colour wanted, shown;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class Shown : public testing::TestWithParam<Case> { };

// Covers both outcomes: the wanted colour comes back unchanged, or the system's text colour takes
// its place.
TEST_P(Shown, KeepsTheWantedColourWhereItReads)
{
    const ReadableColours colours(GetParam().face, GetParam().systemText, GetParam().highContrast);
    EXPECT_EQ(colours.shown(GetParam().wanted), GetParam().shown);
}

// The two greys close in on the least contrast from both sides: on the classic grey, 134 has a
// ratio of about 2.00 and is kept, 135 about 1.97 and gives way to black. Red on the dark face
// reaches about 3.07 and stays, where purple has 1.30 and turns white. Under high contrast even
// red on black, at 5.25, is replaced.
INSTANTIATE_TEST_SUITE_P(Colours, Shown,
    testing::Values(
        // Every colour of the design reads on the classic light faces.
        Case{"red on the classic grey", classicGrey, black, false, red, red},
        Case{"purple on the classic grey", classicGrey, black, false, purple, purple},
        Case{"olive on the classic grey", classicGrey, black, false, olive, olive},
        Case{"navy on the classic grey", classicGrey, black, false, navy, navy},
        Case{"the classic edge", classicGrey, black, false, edgeGrey, edgeGrey},
        Case{"red on Qt's light grey", qtGrey, black, false, red, red},
        // On a dark face the dark ones give way to the system's text.
        Case{"purple on a dark face", darkGrey, white, false, purple, white},
        Case{"navy on a dark face", darkGrey, white, false, navy, white},
        Case{"red on a dark face, which reads", darkGrey, white, false, red, red},
        Case{"an edge gone into the face", black, white, false, black, white},
        Case{"just under the least contrast", classicGrey, black, false, {135, 135, 135}, black},
        Case{"just over it", classicGrey, black, false, {134, 134, 134}, {134, 134, 134}},
        // High contrast: the system's text, even where the design reads.
        Case{"high contrast, red on black", black, white, true, red, white},
        Case{"high contrast, an edge", white, black, true, edgeGrey, black}));

} // namespace
