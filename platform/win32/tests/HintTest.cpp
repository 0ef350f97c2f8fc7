/*
 * Tests the tooltip that shows the boxes' hints: when it is created, which controls it serves, its
 * delays, and where and when it appears. The tests move the real pointer and then pump messages,
 * since the tooltip is created and shown in response to them. The pointer has to be away from the
 * form before the form is shown, or the tooltip could exist before a test begins.
 */
#include "Desk.h"
#include "ShownForm.h"

#include "behaviour/FormDesign.h"
#include "text/WideText.h"

#include <commctrl.h>

#include <cstdlib>
#include <set>
#include <thread>

namespace {

// The form shown with the pointer away from it, so that no box has had the
// pointer over it yet.
class Hints : public ShownForm {
protected:
    // The order matters: the pointer moves away first, and only then is the form shown.
    void SetUp() override
    {
        desk::moveTo({4, 4});
        ShownForm::SetUp();
    }

    // The tooltip, made once the pointer comes to a box.
    HWND tooltipAfterThePointerComesTo(HWND box) const
    {
        desk::moveTo(desk::centreOf(desk::screenRect(box)));
        // If the wait runs out, the handle returned is null, so callers check it before use.
        desk::pumpUntil([this] { return form().hints().handle() != nullptr; });
        return form().hints().handle();
    }
};

TEST_F(Hints, NoTooltipIsMadeBeforeThePointerComesToABox)
{
    EXPECT_EQ(form().hints().handle(), nullptr);
    desk::moveTo(desk::centreOf(desk::screenRect(button().handle())));
    // A point within Label1, 10 across and 5 down, in client coordinates; the pointer needs it in
    // screen coordinates.
    POINT onLabel1{label(1).left() + 10, label(1).top() + 5};
    ClientToScreen(window(), &onLabel1);
    desk::moveTo(onLabel1);
    // Gives a tooltip made by mistake time to appear before the check that there is none.
    desk::pumpFor(200);
    EXPECT_EQ(form().hints().handle(), nullptr) << "made for the button or a label";
    EXPECT_NE(tooltipAfterThePointerComesTo(edit(3).handle()), nullptr);
}

TEST_F(Hints, EachBoxHasTheHintAndNothingElseHasOne)
{
    HWND const tooltip = tooltipAfterThePointerComesTo(edit(1).handle());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(GetWindow(tooltip, GW_OWNER), window());
    const auto style = static_cast<DWORD>(GetWindowLongW(tooltip, GWL_STYLE));
    EXPECT_EQ(style & TTS_ALWAYSTIP, 0U) << "shown only while the program is active";
    // Without this style the tooltip would treat an ampersand in a hint as a prefix and drop it.
    EXPECT_NE(style & TTS_NOPREFIX, 0U);
    const auto count = static_cast<UINT>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
    std::set<HWND> tools;
    for (UINT index = 0; index < count; ++index) {
        // The tooltip copies the hint into this buffer without being told its length, so hints
        // must stay below 80 characters.
        wchar_t text[80] = {};
        TOOLINFOW tool{};
        // The size of the structure without its last, reserved field, which older versions of the
        // common controls also accept.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.lpszText = text;
        ASSERT_TRUE(SendMessageW(tooltip, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&tool)));
        EXPECT_EQ(platform::narrowed(text), behaviour::designOf("Edit1").hint);
        // The tools are identified by the window they belong to, so the identifier is that
        // window's handle.
        tools.insert(reinterpret_cast<HWND>(tool.uId));
    }
    // A set, because the order in which the tools were registered does not matter.
    EXPECT_EQ(tools, (std::set<HWND>{edit(1).handle(), edit(2).handle(), edit(3).handle()}));
}

TEST_F(Hints, ShowHalfASecondAfterThePointerRestsAgainAfter50MillisecondsAndGoAfterTwoAndAHalfSeconds)
{
    HWND const tooltip = tooltipAfterThePointerComesTo(edit(1).handle());
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 50);
    EXPECT_EQ(SendMessageW(tooltip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2500);
}

// The first rest of the pointer on a box, the one that makes the tooltip, shows the hint.
TEST_F(Hints, AHintShowsJustBelowThePointerOverABoxAndNotOverTheButton)
{
    const POINT rest = desk::centreOf(desk::screenRect(edit(2).handle()));
    desk::moveTo(rest);
    // Waits for the tooltip to be visible and not just created. 3000 milliseconds leave ample room
    // for the initial delay of 500.
    ASSERT_TRUE(desk::pumpUntil(
        [this] { return form().hints().handle() != nullptr && IsWindowVisible(form().hints().handle()); },
        3000));
    HWND const tooltip = form().hints().handle();
    EXPECT_EQ(platform::narrowed(desk::textOf(tooltip)), behaviour::designOf("Edit2").hint);
    EXPECT_EQ(desk::pixel(tooltip, 2, 2), GetSysColor(COLOR_INFOBK));
    const RECT shown = desk::screenRect(tooltip);
    // The tooltip's top may lie from 0 to 40 pixels below the pointer, which leaves room for the
    // cursor's shape.
    EXPECT_GE(shown.top, rest.y);
    EXPECT_LE(shown.top, rest.y + 40);
    EXPECT_LE(std::abs(shown.left - rest.x), 16);

    desk::moveTo(desk::centreOf(desk::screenRect(button().handle())));
    EXPECT_TRUE(desk::pumpUntil([tooltip] { return IsWindowVisible(tooltip) == FALSE; }, 3000));
    // Twice the initial delay, so a hint for the button would have shown by now.
    desk::pumpFor(1000);
    EXPECT_FALSE(IsWindowVisible(tooltip));
}

TEST_F(Hints, NoHintShowsWhileAnotherProgramIsActive)
{
    // A window of another thread, as another program's would be.
    HANDLE const ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Written by the other thread before it sets the event and read here only after the wait, so
    // the event orders the two.
    DWORD otherThread = 0;
    std::thread other([ready, &otherThread] {
        otherThread = GetCurrentThreadId();
        HWND const window
            = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200,
                100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(window);
        SetEvent(ready);
        MSG message{};
        // GetMessageW returns 0 for WM_QUIT, which ends the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
            DispatchMessageW(&message);
        // A window can be destroyed only by the thread that created it.
        DestroyWindow(window);
    });
    WaitForSingleObject(ready, 5000);
    // GetActiveWindow sees only the calling thread's windows, so null means that the form is no
    // longer active.
    ASSERT_TRUE(desk::pumpUntil([] { return GetActiveWindow() == nullptr; }));
    desk::moveTo(desk::centreOf(desk::screenRect(edit(1).handle())));
    // Three times the initial delay, long enough for a hint to show if it were going to.
    desk::pumpFor(1500);
    // The tooltip must exist, or its being invisible would prove nothing.
    ASSERT_NE(form().hints().handle(), nullptr) << "the pointer did not come to the box";
    EXPECT_FALSE(IsWindowVisible(form().hints().handle()));
    PostThreadMessageW(otherThread, WM_QUIT, 0, 0);
    // The thread uses the event and the local variable, so it has to end before the handle is
    // closed and the function returns.
    other.join();
    CloseHandle(ready);
}

} // namespace
