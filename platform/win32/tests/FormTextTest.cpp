/*
 * Tests the parser that turns a form's text into a tree of objects with ordered properties, and
 * the typed values it stores. One test walks through a whole description, a table covers quoted
 * text and character codes, and another lists texts that must be refused with a line named. The
 * last test reads values as the wrong kind or out of range, which must throw instead of
 * converting.
 */
#include "form/FormText.h"
#include "errors/EReadError.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::FormObject;
using platform::FormText;
using platform::PropertyValue;

// Searches in order, so the first property of that name is returned. The reference points into the
// object, which must outlive it.
const PropertyValue& valueOf(const FormObject& object, const std::string& name)
{
    for (const auto& [property, value] : object.properties)
        if (property == name)
            return value;
    // A missing property ends the test with its name; there is no value a reference could return
    // instead.
    throw std::out_of_range(name);
}

TEST(FormText, ReadsTheWindowItsComponentsAndTheirPropertiesInOrder)
{
    const FormObject window = FormText::parse("object Form1: TForm1\n"
                                              "  Caption = 'Tirelon'\n"
                                              "  Left = 566\n"
                                              "  object Label1: TLabel\n"
                                              "    FocusControl = Edit1\n"
                                              "    FontColor = $000000FF\n"
                                              "  end\n"
                                              "  object Edit1: TEdit\n"
                                              "    ShowHint = True\n"
                                              "    Left = -3\n"
                                              "  end\n"
                                              "end\n");
    EXPECT_EQ(window.name, "Form1");
    EXPECT_EQ(window.className, "TForm1");
    // Asserted first, because the indexing below is unchecked.
    ASSERT_EQ(window.properties.size(), 2U);
    EXPECT_EQ(window.properties[0].first, "Caption");
    EXPECT_EQ(window.properties[0].second.asText(), "Tirelon");
    EXPECT_EQ(window.properties[1].second.asInteger(), 566);
    ASSERT_EQ(window.children.size(), 2U);
    EXPECT_EQ(window.children[0].name, "Label1");
    EXPECT_EQ(window.children[0].className, "TLabel");
    EXPECT_EQ(valueOf(window.children[0], "FocusControl").asName(), "Edit1");
    // The lowest byte is red, as in a COLORREF, so $000000FF is pure red and not blue.
    EXPECT_EQ(valueOf(window.children[0], "FontColor").asColour(), RGB(255, 0, 0));
    EXPECT_TRUE(valueOf(window.children[1], "ShowHint").asBoolean());
    EXPECT_EQ(valueOf(window.children[1], "Left").asInteger(), -3);
}

// A value as it stands in the description, quotes included, and the UTF-8 text it must give.
struct QuotedText {
    const char* written;
    const char* read;
};

void PrintTo(const QuotedText& text, std::ostream* out)
{
    *out << text.written;
}

class FormTextValue : public testing::TestWithParam<QuotedText> { };

TEST_P(FormTextValue, IsTheTextAsWritten)
{
    // Wraps the value in the smallest complete form, with Caption as its only property.
    const std::string text = std::string("object F: TF\n  Caption = ") + GetParam().written + "\nend\n";
    // If no property was read, at() throws where plain indexing would be undefined.
    EXPECT_EQ(FormText::parse(text).properties.at(0).second.asText(), GetParam().read);
}

// Inside quotes, two quotes stand for one. A number after # is a character code, and it can stand
// before, between or after quoted parts. Codes are Unicode code points: 322 becomes the two bytes
// of ł in UTF-8, and 8364 the three of €.
INSTANTIATE_TEST_SUITE_P(QuotesCodesAndUtf8, FormTextValue,
    testing::Values(QuotedText{"''", ""}, QuotedText{"'it''s'", "it's"},
        QuotedText{"'two'#10'lines'", "two\nlines"}, QuotedText{"#9'tab'", "\ttab"},
        QuotedText{"'&OBLICZ !'", "&OBLICZ !"}, QuotedText{"'%s %d'", "%s %d"},
        QuotedText{"'długość'", "długość"}, QuotedText{"#322", "ł"}, QuotedText{"#8364", "€"},
        QuotedText{"' spaces kept '", " spaces kept "}));

class MalformedFormText : public testing::TestWithParam<const char*> { };

TEST_P(MalformedFormText, IsRefusedWithTheLineNamed)
{
    try {
        FormText::parse(GetParam());
        FAIL() << "read as a description";
    } catch (const platform::EReadError& error) {
        // Only the presence of a line reference is checked, not its number or the rest of the
        // message.
        EXPECT_NE(std::string(error.what()).find("line "), std::string::npos) << error.what();
    }
}

// Two of these are limits: $1FFFFFFFF needs 33 bits, and 1114112 is one past the last Unicode code
// point, 1114111.
INSTANTIATE_TEST_SUITE_P(Refused, MalformedFormText,
    testing::Values("", "object Form1: TForm1\n", "object Form1 TForm1\nend\n",
        "object Form1: TForm1\n  Caption = 'open\nend\n", "object Form1: TForm1\n  Left = \nend\n",
        "object Form1: TForm1\n  Left 5\nend\n", "object Form1: TForm1\n  Left = 5 6\nend\n",
        "object Form1: TForm1\nend\nend\n", "object Form1: TForm1\n  Left = $1FFFFFFFF\nend\n",
        "object Form1: TForm1\n  Caption = #1114112\nend\n"));

TEST(PropertyValue, ReadAsAnotherKindIsRefused)
{
    // Text that looks like a number is still text.
    EXPECT_THROW(PropertyValue::text("5").asInteger(), platform::EReadError);
    EXPECT_THROW(PropertyValue::integer(5).asText(), platform::EReadError);
    EXPECT_THROW(PropertyValue::name("Yes").asBoolean(), platform::EReadError);
    // One more than $FFFFFF, the largest value that fits three colour bytes.
    EXPECT_THROW(PropertyValue::integer(0x1000000).asColour(), platform::EReadError);
    // 2147483648 is one more than a signed 32-bit integer can hold.
    EXPECT_THROW(PropertyValue::integer(0x80000000LL).asInteger(), platform::EReadError);
    EXPECT_FALSE(PropertyValue::name("False").asBoolean());
}

} // namespace
