// How a message's text keeps to the screen: broken into lines, and its
// middle given up for "…" when it takes more lines than there is room for.
#include "rules/MessageFitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::MessageFitting;

// A face of fixed width, one pixel a unit, but for a wide "W" of three.
int pixels(std::u16string_view text)
{
    int width = 0;
    for (const char16_t unit : text)
        width += unit == u'W' ? 3 : 1;
    return width;
}

std::vector<std::u16string> linesOf(const std::u16string& text)
{
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(u'\n'); end != std::u16string::npos; end = text.find(u'\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

struct Case {
    const char* name;
    std::u16string text;
    int width;
    std::u16string fitted;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class Breaking : public testing::TestWithParam<Case> { };

TEST_P(Breaking, AddsLineBreaksWhereTheTextIsBroken)
{
    const MessageFitting fitting({GetParam().width, 10}, pixels);
    EXPECT_EQ(fitting.fitted(GetParam().text), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(Texts, Breaking,
    testing::Values(Case{"short", u"'abc' is not", 20, u"'abc' is not"}, Case{"empty", u"", 20, u""},
        Case{"at spaces", u"aaa bbb ccc", 7, u"aaa bbb \nccc"},
        Case{"spaces end a line and take no room", u"aaa    bbb", 3, u"aaa    \nbbb"},
        Case{"leading spaces stay", u"  aa bb", 4, u"  aa \nbb"},
        Case{"a word too long, anywhere", u"1234567890", 4, u"1234\n5678\n90"},
        Case{"after the words that fit", u"ab 1234567", 4, u"ab \n1234\n567"},
        Case{"wide characters", u"WWWaW", 7, u"WW\nWaW"},
        Case{"one character wider than a line", u"WW", 2, u"W\nW"},
        Case{"its own line breaks", u"ab\n\ncd", 5, u"ab\n\ncd"},
        Case{"a character of two units stays whole", u"ab\U0001F600cd", 3, u"ab\n\U0001F600c\nd"}));

TEST(Shortening, KeepsTheFirstAndLastLinesWithAnEllipsisBetween)
{
    const MessageFitting fitting({4, 5}, pixels);
    // Eight lines of four: two and two of them stay.
    const std::u16string fitted = fitting.fitted(u"AAAABBBBCCCCDDDDEEEEFFFFGGGGHHH");
    EXPECT_EQ(fitted, u"AAAA\nBBBB\n\u2026\nGGGG\nHHH");
    // Exactly as many lines as there is room for need no ellipsis.
    EXPECT_EQ(fitting.fitted(u"AAAABBBBCCCCDDDDEEE"), u"AAAA\nBBBB\nCCCC\nDDDD\nEEE");
}

struct Long {
    const char* name;
    std::size_t digits;
};

void PrintTo(const Long& l, std::ostream* out)
{
    *out << l.name;
}

class LongMessage : public testing::TestWithParam<Long> { };

// A pasted number of any length: its start, the ellipsis, its end.
TEST_P(LongMessage, KeepsItsStartAndEnd)
{
    const std::u16string text
        = std::u16string(u"'").append(GetParam().digits, u'1') + u"x' is not a valid integer value.";
    const int width = 40;
    const int lines = 26;
    const std::u16string fitted = MessageFitting({width, lines}, pixels).fitted(text);
    const std::vector<std::u16string> broken = linesOf(fitted);
    ASSERT_EQ(broken.size(), std::size_t(lines));
    EXPECT_EQ(broken.at(12), u"\u2026");
    for (const std::u16string& line : broken)
        EXPECT_LE(pixels(line), width);
    EXPECT_EQ(broken.front(), std::u16string(u"'").append(width - 1, u'1'));
    std::u16string unbroken;
    for (const std::u16string& line : broken)
        unbroken += line;
    const std::size_t cut = unbroken.find(u'\u2026');
    EXPECT_EQ(text.substr(0, cut), unbroken.substr(0, cut));
    EXPECT_EQ(text.substr(text.size() - (unbroken.size() - cut - 1)), unbroken.substr(cut + 1));
    // It fills the room rather than leaving a stub: at least half of each line.
    int shown = 0;
    for (const std::u16string& line : broken)
        shown += pixels(line);
    EXPECT_GE(shown, (lines - 1) * width / 2);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongMessage,
    testing::Values(
        Long{"within twice the room", 2'000}, Long{"beyond it", 100'000}, Long{"a novel", 10'000'000}));

TEST(LongMessage, OnlyItsEndsAreMeasured)
{
    // As much is measured of ten million characters as of a hundred thousand.
    const auto measured = [](std::size_t length) {
        std::size_t units = 0;
        const MessageFitting fitting({40, 26}, [&units](std::u16string_view part) {
            units += part.size();
            return pixels(part);
        });
        fitting.fitted(std::u16string(length, u'7'));
        return units;
    };
    EXPECT_EQ(measured(10'000'000), measured(100'000));
}

TEST(Room, IsTheScreensLessWhatTheBoxTakesBesideTheText)
{
    const auto room = [](int screenWidth, int screenHeight, int beside, int lineHeight) {
        const MessageFitting::Room r
            = MessageFitting::roomOnScreen(screenWidth, screenHeight, beside, lineHeight);
        return std::pair(r.width, r.lines);
    };
    EXPECT_EQ(room(1280, 1024, 60, 13), std::pair(740, 26)); // 800 wide, 341 high
    EXPECT_EQ(room(640, 480, 60, 13), std::pair(140, 12)); // the narrowest box, 200
    EXPECT_EQ(room(3840, 2160, 60, 13), std::pair(940, 55)); // the widest, 1000
    EXPECT_EQ(room(800, 200, 60, 40), std::pair(260, 3)); // three lines at least
    EXPECT_EQ(room(800, 600, 60, 0), std::pair(260, 200));
}

} // namespace
