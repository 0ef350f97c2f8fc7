/*
 * Sends keys and mouse clicks to shown forms and checks where the focus goes, what is selected,
 * and which input counts as a click of the button. Most tests use the form from ShownForm, where a
 * calculation shows in the fourth label. That label is first set to "?", so that an untouched
 * label can be told from a calculated one. The last tests use a smaller form that counts its own
 * clicks and creations.
 */
#include "BoxWatcher.h"
#include "Desk.h"
#include "SampleForm.h"
#include "ShownForm.h"

#include <utility>

namespace {

using Keyboard = ShownForm;
using Selection = std::pair<DWORD, DWORD>;

// The positions are fetched through pointers, because the message's return value has only 16 bits
// for each. Equal positions mean a caret with nothing selected.
Selection selectionOf(HWND box)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// Also true of an empty box, where both positions are 0, so the boxes need text for this to prove
// anything.
bool allSelected(HWND box)
{
    return selectionOf(box) == Selection(0, static_cast<DWORD>(GetWindowTextLengthW(box)));
}

TEST_F(Keyboard, StartsInEdit1WithItsZeroSelectedSoThatTypingReplacesIt)
{
    EXPECT_EQ(GetFocus(), edit(1).handle());
    // The text is the single character "0", so a full selection runs from 0 to 1.
    EXPECT_EQ(selectionOf(edit(1).handle()), Selection(0, 1));
    desk::press('7');
    EXPECT_EQ(edit(1).Text(), "7");
}

TEST_F(Keyboard, TabGoesRoundTheBoxesAndTheButtonAndEachBoxEnteredSelectsItsText)
{
    edit(2).setText("50");
    edit(3).setText("40");
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), edit(2).handle());
    EXPECT_TRUE(allSelected(edit(2).handle()));
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), edit(3).handle());
    EXPECT_TRUE(allSelected(edit(3).handle()));
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), button().handle());
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), edit(1).handle());
    EXPECT_TRUE(allSelected(edit(1).handle()));
    // Backwards from the first box wraps round to the button, the last stop.
    desk::press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), button().handle());
    desk::press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), edit(3).handle());
}

TEST_F(Keyboard, ArrowsOnTheButtonMoveRoundTheTabOrder)
{
    struct Step {
        WORD key;
        HWND expected;
    };
    for (const Step step : {Step{VK_RIGHT, edit(1).handle()}, Step{VK_DOWN, edit(1).handle()},
             Step{VK_LEFT, edit(3).handle()}, Step{VK_UP, edit(3).handle()}}) {
        // Each step starts from the button again, so the arrows are tested one by one. The button
        // is last in the tab order: Right and Down wrap on to Edit1, Left and Up go back to Edit3.
        button().setFocus();
        desk::settle();
        desk::press(step.key);
        EXPECT_EQ(GetFocus(), step.expected) << step.key;
    }
}

TEST_F(Keyboard, ArrowsInABoxMoveTheCaret)
{
    edit(1).setText("123");
    // Puts the caret at 0 with nothing selected. The keys below then take it to 1, 2, back to 1,
    // and with Down to 2 again.
    SendMessageW(edit(1).handle(), EM_SETSEL, 0, 0);
    desk::press(VK_RIGHT);
    desk::press(VK_RIGHT);
    desk::press(VK_LEFT);
    desk::press(VK_DOWN); // on one line, as Right
    EXPECT_EQ(GetFocus(), edit(1).handle());
    EXPECT_EQ(selectionOf(edit(1).handle()), Selection(2, 2));
}

TEST_F(Keyboard, AClickInABoxPutsTheCaretWhereClickedAndSelectsNothing)
{
    HWND const box = edit(2).handle();
    edit(2).setText("12345");
    // Just right of the third digit's left edge.
    const auto third = static_cast<DWORD>(SendMessageW(box, EM_POSFROMCHAR, 3, 0));
    // EM_POSFROMCHAR counts characters from 0 and packs the client position into two signed 16-bit
    // halves, hence the casts. Index 3 is the boundary between the digits 3 and 4, and one pixel
    // past it the click puts the caret at 3.
    POINT point{static_cast<SHORT>(LOWORD(third)) + 1, static_cast<SHORT>(HIWORD(third)) + 4};
    ClientToScreen(box, &point);
    desk::click(point);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(selectionOf(box), Selection(3, 3));
}

TEST_F(Keyboard, ComingBackToTheWindowGivesTheFocusBackAsItWas)
{
    desk::press(VK_TAB);
    desk::press(VK_TAB);
    edit(3).setText("12345");
    // Part of the text is selected on purpose. If coming back selected everything, as entering by
    // Tab does, the result would be 0 to 5.
    SendMessageW(edit(3).handle(), EM_SETSEL, 1, 3);
    HWND const other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
        50, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    ASSERT_TRUE(desk::pumpUntil([&] { return GetForegroundWindow() == other; }));
    SetForegroundWindow(window());
    ASSERT_TRUE(desk::pumpUntil([&] { return GetForegroundWindow() == window(); }));
    desk::settle();
    EXPECT_EQ(GetFocus(), edit(3).handle());
    EXPECT_EQ(selectionOf(edit(3).handle()), Selection(1, 3));
    DestroyWindow(other);
}

// Each key either calculates (Label4 shows the volume) or leaves Label4 as it was.
struct KeyCase {
    const char* name;
    const char* focus; // the component the key is pressed in
    WORD key;
    // Keys held down while the key is pressed.
    std::vector<WORD> modifiers;
    // True if the label must show the result, false if its "?" must stay.
    bool clicks;
};

void PrintTo(const KeyCase& key, std::ostream* out)
{
    *out << key.name;
}

// ShownForm already brings in testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second testing::Test base.
class KeysThatClick : public Keyboard, public testing::WithParamInterface<KeyCase> { };

TEST_P(KeysThatClick, CalculateOrNot)
{
    // The product is 200000, and the label shows it divided by 1000, as 200.
    enterSides("100", "50", "40");
    label(4).setCaption("?");
    // Looked up as TWinControl so that one line serves both the boxes and the button.
    component<platform::TWinControl>(GetParam().focus).setFocus();
    desk::settle();
    desk::press(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(label(4).Caption(), GetParam().clicks ? "200" : "?");
}

// Enter clicks only on the button and without a modifier. The letter O clicks with Alt from
// anywhere, but alone only on the button, since in a box it is text.
INSTANTIATE_TEST_SUITE_P(OnTheButtonAndInABox, KeysThatClick,
    testing::Values(KeyCase{"Space on the button", "BitBtn1", VK_SPACE, {}, true},
        KeyCase{"Enter on the button", "BitBtn1", VK_RETURN, {}, true},
        KeyCase{"Shift+Enter on the button", "BitBtn1", VK_RETURN, {VK_SHIFT}, false},
        KeyCase{"Ctrl+Enter on the button", "BitBtn1", VK_RETURN, {VK_CONTROL}, false},
        KeyCase{"Alt+Enter on the button", "BitBtn1", VK_RETURN, {VK_MENU}, false},
        KeyCase{"Enter in a box", "Edit1", VK_RETURN, {}, false},
        KeyCase{"Alt+O in a box", "Edit2", 'O', {VK_MENU}, true},
        KeyCase{"Alt+Shift+O in a box", "Edit3", 'O', {VK_MENU, VK_SHIFT}, true},
        KeyCase{"Alt+O on the button", "BitBtn1", 'O', {VK_MENU}, true},
        KeyCase{"o on the button", "BitBtn1", 'O', {}, true},
        KeyCase{"O on the button", "BitBtn1", 'O', {VK_SHIFT}, true},
        KeyCase{"another letter on the button", "BitBtn1", 'K', {}, false},
        KeyCase{"Escape on the button", "BitBtn1", VK_ESCAPE, {}, false},
        KeyCase{"F1 on the button", "BitBtn1", VK_F1, {}, false},
        KeyCase{"F1 in a box", "Edit1", VK_F1, {}, false}));

TEST_F(Keyboard, OInABoxIsText)
{
    enterSides("100", "50", "40");
    label(4).setCaption("?");
    edit(2).setFocus();
    // With all of "50" selected, the typed letter replaces it and the box holds just "o", in lower
    // case because Shift is not held.
    edit(2).selectAll();
    desk::press('O');
    EXPECT_EQ(edit(2).Text(), "o");
    EXPECT_EQ(label(4).Caption(), "?");
}

TEST_F(Keyboard, EscapeAndF1OpenNothingAndMoveNoFocus)
{
    const HWND focused = GetFocus();
    // Counted before and after, so that the test does not depend on no box being up at the start.
    const std::size_t windowsBefore = BoxWatcher::boxesUp().size();
    desk::press(VK_ESCAPE);
    desk::press(VK_F1);
    desk::settle();
    EXPECT_EQ(GetFocus(), focused);
    EXPECT_EQ(BoxWatcher::boxesUp().size(), windowsBefore);
    EXPECT_EQ(GetForegroundWindow(), window());
}

class SampleButton : public testing::Test {
protected:
    void SetUp() override
    {
        form.showDesigned();
        // Keys go to the foreground window, so the tests must wait for it. A failed assertion in
        // SetUp makes GoogleTest skip the test's body.
        ASSERT_TRUE(desk::pumpUntil([this] { return GetForegroundWindow() == form.handle(); }));
        desk::settle();
    }

    // Worked out at each call, because the button has a place on the screen only once the form is
    // shown.
    POINT buttonCentre() const { return desk::centreOf(desk::screenRect(form.Button1->handle())); }

    SampleForm form;
};

TEST_F(SampleButton, TheFormsCreationRunsOnceAndBindsTheButtonToItsHandler)
{
    EXPECT_EQ(form.created, 1);
    EXPECT_EQ(form.clicks, 0);
    desk::click(buttonCentre());
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(GetFocus(), form.Button1->handle());
}

TEST_F(SampleButton, ADoubleClickIsTwoClicks)
{
    // Windows can report the second press as a double-click message instead of a press, and it
    // must count all the same.
    desk::doubleClick(buttonCentre());
    EXPECT_EQ(form.clicks, 2);
}

TEST_F(SampleButton, APressReleasedOffTheButtonIsNoClick)
{
    const POINT centre = buttonCentre();
    // The press is on the button and the release 100 pixels lower. Only a release over the button
    // completes a click.
    desk::pressAndReleaseElsewhere(centre, {centre.x, centre.y + 100});
    EXPECT_EQ(form.clicks, 0);
}

TEST_F(SampleButton, TheFocusStartsInTheFirstComponentOfTheTabOrder)
{
    // Sample.ui puts the button first, then Box2 and Box1.
    EXPECT_EQ(GetFocus(), form.Button1->handle());
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), form.Box2->handle());
    desk::press(VK_TAB);
    EXPECT_EQ(GetFocus(), form.Box1->handle());
}

} // namespace
