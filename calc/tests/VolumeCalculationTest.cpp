/*
 * Runs calc::calculate against a recording window and checks both the state it leaves and the
 * order of what the user would see. A test fills the three boxes through type, calculates, and
 * compares the log of reads, messages and captions. The cases cover a shown volume, a zero side, a
 * conversion that throws part way, and a second calculation started while the message is still up.
 * GoogleTest builds the fixture afresh for each test, but within one test the state and caption
 * carry over from one calculation to the next.
 */
#include "calc/VolumeCalculation.h"
#include "ConversionRefusal.h"
#include "calc/EConvertError.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

using calc::CalculationState;
using calc::DimensionBox;

// Records every effect in order, so that tests see what the user would see
// and when.
class RecordingSurroundings : public calc::CalculationSurroundings {
public:
    std::array<std::string, 3> texts{"0", "0", "0"};
    calc::DecimalSeparator separator = calc::DecimalSeparator::fromText(",");
    std::string caption = "?";
    // Mutable because editText is const yet has to log its read.
    mutable std::vector<std::string> effects;
    // Runs while the message box is "open", as a user's second click would.
    std::function<void()> whileMessageIsShown;

    std::string editText(DimensionBox box) const override
    {
        // The enumerator's value is the index into texts, so the boxes must be numbered 0 to 2 in
        // the order length, width, height. The log counts from 1.
        const auto index = static_cast<std::size_t>(box);
        effects.push_back("read " + std::to_string(index + 1));
        return texts[index];
    }
    void showMessage(std::string_view text, std::string_view title) override
    {
        effects.push_back("message " + std::string(title) + ": " + std::string(text));
        // The callback is taken out before it runs, so a message shown by a nested calculation
        // does not start it again.
        if (whileMessageIsShown)
            std::exchange(whileMessageIsShown, nullptr)();
    }
    void setResultCaption(std::string_view text) override
    {
        caption = text;
        effects.push_back("caption " + caption);
    }
    calc::DecimalSeparator decimalSeparator() const override { return separator; }
};

class Calculation : public testing::Test {
protected:
    CalculationState state;
    RecordingSurroundings window;

    // Clears the log so that it covers only the next calculation; the caption, the separator and
    // the state stay as they were.
    void type(std::string length, std::string width, std::string height)
    {
        window.texts = {std::move(length), std::move(width), std::move(height)};
        window.effects.clear();
    }
};

const std::string zeroMessage = "message BŁĄD!!: podane dane nie są odpowiednie. Podaj dane w centymetrach";

TEST_F(Calculation, ResetClearsTheDimensionsAndTheErrorButKeepsTheVolume)
{
    state = {12, 34, 56, true, calc::Volume{230}};
    calc::resetCalculation(state);
    EXPECT_EQ(state.LengthCm, 0);
    EXPECT_EQ(state.WidthCm, 0);
    EXPECT_EQ(state.HeightCm, 0);
    EXPECT_FALSE(state.InputError);
    EXPECT_EQ(state.VolumeLitres, calc::Volume{230});
}

TEST_F(Calculation, ValidSidesShowTheVolume)
{
    type("100", "50", "40");
    calc::calculate(state, window);
    EXPECT_EQ(window.effects, (std::vector<std::string>{"read 1", "read 2", "read 3", "caption 200"}));
    EXPECT_EQ(state.LengthCm, 100);
    EXPECT_EQ(state.WidthCm, 50);
    EXPECT_EQ(state.HeightCm, 40);
    EXPECT_FALSE(state.InputError);
    // The count is in ten-thousandths of a litre: 100 * 50 * 40 cubic centimetres times 10 is
    // 2000000, shown as 200.
    EXPECT_EQ(state.VolumeLitres, calc::Volume{2000000});
}

TEST_F(Calculation, TheVolumeIsWrittenWithTheSurroundingsSeparator)
{
    type("45", "30", "35");
    // A default separator is the full stop, in place of the comma the window starts with. 45 * 30
    // * 35 * 10 = 472500, which reads 47.25.
    window.separator = calc::DecimalSeparator();
    calc::calculate(state, window);
    EXPECT_EQ(window.caption, "47.25");
}

TEST_F(Calculation, UntouchedBoxesGiveTheZeroMessageThenTheErrorMark)
{
    calc::calculate(state, window);
    EXPECT_EQ(window.effects,
        (std::vector<std::string>{"read 1", "read 2", "read 3", zeroMessage, "caption  BŁĄD!"}));
    EXPECT_TRUE(state.InputError);
}

TEST_F(Calculation, AnyZeroSideIsRefusedAndTheVolumeKept)
{
    // The texts -0 and $0 also convert to zero, so the refusal has to go by the value and not by
    // the spelling.
    for (const auto& sides : {std::array<std::string, 3>{"0", "5", "5"}, {"5", "0", "5"}, {"5", "5", "0"},
             {"-0", "5", "5"}, {"5", "5", "$0"}}) {
        SCOPED_TRACE(sides[0] + " x " + sides[1] + " x " + sides[2]);
        state.VolumeLitres = calc::Volume{70};
        type(sides[0], sides[1], sides[2]);
        calc::calculate(state, window);
        // Entry 3 follows the three reads: even when the first side is zero, all boxes are read
        // before the message.
        EXPECT_EQ(window.effects.at(3), zeroMessage);
        EXPECT_EQ(window.caption, " BŁĄD!");
        EXPECT_TRUE(state.InputError);
        EXPECT_EQ(state.VolumeLitres, calc::Volume{70});
    }
}

TEST_F(Calculation, TheErrorMarkIsSetOnlyAfterTheMessageIsDismissed)
{
    // Starts as true so that the test fails if the callback never runs.
    bool errorWhileShown = true;
    std::string captionWhileShown;
    window.whileMessageIsShown = [&] {
        errorWhileShown = state.InputError;
        captionWhileShown = window.caption;
    };
    window.caption = "200";
    type("0", "1", "1");
    calc::calculate(state, window);
    EXPECT_FALSE(errorWhileShown);
    EXPECT_EQ(captionWhileShown, "200");
    EXPECT_TRUE(state.InputError);
}

TEST_F(Calculation, ASuccessAfterARefusalClearsTheErrorAndShowsTheVolume)
{
    type("10", "0", "10");
    calc::calculate(state, window);
    type("10", "10", "10");
    calc::calculate(state, window);
    EXPECT_FALSE(state.InputError);
    EXPECT_EQ(window.caption, "1");
}

// Each text is converted before the next box is read, so boxesRead counts the boxes up to and
// including the bad one.
TEST_F(Calculation, AFailingConversionStopsAtOnceAndLeavesTheCaption)
{
    struct Case {
        std::array<std::string, 3> texts;
        std::size_t boxesRead;
        std::string message;
    };
    const Case cases[] = {
        {{"abc", "1", "1"}, 1, "'abc' is not a valid integer value"},
        {{"1", "", "1"}, 2, "'' is not a valid integer value"},
        {{"0", "1", "x y"}, 3, "'x y' is not a valid integer value"}, // a zero first gives no zero message
        {{" 40 ", "x", "y"}, 1, "' 40 ' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Every field starts with a value that a finished calculation would replace, so one that
        // is touched too early shows.
        state = {7, 8, 9, true, calc::Volume{50}};
        window.caption = "6";
        type(c.texts[0], c.texts[1], c.texts[2]);
        EXPECT_EQ(refusalOf([&] { calc::calculate(state, window); }), c.message);
        EXPECT_EQ(window.effects.size(), c.boxesRead); // reads only, nothing shown
        EXPECT_EQ(window.caption, "6");
        EXPECT_TRUE(state.InputError) << "the error flag is cleared only past the conversions";
        EXPECT_EQ(state.VolumeLitres, calc::Volume{50});
    }
}

// Each side is stored as soon as it converts. After the failure the state mixes the new 11 and 12
// with the old height of 9.
TEST_F(Calculation, AFailureUpdatesOnlyTheSidesConvertedBeforeIt)
{
    state = {7, 8, 9, false, {}};
    type("11", "12", "bad");
    EXPECT_THROW(calc::calculate(state, window), calc::EConvertError);
    EXPECT_EQ(state.LengthCm, 11);
    EXPECT_EQ(state.WidthCm, 12);
    EXPECT_EQ(state.HeightCm, 9);
}

// Both calculations share one state and one window. The inner one stores the sides 10 and the
// count 10 * 10 * 10 * 10 = 10000; the outer one then resumes after its message and sets only the
// error flag and the caption, so the inner volume and sides remain.
TEST_F(Calculation, AClickWhileTheZeroMessageWaitsRunsToItsOwnEnd)
{
    type("0", "1", "1");
    window.whileMessageIsShown = [&] {
        window.texts = {"10", "10", "10"};
        calc::calculate(state, window);
    };
    calc::calculate(state, window);
    // The inner calculation showed 1; the outer one, finishing last, decides.
    EXPECT_EQ(window.effects,
        (std::vector<std::string>{"read 1", "read 2", "read 3", zeroMessage, "read 1", "read 2", "read 3",
            "caption 1", "caption  BŁĄD!"}));
    EXPECT_TRUE(state.InputError);
    EXPECT_EQ(state.VolumeLitres, calc::Volume{10000});
    EXPECT_EQ(state.LengthCm, 10);
}

} // namespace
