/*
 * Presses keys and clicks on a shown form through the desk helpers, then reads back the focus, the
 * selections, the box texts and Label4. Tests start from the form's fresh state, with the focus in
 * Edit1, or set up their own sides, focus and caption first; a "?" put in Label4 shows whether a
 * calculation ran. The tests driven by shared tables translate each stroke into a Windows key with
 * press. KeysWhileTheZeroMessageWaits turns this round: the program's thread sits in a message box
 * while the box's watcher presses the keys, so results are gathered there and compared after the
 * box has closed. SampleButton does similar checks on a second, smaller form and counts its
 * clicks.
 */
#include "BoxWatcher.h"
#include "Desk.h"
#include "SampleForm.h"
#include "ShownForm.h"
#include "behaviour/KeyCases.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keyboard = ShownForm;
using Selection = std::pair<DWORD, DWORD>;

// The pair is the first selected position and the one after the last. Two equal numbers mean a
// bare caret, so (2, 2) is a caret after the second character.
Selection selectionOf(HWND box)
{
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the two pointers, since the message's own return value has
    // just 16 bits for each of them.
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

// An empty box counts as wholly selected too, as (0, 0) equals a length of 0. Tests that rely on
// this therefore give the boxes some text first.
bool allSelected(HWND box)
{
    return selectionOf(box) == Selection(0, static_cast<DWORD>(GetWindowTextLengthW(box)));
}

// The characters a component's window is given, seen in front of its
// procedure while watched.
class CharactersGiven {
public:
    // Puts procedure in front of the window's own and keeps the old one for passing messages on.
    // The object must live on the thread that owns the window and end before the window does.
    explicit CharactersGiven(HWND window)
        : window_(window)
        , previous_(reinterpret_cast<WNDPROC>(
              SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure))))
    {
        watching_ = this;
    }
    // The old procedure goes back before watching_ is cleared, because procedure follows that
    // pointer for each message it gets.
    ~CharactersGiven()
    {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        watching_ = nullptr;
    }
    // A copy would restore the window's procedure a second time and clear watching_ while the
    // other object still needed it.
    CharactersGiven(const CharactersGiven&) = delete;
    CharactersGiven& operator=(const CharactersGiven&) = delete;

    const std::wstring& characters() const { return characters_; }

private:
    // Windows calls a plain function with no object, so this is static and finds its object
    // through watching_.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // For WM_CHAR wParam holds one UTF-16 unit. The character is noted and still passed on, so
        // the component behaves as it does unwatched.
        if (message == WM_CHAR)
            watching_->characters_ += static_cast<wchar_t>(wParam);
        // The earlier procedure goes through CallWindowProcW because the value Windows returned
        // for it may be a special handle rather than an address that can be called.
        return CallWindowProcW(watching_->previous_, window, message, wParam, lParam);
    }

    // There is one such pointer for the whole program, so two watchers must not overlap in time.
    static CharactersGiven* watching_;
    HWND window_;
    WNDPROC previous_;
    std::wstring characters_;
};

CharactersGiven* CharactersGiven::watching_ = nullptr;

// With the "0" selected, the 7 takes its place and the text is "7". With a bare caret it would
// have become "07" or "70".
TEST_F(Keyboard, StartsInEdit1WithItsZeroSelectedSoThatTypingReplacesIt)
{
    EXPECT_EQ(GetFocus(), edit(1).handle());
    EXPECT_EQ(selectionOf(edit(1).handle()), Selection(0, 1));
    desk::press('7');
    EXPECT_EQ(edit(1).Text(), "7");
}

// The round is Edit1, Edit2, Edit3, the button and Edit1 again. Edit2 and Edit3 get two digits, so
// a full selection is (0, 2) and can't be mistaken for a caret.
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
    // Going backwards, the round closes as well: from Edit1 the step before is the button, and
    // before that Edit3.
    desk::press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), button().handle());
    desk::press(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(GetFocus(), edit(3).handle());
}

TEST_F(Keyboard, AKeyThatMovesTheFocusOrClicksGivesTheComponentNoCharacter)
{
    // The loop makes a character of each key before the component is given
    // the key; a dialog key types nothing, so its character goes too.
    enterSides("10", "10", "10");
    // The key is pressed in the component named by in, and that same component's characters are
    // watched, not those of the one the focus moves to.
    struct Press {
        const char* name;
        HWND in;
        WORD key;
        std::vector<WORD> modifiers;
    };
    const std::vector<Press> presses{{"Tab", edit(1).handle(), VK_TAB, {}},
        {"Shift+Tab", edit(2).handle(), VK_TAB, {VK_SHIFT}},
        {"Enter on the button", button().handle(), VK_RETURN, {}}};
    for (const Press& press : presses) {
        SetFocus(press.in);
        desk::settle();
        // The watcher is made after the focus has settled, so it notes what this one key brings.
        // It ends with each turn of the loop, which frees watching_ for the next.
        const CharactersGiven given(press.in);
        desk::press(press.key, press.modifiers);
        EXPECT_EQ(given.characters(), L"") << press.name;
    }
    // Enter on the button did calculate: 10 x 10 x 10 is 1000 cubic centimetres, which is 1 litre.
    // Without this check a key that did nothing at all would pass too.
    EXPECT_EQ(label(4).Caption(), "1");
}

// The caret starts at 0 and goes to 1, 2, back to 1 and with Down to 2, so (2, 2) is expected. The
// focus must stay, since on the button the same arrows move it.
TEST_F(Keyboard, ArrowsInABoxMoveTheCaret)
{
    edit(1).setText("123");
    // Setting the text may leave the selection anywhere, so the caret is put at the start to give
    // the arrows a known place to count from.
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
    // The message packs x in the low word and y in the high word. Both are read as signed, as a
    // scrolled text can have negative positions. Index 3 counts from zero, so the point lies just
    // inside the "4", and the caret lands between "123" and "45".
    POINT point{static_cast<SHORT>(LOWORD(third)) + 1, static_cast<SHORT>(HIWORD(third)) + 4};
    // The position is relative to the box, while the click is made at a place on the screen.
    ClientToScreen(box, &point);
    desk::click(point);
    EXPECT_EQ(GetFocus(), box);
    EXPECT_EQ(selectionOf(box), Selection(3, 3));
}

// The return must restore the selection (1, 3) as it was left. Entering by Tab would select the
// whole text, (0, 5), so the part selection tells the two apart.
TEST_F(Keyboard, ComingBackToTheWindowGivesTheFocusBackAsItWas)
{
    desk::press(VK_TAB);
    desk::press(VK_TAB);
    edit(3).setText("12345");
    SendMessageW(edit(3).handle(), EM_SETSEL, 1, 3);
    // The other window belongs to the test's own thread. Making it the foreground window takes the
    // activation, and so the focus, away from the form.
    HWND const other = CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
        50, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(other);
    // The form is brought back after the other window has really come to the front; otherwise the
    // form might never have lost the focus and the test would show nothing.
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
    std::vector<WORD> modifiers;
    // Whether the key is expected to click the button. It also picks what the test waits for: a
    // second box, or the focus moved by a following Tab.
    bool clicks;
};

// A key of the shared table, pressed as a Windows keyboard sends it.
void press(const behaviour::Stroke& stroke)
{
    using Key = behaviour::Stroke::Key;
    std::vector<WORD> modifiers;
    if (stroke.shift)
        modifiers.push_back(VK_SHIFT);
    if (stroke.control)
        modifiers.push_back(VK_CONTROL);
    // VK_MENU is the Windows name of the Alt key.
    if (stroke.alt)
        modifiers.push_back(VK_MENU);
    WORD key = 0;
    switch (stroke.key) {
    case Key::Tab:
        key = VK_TAB;
        break;
    // Both Enter keys have the same virtual key code. What tells them apart is the extended flag,
    // passed on with the key below.
    case Key::Enter:
    case Key::KeypadEnter:
        key = VK_RETURN;
        break;
    case Key::Space:
        key = VK_SPACE;
        break;
    case Key::Escape:
        key = VK_ESCAPE;
        break;
    case Key::F1:
        key = VK_F1;
        break;
    case Key::Left:
        key = VK_LEFT;
        break;
    case Key::Right:
        key = VK_RIGHT;
        break;
    case Key::Up:
        key = VK_UP;
        break;
    case Key::Down:
        key = VK_DOWN;
        break;
    // A letter's virtual key code is its capital's ASCII code, so stroke.letter must be a capital:
    // 'O' is 0x4F, while 'o', 0x6F, is the code of the keypad's divide key. Shift is what makes
    // the typed letter large or small. The inner cast keeps a negative char from spreading its
    // sign into the WORD.
    case Key::Letter:
        key = static_cast<WORD>(static_cast<unsigned char>(stroke.letter));
        break;
    }
    // The keypad's Enter is the extended one.
    desk::press(key, modifiers, stroke.key == Key::KeypadEnter);
}

// A click calculates 100 x 50 x 40 = 200000 cubic centimetres, or 200 litres. Any other key must
// leave the "?" alone.
TEST_F(Keyboard, KeysThatClick)
{
    for (const behaviour::ClickCase& each : behaviour::clickCases()) {
        // The sides are entered afresh for each case, because a key of the case before may have
        // changed the box it was pressed in.
        enterSides("100", "50", "40");
        label(4).setCaption("?");
        component<platform::TWinControl>(each.focus).setFocus();
        desk::settle();
        press(each.stroke);
        desk::settle();
        EXPECT_EQ(label(4).Caption(), each.clicks ? "200" : "?") << each.name;
    }
}

// Each case sets its own starting focus, so the cases don't depend on where the last one ended.
TEST_F(Keyboard, KeysThatMoveTheFocus)
{
    for (const behaviour::FocusCase& each : behaviour::focusCases()) {
        component<platform::TWinControl>(each.from).setFocus();
        desk::settle();
        press(each.stroke);
        desk::settle();
        EXPECT_EQ(GetFocus(), component<platform::TWinControl>(each.to).handle()) << each.name;
    }
}

// The box starts with "10" wholly selected, so a typed character replaces both digits, and a key
// that types nothing leaves "10".
TEST_F(Keyboard, KeysThatTypeOrNot)
{
    for (const behaviour::TypingCase& each : behaviour::typingCases()) {
        auto& box = component<platform::TEdit>(each.box);
        box.setText("10");
        box.setFocus();
        box.selectAll();
        desk::settle();
        press(each.stroke);
        desk::settle();
        EXPECT_EQ(box.Text(), each.text) << each.name;
        // Label4 is not set anywhere in this test. It still has its first "?", which one
        // calculation in any of the cases would replace.
        EXPECT_EQ(label(4).Caption(), "?") << each.name;
    }
}

// The count of boxes is compared with the count before the keys, so the check does not depend on
// none being up at the start.
TEST_F(Keyboard, EscapeAndF1OpenNothingAndMoveNoFocus)
{
    const HWND focused = GetFocus();
    const std::size_t windowsBefore = BoxWatcher::boxesUp().size();
    desk::press(VK_ESCAPE);
    desk::press(VK_F1);
    desk::settle();
    EXPECT_EQ(GetFocus(), focused);
    EXPECT_EQ(BoxWatcher::boxesUp().size(), windowsBefore);
    EXPECT_EQ(GetForegroundWindow(), window());
}

// While the zero message waits, its own loop takes the program's messages
// and the window stays enabled: clicked into, the window takes its keys as
// it does without the box. The keys are pressed from the box's watcher,
// while the program's thread waits in the box.
class KeysWhileTheZeroMessageWaits : public Keyboard {
protected:
    // GetFocus tells about the calling thread's own focus. The steps run from the watcher while
    // the program's thread waits, so the program's thread is asked by its id instead. If the
    // question fails the answer is null, which equals no component's handle.
    HWND focusedInTheWindow() const
    {
        GUITHREADINFO info{};
        // Windows refuses the call unless the structure states its own size.
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(programThread_, &info) != FALSE ? info.hwndFocus : nullptr;
    }

    // A key pressed from the watcher is handled by the program's thread a little later, so the
    // focus is waited for rather than read once. The result is false if it has not come in time.
    bool focusComesTo(HWND window) const
    {
        return desk::pumpUntil([this, window] { return focusedInTheWindow() == window; });
    }

    // A click into Edit1, right of its text, which makes the window active
    // again. Each is a little way from the last, so that two soon after
    // each other make no double click, which a box takes no focus by.
    bool clickedIntoEdit1()
    {
        POINT point = desk::centreOf(desk::screenRect(edit(1).handle()));
        // clicks_ alternates between 1 and 0, so successive clicks are two double-click widths
        // apart. With a width of 4 the offsets are 8, 0, 8 and so on.
        clicks_ = (clicks_ + 1) % 2;
        point.x += clicks_ * 2 * GetSystemMetrics(SM_CXDOUBLECLK);
        desk::click(point);
        return focusComesTo(edit(1).handle());
    }

    // Runs the steps while the first zero message waits, then answers it.
    void whileTheZeroMessageWaits(const std::function<void(HWND box)>& steps)
    {
        {
            // The steps may open further zero messages, and the watcher is called for those too.
            // The exchange gives true for the first box and false from then on, so the steps run
            // once and never inside themselves.
            bool first = true;
            const BoxWatcher watcher([&first, &steps](const BoxWatcher::Box& box) {
                if (std::exchange(first, false))
                    steps(box.handle);
            });
            // The click does not return until the box has been answered, so the steps are over by
            // the next line. The sides must still be zero here, or no zero message appears and the
            // steps never run.
            button().click();
        }
        EXPECT_EQ(label(4).Caption(), " BŁĄD!");
    }

private:
    // Taken while the fixture is built, on the thread that runs the test and owns the form. Asked
    // for inside a step, it would give the watcher's thread.
    DWORD programThread_ = GetCurrentThreadId();
    int clicks_ = 0;
};

// Each step starts where the one before ended, so the order of the table matters. From Edit1 the
// focus goes to Edit2, Edit1, the button, Edit1, the button, Edit3, the button and Edit1, where
// the last arrow moves the caret and not the focus.
TEST_F(KeysWhileTheZeroMessageWaits, TabShiftTabAndTheArrowsOnTheButtonMoveTheFocus)
{
    struct Step {
        const char* name;
        WORD key;
        std::vector<WORD> modifiers;
        HWND expected;
    };
    const std::vector<Step> steps{{"Tab", VK_TAB, {}, edit(2).handle()},
        {"Shift+Tab", VK_TAB, {VK_SHIFT}, edit(1).handle()},
        {"Shift+Tab round", VK_TAB, {VK_SHIFT}, button().handle()},
        {"Right on the button", VK_RIGHT, {}, edit(1).handle()},
        {"Shift+Tab to the button", VK_TAB, {VK_SHIFT}, button().handle()},
        {"Left on the button", VK_LEFT, {}, edit(3).handle()},
        {"Tab to the button", VK_TAB, {}, button().handle()},
        {"Down on the button", VK_DOWN, {}, edit(1).handle()},
        {"Right in a box", VK_RIGHT, {}, edit(1).handle()}};
    bool clicked = false;
    // What is seen is stored here and compared once the box is gone, so that a wrong step doesn't
    // cut the others short while the program is waiting.
    std::vector<HWND> focused;
    std::size_t boxesUpAfter = 0;
    whileTheZeroMessageWaits([&](HWND) {
        clicked = clickedIntoEdit1();
        for (const Step& step : steps) {
            desk::press(step.key, step.modifiers);
            // The answer is not needed: the wait gives the key time to work, and the next line
            // notes where the focus is, right or wrong.
            focusComesTo(step.expected);
            focused.push_back(focusedInTheWindow());
        }
        // The first zero message is still up, so 1 means that no key clicked. A click with zero
        // sides would have added a second box.
        boxesUpAfter = BoxWatcher::boxesUp().size();
    });
    ASSERT_TRUE(clicked) << "the click gave Edit1 no focus";
    // Equal sizes are required before the loop uses one index for both lists.
    ASSERT_EQ(focused.size(), steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step)
        EXPECT_EQ(focused[step], steps[step].expected) << steps[step].name;
    EXPECT_EQ(boxesUpAfter, 1U) << "a key clicked the button";
}

TEST_F(KeysWhileTheZeroMessageWaits, TheKeysThatClickOpenASecondAndTheOthersDoNot)
{
    // Each key is pressed in Edit1 or, after Shift+Tab from there, on the
    // button. One that clicks opens a second zero message, answered at
    // once; after one that does not, Tab moves the focus on with no second.
    const std::vector<KeyCase> cases{KeyCase{"Alt+O in a box", "Edit1", 'O', {VK_MENU}, true},
        KeyCase{"Alt+O on the button", "BitBtn1", 'O', {VK_MENU}, true},
        KeyCase{"Space on the button", "BitBtn1", VK_SPACE, {}, true},
        KeyCase{"Enter on the button", "BitBtn1", VK_RETURN, {}, true},
        KeyCase{"o on the button", "BitBtn1", 'O', {}, true},
        KeyCase{"O on the button", "BitBtn1", 'O', {VK_SHIFT}, true},
        KeyCase{"Shift+Enter on the button", "BitBtn1", VK_RETURN, {VK_SHIFT}, false},
        KeyCase{"Escape on the button", "BitBtn1", VK_ESCAPE, {}, false},
        KeyCase{"F1 on the button", "BitBtn1", VK_F1, {}, false},
        KeyCase{"Enter in a box", "Edit1", VK_RETURN, {}, false},
        KeyCase{"o in a box", "Edit1", 'O', {}, false}};
    struct Outcome {
        bool reached = false; // the focus where the key is pressed
        bool clicked = false;
    };
    std::vector<Outcome> outcomes;
    whileTheZeroMessageWaits([&](HWND first) {
        for (const KeyCase& each : cases) {
            // The entry is added before anything can go wrong, so each case has one even when its
            // focus was not reached. The reference stays good, since nothing more is added during
            // the turn.
            Outcome& outcome = outcomes.emplace_back();
            HWND const at = component<platform::TWinControl>(each.focus).handle();
            // Each case begins with a click into Edit1, wherever the last one left the focus. It
            // also makes the window active again after a second box has closed.
            outcome.reached = clickedIntoEdit1();
            // Edit1 is first in the round, so one Shift+Tab from it leads to the button, the other
            // component the table names.
            if (outcome.reached && at != edit(1).handle()) {
                desk::press(VK_TAB, {VK_SHIFT});
                outcome.reached = focusComesTo(at);
            }
            if (!outcome.reached)
                continue;
            // Looks for a box that is up and is not the first one, and gives null if there is
            // none. It asks afresh at each call, so it serves to wait both for the opening and for
            // the closing.
            const auto second = [first] {
                for (HWND box : BoxWatcher::boxesUp())
                    if (box != first)
                        return box;
                return HWND{};
            };
            desk::press(each.key, each.modifiers);
            // That a box appears can be waited for; that none appears can't. For keys that don't
            // click, the Tab shows that the key before it has been dealt with, without waiting out
            // a time limit.
            if (each.clicks) {
                desk::pumpUntil([&second] { return second() != nullptr; });
            } else {
                // Pressed after the key, it moves the focus on unless a second box took it.
                desk::press(VK_TAB);
                // Tab leads from Edit1 to Edit2 and from the button round to Edit1.
                focusComesTo(at == edit(1).handle() ? edit(2).handle() : edit(1).handle());
            }
            HWND const opened = second();
            outcome.clicked = opened != nullptr;
            if (opened != nullptr) {
                // This is the message the OK button sends its box when clicked. It is posted, so
                // the watcher goes on at once, and the next wait sees the box close.
                PostMessageW(opened, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                    reinterpret_cast<LPARAM>(GetDlgItem(opened, IDOK)));
                // The second box must be gone before the next case, which would otherwise take it
                // for its own.
                desk::pumpUntil([&second] { return second() == nullptr; });
            }
        }
    });
    ASSERT_EQ(outcomes.size(), cases.size());
    for (std::size_t each = 0; each < cases.size(); ++each) {
        EXPECT_TRUE(outcomes[each].reached) << cases[each].name;
        EXPECT_EQ(outcomes[each].clicked, cases[each].clicks) << cases[each].name;
    }
    // Clicked right of its "0", where the caret goes.
    EXPECT_EQ(edit(1).Text(), "0o") << "o in a box is text";
}

// Each test gets a form of its own, so the counts of creations and clicks start afresh. Tests
// begin once the form is in the foreground, because keys go to the foreground window.
class SampleButton : public testing::Test {
protected:
    void SetUp() override
    {
        form.showDesigned();
        ASSERT_TRUE(desk::pumpUntil([this] { return GetForegroundWindow() == form.handle(); }));
        desk::settle();
    }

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

// Windows can report the second press of a double click by a message of its own instead of a
// second ordinary press. Both presses must still count.
TEST_F(SampleButton, ADoubleClickIsTwoClicks)
{
    desk::doubleClick(buttonCentre());
    EXPECT_EQ(form.clicks, 2);
}

TEST_F(SampleButton, APressReleasedOffTheButtonIsNoClick)
{
    const POINT centre = buttonCentre();
    // The mouse is let go 100 pixels below the button's centre. A button clicks on release, and
    // only if the pointer is still over it.
    desk::pressAndReleaseElsewhere(centre, {centre.x, centre.y + 100});
    EXPECT_EQ(form.clicks, 0);
}

TEST_F(SampleButton, EachKeyThatClicksClicksOnce)
{
    // Its caption is "&Go".
    struct Press {
        const char* name;
        HWND focus;
        WORD key;
        std::vector<WORD> modifiers;
    };
    HWND const button = form.Button1->handle();
    // The G is the letter marked in the caption. It works alone while the button has the focus,
    // but needs Alt from a box, where a bare g would be text.
    const std::vector<Press> presses{{"Enter", button, VK_RETURN, {}}, {"Space", button, VK_SPACE, {}},
        {"g", button, 'G', {}}, {"Alt+G on the button", button, 'G', {VK_MENU}},
        {"Alt+G in a box", form.Box2->handle(), 'G', {VK_MENU}}};
    for (const Press& press : presses) {
        SetFocus(press.focus);
        desk::settle();
        // The clicks add up over the loop, so the difference is checked. A key that clicked on
        // both its press and its release would give 2.
        const int before = form.clicks;
        desk::press(press.key, press.modifiers);
        EXPECT_EQ(form.clicks - before, 1) << press.name;
    }
}

// The order is that of the form's description and differs from the boxes' numbering: Box2 comes
// before Box1.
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
