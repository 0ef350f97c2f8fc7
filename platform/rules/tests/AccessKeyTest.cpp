// A caption's access key, and which typed characters press it.
#include "rules/AccessKey.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::AccessKey;

// Enough of a platform's mapping for the tests: ASCII and the Polish "ą".
char16_t upperCase(char16_t unit)
{
    if (unit >= u'a' && unit <= u'z')
        return static_cast<char16_t>(unit - u'a' + u'A');
    return unit == u'ą' ? u'Ą' : unit;
}

struct Caption {
    const char16_t* caption;
    std::optional<char16_t> key;
};

class Key : public testing::TestWithParam<Caption> { };

TEST_P(Key, IsTheCharacterAfterTheFirstSingleAmpersand)
{
    EXPECT_EQ(AccessKey::of(GetParam().caption), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Captions, Key,
    testing::Values(Caption{u"&OBLICZ !", u'O'}, Caption{u"OBL&ICZ", u'I'}, Caption{u"&A &B", u'A'},
        Caption{u"Tom && Jerry", std::nullopt}, Caption{u"Tom && &Jerry", u'J'}, Caption{u"&&&X", u'X'},
        Caption{u"end &", std::nullopt}, Caption{u"", std::nullopt}, Caption{u"OBLICZ", std::nullopt},
        Caption{u"&ąść", u'ą'}, Caption{u"&\U0001F41F fish", std::nullopt}));

TEST(AccessKey, MatchesTheKeyInEitherCaseAndNothingElse)
{
    EXPECT_TRUE(AccessKey::matches(u"&OBLICZ !", u"O", upperCase));
    EXPECT_TRUE(AccessKey::matches(u"&OBLICZ !", u"o", upperCase));
    EXPECT_TRUE(AccessKey::matches(u"&ąść", u"Ą", upperCase));
    EXPECT_FALSE(AccessKey::matches(u"&OBLICZ !", u"B", upperCase));
    EXPECT_FALSE(AccessKey::matches(u"&OBLICZ !", u"", upperCase));
    EXPECT_FALSE(AccessKey::matches(u"&OBLICZ !", u"Oo", upperCase));
    EXPECT_FALSE(AccessKey::matches(u"OBLICZ !", u"O", upperCase));
    EXPECT_FALSE(AccessKey::matches(u"Tom && Jerry", u"&", upperCase));
}

} // namespace
