// The form on the test platform: the window's keys and focus from the shared
// table, a click's outcomes as the window shows them, and the title its
// program file's name gives.
#include "ui/Uni.h"

#include "application/TApplication.h"
#include "behaviour/CalculationCases.h"
#include "behaviour/KeyCases.h"
#include "behaviour/LayoutCases.h"
#include "behaviour/TitleCases.h"
#include "calc/VolumeCalculation.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "messages/ShownBoxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A key of the shared table, pressed on the test platform.
void press(TForm1& form, const behaviour::Stroke& stroke)
{
    using Key = behaviour::Stroke::Key;
    using Pressed = platform::KeyPress::Key;
    // The modifiers are copied for whatever key follows; the switch then fills in the key alone.
    platform::KeyPress press{.shift = stroke.shift, .control = stroke.control, .alt = stroke.alt};
    switch (stroke.key) {
    case Key::Tab:
        press.key = Pressed::Tab;
        break;
    case Key::Enter:
        press.key = Pressed::Enter;
        break;
    case Key::KeypadEnter:
        press.key = Pressed::KeypadEnter;
        break;
    case Key::Space:
        press.key = Pressed::Space;
        break;
    // The test platform has no keys of their own for these two, so both arrive as Other and cannot
    // be told apart by the form.
    case Key::Escape:
    case Key::F1:
        press.key = Pressed::Other;
        break;
    case Key::Left:
        press.key = Pressed::Left;
        break;
    case Key::Right:
        press.key = Pressed::Right;
        break;
    case Key::Up:
        press.key = Pressed::Up;
        break;
    case Key::Down:
        press.key = Pressed::Down;
        break;
    case Key::Letter:
        press.key = Pressed::Character;
        break;
    }
    // The letter goes along with every stroke, but it counts only when the key is Character.
    form.press(press, stroke.letter);
}

// The test platform's window, laid out as its description gives it.
class TestPlatformLayout final : public behaviour::ShownLayout {
public:
    // Keeps a reference, so the client must outlive this layout.
    explicit TestPlatformLayout(const platform::FormClient& client)
        : client_(client)
    {
    }

    std::vector<std::string> componentNames() const override
    {
        std::vector<std::string> names;
        for (const auto& component : client_.components())
            names.push_back(component->name());
        return names;
    }

    // An unknown name gives no rectangle, which differs from a component without a geometry: that
    // one gives the default Bounds.
    std::optional<behaviour::Rect> boundsOf(std::string_view name) const override
    {
        const platform::TControl* component = client_.findComponent(name);
        if (component == nullptr)
            return std::nullopt;
        const auto bounds = component->propertyOr<platform::Bounds>("geometry", {});
        return behaviour::Rect{bounds.left, bounds.top, bounds.width, bounds.height};
    }

    // A missing component and one without text both read as empty here.
    std::string textOf(std::string_view name) const override
    {
        const platform::TControl* component = client_.findComponent(name);
        return component == nullptr ? std::string() : component->propertyOr<std::string>("text", {});
    }

    // A hint counts only while ShowHint is true; a hint that is set but switched off reads as
    // empty, as does a missing component.
    std::string hintOf(std::string_view name) const override
    {
        const platform::TControl* component = client_.findComponent(name);
        return component != nullptr && component->propertyOr<bool>("ShowHint", false)
            ? component->propertyOr<std::string>("Hint", {})
            : std::string();
    }

    // Nothing is scaled on this platform, so the designed rectangle is also the expected one.
    behaviour::Rect scaled(behaviour::Rect designed) const override { return designed; }

private:
    const platform::FormClient& client_;
};

// The running program with its form, built anew for each test. The members are made in the order
// declared: the name, the application that reads it, then the form that refers to the application.
// They go in reverse, so the form never outlives its application.
class Form : public testing::Test {
protected:
    Form()
    {
        // The list of boxes is static and outlasts a fixture, so boxes left by an earlier test
        // have to go before the program runs.
        platform::ShownBoxes::clear();
        application_->run(form_);
    }

    // The cast gives null both for an unknown name and for a component of another type, so either
    // throws with the name asked for instead of handing back a bad reference.
    template <class Component> Component& component(const std::string& name) const
    {
        auto* found = dynamic_cast<Component*>(form_.client()->findComponent(name));
        if (found == nullptr)
            throw std::invalid_argument(name);
        return *found;
    }
    platform::TEdit& edit(int number) const
    {
        return component<platform::TEdit>("Edit" + std::to_string(number));
    }
    std::string result() const { return component<platform::TLabel>("Label4").Caption(); }
    void enterSides(const char* length, const char* width, const char* height) const
    {
        edit(1).setText(length);
        edit(2).setText(width);
        edit(3).setText(height);
    }
    void click() const { component<platform::TBitBtn>("BitBtn1").click(); }

    // A member and not a literal, because create takes a writable char pointer.
    std::string programName_ = "Tirelon";
    std::unique_ptr<platform::TApplication> application_
        = platform::TApplication::create(programName_.data());
    TForm1 form_{*application_};
};

TEST_F(Form, OpensWithTheFirstBoxFocusedAndItsZeroSelected)
{
    EXPECT_EQ(form_.focused(), &edit(1));
    EXPECT_TRUE(edit(1).allSelected());
    // The typed character replaces the selected zero; without the selection the box would hold
    // both characters.
    press(form_, {behaviour::Stroke::Key::Letter, '7'});
    EXPECT_EQ(edit(1).Text(), "7");
}

// The sides give 100 * 50 * 40 = 200000, shown as 200 after division by 1000. The label is put
// back to "?" in every round, so a result left by the previous case cannot pass for a click.
TEST_F(Form, KeysThatClick)
{
    for (const behaviour::ClickCase& each : behaviour::clickCases()) {
        enterSides("100", "50", "40");
        component<platform::TLabel>("Label4").setCaption("?");
        // The focus is set after the sides are entered and just before the key, since the key acts
        // on whatever has the focus.
        form_.focus(component<platform::TControl>(each.focus));
        press(form_, each.stroke);
        EXPECT_EQ(result(), each.clicks ? "200" : "?") << each.name;
    }
}

// All cases share one form, so each starts by placing the focus itself and does not depend on
// where the last one ended.
TEST_F(Form, KeysThatMoveTheFocus)
{
    for (const behaviour::FocusCase& each : behaviour::focusCases()) {
        form_.focus(component<platform::TControl>(each.from));
        press(form_, each.stroke);
        EXPECT_EQ(form_.focused(), &component<platform::TControl>(each.to)) << each.name;
    }
}

TEST_F(Form, IsLaidOutAsDesigned)
{
    EXPECT_EQ(behaviour::layoutMismatches(TestPlatformLayout(*form_.client())), std::vector<std::string>{});
}

// Each case starts from a fully selected "10", so a character that is typed replaces it whole and
// a key that types nothing leaves "10" or whatever the table expects.
TEST_F(Form, KeysThatTypeOrNot)
{
    for (const behaviour::TypingCase& each : behaviour::typingCases()) {
        auto& box = component<platform::TEdit>(each.box);
        box.setText("10");
        form_.focus(box);
        // Focusing as a click does leaves the selection alone, so it is made here explicitly.
        box.selectAll();
        press(form_, each.stroke);
        EXPECT_EQ(box.Text(), each.text) << each.name;
        // This test never sets the label, so "?" is the text from the form's description, and any
        // other text means that the key also clicked.
        EXPECT_EQ(result(), "?") << each.name;
    }
}

// Checks both outcomes of a click together: the label's text and the exact list of boxes. A case
// that expects no box compares with an empty list, so an unexpected box fails it too.
TEST_F(Form, AClickCalculates)
{
    using Box = behaviour::CalculationCase::Box;
    // Error boxes carry the program's title, while the box for a zero side has a caption of its
    // own.
    const std::string title = application_->title();
    for (const behaviour::CalculationCase& each : behaviour::calculationCases()) {
        platform::ShownBoxes::clear();
        enterSides(each.sides[0], each.sides[1], each.sides[2]);
        component<platform::TLabel>("Label4").setCaption("?");
        click();
        // The expected text is built with the application's current separator, so the test does
        // not depend on the one in force where it runs.
        EXPECT_EQ(result(), behaviour::expectedResult(each, application_->decimalSeparator().text()))
            << each.name;
        std::vector<platform::ShownBoxes::Box> boxes;
        if (each.box == Box::Zero)
            boxes.push_back({std::string(calc::zeroDimensionText), std::string(calc::zeroDimensionCaption)});
        else if (each.box == Box::Error)
            boxes.push_back({each.errorText, title});
        EXPECT_EQ(platform::ShownBoxes::all(), boxes) << each.name;
    }
}

// 45 * 30 * 35 = 47250, which divided by 1000 is 47.25, read out with the comma set here. The
// separator is set before the click because the click makes the text. Only the last announcement
// is compared, so earlier ones do no harm.
TEST_F(Form, AClickTellsAScreenReaderWhatTheVolumeMeans)
{
    enterSides("45", "30", "35");
    application_->setDecimalSeparator(calc::DecimalSeparator::fromText(","));
    click();
    ASSERT_FALSE(form_.announcements().empty());
    EXPECT_EQ(form_.announcements().back(), "Akwarium mieści: 47,25 litrów wody");
}

} // namespace

namespace behaviour {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// TitleCase; it makes a failing case show its file name.
void PrintTo(const TitleCase& each, std::ostream* out)
{
    *out << each.file;
}

} // namespace behaviour

namespace {

class StartedFrom : public testing::TestWithParam<behaviour::TitleCase> { };

// Follows the title all the way from the program's path to the caption of an error box, with an
// application and form of its own for each file name.
TEST_P(StartedFrom, AFileTheProgramTakesItsTitleFrom)
{
    const std::string_view file = GetParam().file;
    // The cast matters where char is signed: the byte 0xC3 would be -61 there and never reach
    // 0x80, so names outside ASCII would not be skipped.
    if (std::ranges::any_of(file, [](char unit) { return static_cast<unsigned char>(unit) >= 0x80; }))
        GTEST_SKIP() << "the test platform lower-cases ASCII alone, having no system's mapping to stand for";
    platform::ShownBoxes::clear();
    // The directory is put in front so that the title has to come from the last part of the path;
    // the string is local and writable because create takes a char pointer.
    std::string path = "/usr/bin/" + std::string(file);
    const auto application = platform::TApplication::create(path.data());
    EXPECT_EQ(application->title(), GetParam().title);
    TForm1 form(*application);
    application->run(form);
    // Text that is no integer makes the click fail, which is the way to get a box captioned with
    // the title.
    dynamic_cast<platform::TEdit&>(*form.client()->findComponent("Edit1")).setText("a");
    dynamic_cast<platform::TBitBtn&>(*form.client()->findComponent("BitBtn1")).click();
    const std::vector<platform::ShownBoxes::Box> errorBox{
        {"'a' is not a valid integer value.", GetParam().title}};
    // Comparing the whole list also proves that one box, and no more, was shown.
    EXPECT_EQ(platform::ShownBoxes::all(), errorBox);
}

INSTANTIATE_TEST_SUITE_P(Titles, StartedFrom, testing::ValuesIn(behaviour::titleCases()));

} // namespace
