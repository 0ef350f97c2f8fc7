/*
 * Checks how an error's text is closed for display, one case for each kind of last character, and
 * how the resource error names its resource. Only the last character decides, not whether the text
 * already reads as a finished sentence.
 */
#include "messages/EResNotFound.h"
#include "messages/ErrorDisplay.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::ErrorDisplay;

struct Message {
    const char* shown;
    const char* asDisplayed;
};

void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.shown << '"';
}

class ErrorText : public testing::TestWithParam<Message> { };

// A full stop follows where the last character's code is above "."'s.
TEST_P(ErrorText, EndsWithAFullStopAfterACharacterAboveIt)
{
    EXPECT_EQ(ErrorDisplay::errorText(GetParam().shown), GetParam().asDisplayed);
}

// "." has code 46. Space (32), "," (44), "-" (45) and "." itself are not above it and gain
// nothing; "/" (47), "7" (55) and "?" (63) are, so "Why?" becomes "Why?.". An empty text stays
// empty.
INSTANTIATE_TEST_SUITE_P(LastCharacters, ErrorText,
    testing::Values(Message{"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        Message{"Resource TFORM1 not found", "Resource TFORM1 not found."}, Message{"Done.", "Done."},
        Message{"Why?", "Why?."}, Message{"ends in a digit 7", "ends in a digit 7."},
        Message{"ends in a dash -", "ends in a dash -"}, Message{"ends in a comma,", "ends in a comma,"},
        Message{"ends in a slash /", "ends in a slash /."}, Message{"ends in a space ", "ends in a space "},
        Message{"ends in Polish: żółw", "ends in Polish: żółw."}, Message{"", ""}));

TEST(EResNotFound, NamesTheResourceAsItIs)
{
    EXPECT_STREQ(platform::EResNotFound("TFORM1").what(), "Resource TFORM1 not found");
    EXPECT_STREQ(platform::EResNotFound("%s%n").what(), "Resource %s%n not found");
}

} // namespace
