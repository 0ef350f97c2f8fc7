// Where the focus goes in the tab order: Edit1, Edit2, Edit3, BitBtn1.
#include "rules/FocusOrder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>

namespace {

using platform::FocusOrder;

constexpr std::size_t edit1 = 0, edit2 = 1, edit3 = 2, button = 3;
constexpr std::optional<std::size_t> none;
constexpr bool forward = true, back = false;

struct Step {
    const char* name;
    std::array<bool, 4> focusable;
    std::optional<std::size_t> from;
    bool forward;
    std::optional<std::size_t> to;
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << step.name;
}

class Focus : public testing::TestWithParam<Step> { };

TEST_P(Focus, GoesTo)
{
    const Step& step = GetParam();
    const auto focusable = [&step](std::size_t component) { return step.focusable.at(component); };
    EXPECT_EQ(FocusOrder::next(step.focusable.size(), focusable, step.from, step.forward), step.to);
}

constexpr std::array<bool, 4> all{true, true, true, true};

INSTANTIATE_TEST_SUITE_P(TabOrder, Focus,
    testing::Values(Step{"forward", all, edit1, forward, edit2},
        Step{"forward to the button", all, edit3, forward, button},
        Step{"forward round", all, button, forward, edit1}, Step{"back", all, button, back, edit3},
        Step{"back round", all, edit1, back, button},
        Step{"forward from outside the order", all, none, forward, edit1},
        Step{"back from outside the order", all, none, back, button},
        Step{"past a disabled box", {true, false, true, true}, edit1, forward, edit3},
        Step{"back past a disabled box", {true, false, true, true}, edit3, back, edit1},
        Step{"round past the ones that cannot take it", {false, true, true, false}, edit3, forward, edit2},
        Step{"the only one keeps it", {false, false, true, false}, edit3, forward, edit3},
        Step{"none can take it", {false, false, false, false}, edit1, forward, none}));

TEST(FocusOrder, AnEmptyOrderHasNowhereToGo)
{
    EXPECT_EQ(FocusOrder::next(
                  0, [](std::size_t) { return true; }, std::nullopt, true),
        std::nullopt);
}

} // namespace
