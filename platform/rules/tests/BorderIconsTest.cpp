// The title bar's buttons from the form's set of names.
#include "rules/BorderIcons.h"

#include "errors/EReadError.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::BorderIcons;

struct Set {
    const char* names;
    BorderIcons icons;
};

class Known : public testing::TestWithParam<Set> { };

TEST_P(Known, NamesAreTrimmedAndEachCounts)
{
    EXPECT_EQ(BorderIcons::parse(GetParam().names), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Sets, Known,
    testing::Values(Set{"biSystemMenu", {true, false, false}},
        Set{"biSystemMenu,biMinimize", {true, true, false}},
        Set{"biSystemMenu, biMinimize", {true, true, false}},
        Set{" biMaximize ,  biSystemMenu ", {true, false, true}},
        Set{"biMinimize,biMaximize,biSystemMenu", {true, true, true}},
        Set{"biMinimize,biMinimize", {false, true, false}}, Set{"", {}}, Set{"   ", {}}));

struct Refusal {
    const char* names;
    const char* message;
};

class Unknown : public testing::TestWithParam<Refusal> { };

TEST_P(Unknown, IsRefusedByName)
{
    try {
        BorderIcons::parse(GetParam().names);
        FAIL() << "accepted";
    } catch (const platform::EReadError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, Unknown,
    testing::Values(Refusal{"biSystemMenu, biHelp", "Invalid property value: BorderIcons = biHelp"},
        Refusal{"bisystemmenu", "Invalid property value: BorderIcons = bisystemmenu"},
        Refusal{"biSystemMenu,", "Invalid property value: BorderIcons = "},
        Refusal{"biSystemMenu,,biMinimize", "Invalid property value: BorderIcons = "},
        Refusal{"biSystemMenu biMinimize", "Invalid property value: BorderIcons = biSystemMenu biMinimize"},
        Refusal{"\tbiSystemMenu", "Invalid property value: BorderIcons = \tbiSystemMenu"}));

} // namespace
