// What the central error display shows for each kind of error, and the
// full stop it adds where a message ends in a character above ".".
#include "errors/ErrorText.h"

#include "calc/EConvertError.h"
#include "errors/EAbort.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

namespace {

using platform::ErrorText;

// One case: the text an exception carries, and the text expected back for it.
struct Message {
    const char* shown;
    const char* asDisplayed;
};

// GoogleTest finds this by name and argument type, and so names a failing case by its text.
void PrintTo(const Message& message, std::ostream* out)
{
    *out << '"' << message.shown << '"';
}

class FullStop : public testing::TestWithParam<Message> { };

TEST_P(FullStop, FollowsACharacterAboveIt)
{
    EXPECT_EQ(
        ErrorText::of(std::make_exception_ptr(std::runtime_error(GetParam().shown))), GetParam().asDisplayed);
}

// Only the last character decides: "7" (0x37) and "/" (0x2F) lie above "." (0x2E) and gain a stop,
// while "-" (0x2D), the comma and the space lie below it. An empty message has no last byte and
// stays empty.
INSTANTIATE_TEST_SUITE_P(LastCharacters, FullStop,
    testing::Values(Message{"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        Message{"Resource TFORM1 not found", "Resource TFORM1 not found."}, Message{"Done.", "Done."},
        Message{"Why?", "Why?."}, Message{"ends in a digit 7", "ends in a digit 7."},
        Message{"ends in a dash -", "ends in a dash -"}, Message{"ends in a comma,", "ends in a comma,"},
        Message{"ends in a slash /", "ends in a slash /."}, Message{"ends in a space ", "ends in a space "},
        Message{"ends in Polish: żółw", "ends in Polish: żółw."}, Message{"błąd", "błąd."}, Message{"", ""}));

TEST(ErrorKinds, TheSilentAbortShowsNothing)
{
    EXPECT_EQ(ErrorText::of(std::make_exception_ptr(platform::EAbort())), std::nullopt);
}

TEST(ErrorKinds, AConversionErrorShowsItsWholeMessagePastANul)
{
    using namespace std::string_literals;
    // An octal escape takes at most three digits, so this is "1", a NUL and "2"; the s suffix
    // keeps the length that a plain literal would lose at the NUL.
    EXPECT_EQ(ErrorText::of(std::make_exception_ptr(calc::EConvertError("1\0002"s))),
        "'1\0002' is not a valid integer value."s);
}

TEST(ErrorKinds, AnythingElseThrownIsAnUnknownException)
{
    // An int is no std::exception, so it reaches the catch-all, whose fixed text gains its stop as
    // well.
    EXPECT_EQ(ErrorText::of(std::make_exception_ptr(42)), "Unknown exception.");
}

} // namespace
