/*
 * Feeds scripted captures to WindowSettling and checks the moment from which it reports the window
 * as settled. Each case paints runs of pixels into one buffer, step after step, and hands over a
 * copy after each step. Times are milliseconds counted from the clock's zero point, so nothing
 * waits on a real clock.
 */
#include "WindowSettling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ostream>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The buffer holds 40 * 30 = 1200 pixels, and a capture's run must end within it.
constexpr int width = 40;
constexpr int height = 30;

// One capture: at this moment the window, at this width, has pixels
// [from, from + count) painted in this colour over what it showed before.
struct Capture {
    int at;
    std::size_t from;
    std::size_t count;
    std::uint32_t colour;
    // At most width, since the image is copied out of the buffer.
    int capturedWidth = width;
};

struct Case {
    const char* name;
    std::vector<Capture> captures;
    int settledAt;
};

// Named in the test's output by its name alone.
void PrintTo(const Case& each, std::ostream* out)
{
    *out << each.name;
}

const std::size_t caret = WindowSettling::caretPixels;

class WindowSettlingTest : public testing::TestWithParam<Case> { };

TEST_P(WindowSettlingTest, SettlesWhereTheWindowLastChangedByMoreThanACaret)
{
    const auto start = WindowSettling::Clock::time_point{};
    WindowSettling settling;
    EXPECT_FALSE(settling.captured());
    // Starts as colour 0, so painting 0 later erases a run, as the blinking caret does.
    std::vector<std::uint32_t> pixels(std::size_t(width) * height, 0);
    for (const Capture& capture : GetParam().captures) {
        std::fill_n(pixels.begin() + std::ptrdiff_t(capture.from), capture.count, capture.colour);
        // A narrower image takes the buffer's first pixels, 39 * 30 = 1170 of them, rather than
        // cropping rows; the new size alone counts as a change.
        const std::size_t size = std::size_t(capture.capturedWidth) * height;
        WindowSettling::Image image{capture.capturedWidth, height,
            std::vector<std::uint32_t>(pixels.begin(), pixels.begin() + std::ptrdiff_t(size))};
        settling.capture(start + milliseconds(capture.at), std::move(image));
    }
    EXPECT_TRUE(settling.captured());
    EXPECT_EQ(settling.settledSince(), start + milliseconds(GetParam().settledAt));
}

// In SmallChangesAddUp each step adds 30 pixels: 30 and 60 do not exceed the limit of 60, but 90
// does, hence 40. The case names become test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Captures, WindowSettlingTest,
    testing::Values(Case{"OneCapture", {{10, 0, 0, 0}}, 10},
        Case{"PaintedInThreeSteps", {{10, 0, 400, 1}, {12, 400, 400, 2}, {15, 800, 400, 3}}, 15},
        Case{"PaintedAgainTheSame", {{10, 0, 400, 1}, {20, 0, 400, 1}, {30, 0, 400, 1}}, 10},
        Case{"CaretBlinks",
            {{10, 0, 400, 1}, {20, 500, caret, 9}, {550, 500, caret, 0}, {1080, 500, caret, 9}}, 10},
        Case{"OnePixelMoreThanACaret", {{10, 0, 400, 1}, {20, 500, caret + 1, 9}}, 20},
        // Compared with what it settled on, small changes add up.
        Case{"SmallChangesAddUp",
            {{10, 0, 400, 1}, {20, 500, caret / 2, 9}, {30, 600, caret / 2, 9}, {40, 700, caret / 2, 9}}, 40},
        Case{"Resized", {{10, 0, 400, 1}, {20, 0, 0, 1, width - 1}}, 20}),
    [](const testing::TestParamInfo<Case>& each) { return each.param.name; });

} // namespace
