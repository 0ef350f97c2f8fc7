/*
 * Tests how a form description becomes components with properties, and which errors stop it. The
 * fixture loads the sample through the generated setupUi, and its tests compare the form and the
 * component fields with the values expected. The refusal cases hand short texts straight to
 * FormLoader::load and check the exact message, while the last test asks a loader for components
 * by class and name.
 */
#include "form/FormLoader.h"
#include "components/TForm.h"
#include "errors/EReadError.h"
#include "messages/EResNotFound.h"
#include "ui_Sample.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::EReadError;
using platform::FormLoader;
using platform::TForm;

// A form's description read without making its windows: as a form's
// class does, through the header made from Sample.ui and the description
// the test program carries.
class SampleDescription : public testing::Test, protected Ui::Sample {
protected:
    // Fills the component fields inherited from Ui::Sample, which the tests use directly; before
    // this call they point to nothing usable.
    void SetUp() override { setupUi(form.client()); }

    // The fields point to components held by this form's client, so they are valid only as long as
    // the form lives.
    TForm form;
};

TEST_F(SampleDescription, GivesTheWindowItsProperties)
{
    const platform::FormClient& window = *form.client();
    EXPECT_EQ(window.className(), "TSample");
    EXPECT_EQ(window.caption(), "It's a \"sample\" & more");
    EXPECT_EQ(window.left(), 10);
    EXPECT_EQ(window.top(), 20);
    EXPECT_EQ(window.outerWidth(), 300);
    EXPECT_EQ(window.outerHeight(), 200);
    EXPECT_EQ(window.borderIcons(), "biSystemMenu,biMinimize");
    EXPECT_EQ(window.font().name(), "MS Sans Serif");
    EXPECT_EQ(window.font().height(), 11);
    EXPECT_EQ(window.pixelsPerInch(), 96);
    EXPECT_EQ(window.textHeight(), 13);
    EXPECT_EQ(window.onCreate(), "SampleCreate");
}

TEST_F(SampleDescription, MakesEachComponentInTheFormsOrderAndTheFieldsName)
{
    const auto& components = form.client()->components();
    // Stops before the loop, which uses the component count to index the two lists of five.
    ASSERT_EQ(components.size(), 5U);
    const std::vector<platform::TControl*> fields{Caption1, Box1, Box2, Frame1, Button1};
    const std::vector<std::string> names{"Caption1", "Box1", "Box2", "Frame1", "Button1"};
    for (std::size_t i = 0; i < components.size(); ++i) {
        // Compares addresses: the field must be the very component in the list, not another with
        // the same values.
        EXPECT_EQ(components[i].get(), fields[i]) << i;
        EXPECT_EQ(components[i]->name(), names[i]);
    }
}

TEST_F(SampleDescription, GivesEachComponentItsProperties)
{
    // The percent sign, the doubled ampersand, the Polish letters and the line break all arrive
    // unchanged. The caption keeps both ampersands.
    EXPECT_EQ(Caption1->Caption(), "'%s' && żółw\nsecond line");
    EXPECT_EQ(Caption1->focusControl(), "Box2");
    EXPECT_EQ(Caption1->left(), 8);
    EXPECT_EQ(Caption1->top(), 8);
    ASSERT_TRUE(Caption1->hasOwnFont());
    EXPECT_EQ(Caption1->font().height(), 15);
    EXPECT_EQ(Caption1->font().colour(), RGB(128, 0, 64));
    EXPECT_FALSE(Box1->hasOwnFont());
    EXPECT_EQ(Box1->Text(), "");
    EXPECT_EQ(Box2->Text(), "1");
    EXPECT_EQ(Box2->hint(), "a hint");
    EXPECT_TRUE(Box2->showHint());
    EXPECT_FALSE(Box1->showHint());
    // Edges, not sizes: 4 + 200 = 204 and 4 + 100 = 104.
    const RECT frame{4, 4, 204, 104};
    EXPECT_TRUE(EqualRect(&Frame1->bounds(), &frame));
    EXPECT_EQ(Button1->caption(), "&Go");
    EXPECT_EQ(Button1->kind(), "bkHelp");
    EXPECT_EQ(Button1->onClick(), "Button1Click");
    // The letter after the ampersand is the access key in either case; the other letters of the
    // caption are not.
    EXPECT_TRUE(Button1->isAccessKey(L'G'));
    EXPECT_TRUE(Button1->isAccessKey(L'g'));
    EXPECT_FALSE(Button1->isAccessKey(L'o'));
}

// Measured once its form is loaded (the window tests see it sized to its
// text), not for each property read.
TEST_F(SampleDescription, LeavesALabelAtTheSizeDescribedUntilItsFormIsLoaded)
{
    EXPECT_EQ(Caption1->width(), 100);
    EXPECT_EQ(Caption1->height(), 13);
}

TEST_F(SampleDescription, TakesTheTabOrderFromTheFormsTabStops)
{
    // The components are listed as Box1, Box2, Button1, but the tabs run the other way, so this
    // order cannot come from the order of creation.
    EXPECT_EQ(Button1->tabOrder(), 0);
    EXPECT_EQ(Box2->tabOrder(), 1);
    EXPECT_EQ(Box1->tabOrder(), 2);
}

TEST(FormResource, MissingIsTheResourceNotFoundError)
{
    TForm form;
    try {
        // The constructor itself must throw, so FAIL is reached only if it returns. An exception
        // of another type is not caught here and fails the test as well.
        FormLoader(*form.client(), "TNOSUCHFORM");
        FAIL() << "a description was found";
    } catch (const platform::EResNotFound& error) {
        EXPECT_STREQ(error.what(), "Resource TNOSUCHFORM not found");
    }
}

// A complete description that must be refused, with the exact message expected.
struct Refusal {
    const char* description;
    const char* message;
};

// Prints the message because the description runs over several lines.
void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.message;
}

class RefusedDescription : public testing::TestWithParam<Refusal> { };

TEST_P(RefusedDescription, SaysWhatIsWrong)
{
    TForm form;
    try {
        // Reads the text given here, with no named description involved.
        FormLoader::load(*form.client(), GetParam().description);
        FAIL() << "the description was read";
    } catch (const EReadError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// In the buddy case, B is a component that the description does not contain. In the last case the
// two objects named A have different classes, so the name alone makes them clash.
INSTANTIATE_TEST_SUITE_P(Refusals, RefusedDescription,
    testing::Values(Refusal{"object F: TF\n  object A: TPanel\n  end\nend\n", "Class TPanel not found"},
        Refusal{"object F: TF\n  Colour = 5\nend\n", "Property TF.Colour does not exist"},
        Refusal{"object F: TF\n  object A: TLabel\n    Text = 'a'\n  end\nend\n",
            "Property TLabel.Text does not exist"},
        Refusal{"object F: TF\n  Left = 'left'\nend\n", "Invalid property value"},
        Refusal{"object F: TF\n  object A: TBitBtn\n    Kind = 'bkOK'\n  end\nend\n",
            "Invalid property value: Kind = bkOK"},
        Refusal{"object F: TF\n  object A: TLabel\n    buddy = B\n  end\nend\n",
            "Invalid property value: A.buddy = B"},
        Refusal{"object F: TF\n  object A: TLabel\n  end\n  object A: TEdit\n  end\nend\n",
            "A component named A already exists"}));

TEST(FormLoader, AFieldOfAnotherClassOrNameIsRefused)
{
    TForm form;
    // The description is asked for by the form's class name, TSample, in upper case.
    const FormLoader loader(*form.client(), "TSAMPLE");
    EXPECT_NE(loader.component<platform::TEdit>("Box1"), nullptr);
    // Box1 exists but is a TEdit. A wrong class throws just as an unknown name does, so a caller
    // gets a usable pointer or an exception.
    EXPECT_THROW(loader.component<platform::TLabel>("Box1"), EReadError);
    EXPECT_THROW(loader.component<platform::TEdit>("Nobody"), EReadError);
}

} // namespace
