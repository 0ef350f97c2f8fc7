/*
 * Checks that the resource name enters the message unchanged, percent signs included, not as a
 * format.
 */
#include "messages/EResNotFound.h"

#include <gtest/gtest.h>

namespace {

TEST(EResNotFound, NamesTheResourceAsItIs)
{
    EXPECT_STREQ(platform::EResNotFound("TFORM1").what(), "Resource TFORM1 not found");
    EXPECT_STREQ(platform::EResNotFound("%s%n").what(), "Resource %s%n not found");
}

} // namespace
