/*
 * Makes the program show its message boxes and checks what each one says, who owns it, whether the
 * form can be used meanwhile and how the box is laid out. A BoxWatcher must exist before the
 * action, since the action returns once the box has been answered; the recorded boxes are read
 * afterwards. Two kinds are compared throughout: the zero message, which has no owner and leaves
 * the form usable, and the error display, which belongs to the application's window and blocks the
 * form. Anything that needs the live box, such as measuring it, is done in the watcher's callback.
 */
#include "BoxWatcher.h"
#include "Desk.h"
#include "ShownForm.h"

#include "application/TApplication.h"
#include "behaviour/CalculationCases.h"
#include "errors/EAbort.h"
#include "messages/EResNotFound.h"
#include "messages/ErrorDisplay.h"
#include "text/WideText.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace {

using Messages = ShownForm;
using platform::ErrorDisplay;
using platform::TApplication;

// The box's record pairs each other window with whether it was enabled while the box was up. A
// window missing from the record gives false, the same as a disabled one.
bool enabledAmongOthers(const BoxWatcher::Box& box, HWND window)
{
    const auto found = std::find_if(
        box.others.begin(), box.others.end(), [window](const auto& other) { return other.first == window; });
    return found != box.others.end() && found->second;
}

// The form starts with three zero sides, so a plain click is enough. Having no owner is what keeps
// the form enabled, since a message box disables the window that owns it. The mark in Label4 is
// read after the box has gone.
TEST_F(Messages, ZeroSidesGiveTheZeroMessageOwnedByNoWindowAndThenTheErrorMark)
{
    const BoxWatcher watcher;
    button().click();
    const auto boxes = watcher.boxes();
    ASSERT_EQ(boxes.size(), 1U);
    const BoxWatcher::Box& box = boxes[0];
    EXPECT_EQ(box.caption, L"BŁĄD!!");
    EXPECT_EQ(box.text, L"podane dane nie są odpowiednie. Podaj dane w centymetrach");
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(box.icon, nullptr);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_TRUE(enabledAmongOthers(box, window())) << "the window stays usable";
    EXPECT_EQ(label(4).Caption(), " BŁĄD!");
}

TEST_F(Messages, AClickWhileTheZeroMessageWaitsShowsASecondAndBothEnd)
{
    HWND const calculate = button().handle();
    int seen = 0;
    bool secondWhileFirstUp = false;
    const BoxWatcher watcher([calculate, &seen, &secondWhileFirstUp](const BoxWatcher::Box&) {
        // The callback runs for the second box as well. It returns at once there, so that no third
        // click is made.
        if (++seen > 1)
            return;
        // The window is clicked again while the first waits.
        PostMessageW(calculate, BM_CLICK, 0, 0);
        // The wait ends as soon as two boxes are up at once, or after 300 turns of 10
        // milliseconds, about three seconds. The click before it is posted, because a sent one
        // would not return until the second box was answered.
        for (int tries = 0; tries < 300 && !secondWhileFirstUp; ++tries) {
            secondWhileFirstUp = BoxWatcher::boxesUp().size() == 2;
            Sleep(10);
        }
    });
    button().click();
    const auto boxes = watcher.boxes();
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_TRUE(secondWhileFirstUp);
    EXPECT_EQ(boxes[1].caption, L"BŁĄD!!");
    EXPECT_EQ(label(4).Caption(), " BŁĄD!");
}

// An exception in the click's handler ends in the error display. It leaves before the result is
// written, so Label4 keeps its "?".
TEST_F(Messages, AConversionFailureIsShownByTheErrorDisplayModalForTheApplication)
{
    edit(1).setText("abc");
    label(4).setCaption("?");
    const BoxWatcher watcher;
    // Alt+O clicks the button without taking the focus from Edit1, which lets the end of the test
    // check that the focus is back where it was.
    desk::press('O', {VK_MENU});
    const auto boxes = watcher.boxes();
    ASSERT_EQ(boxes.size(), 1U);
    const BoxWatcher::Box& box = boxes[0];
    EXPECT_EQ(box.caption, TApplication::instance()->title());
    EXPECT_EQ(box.text, L"'abc' is not a valid integer value.");
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
    // The system's icons are shared, so loading the same one again gives the same handle and the
    // two can be compared.
    EXPECT_EQ(box.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(box.owner, TApplication::instance()->handle());
    EXPECT_FALSE(enabledAmongOthers(box, window())) << "the window waits for the box";
    // Afterwards the program goes on where it was.
    EXPECT_TRUE(IsWindowEnabled(window()));
    EXPECT_EQ(GetActiveWindow(), window());
    EXPECT_EQ(GetFocus(), edit(1).handle());
    EXPECT_EQ(label(4).Caption(), "?");
}

TEST_F(Messages, AClickCalculates)
{
    using Box = behaviour::CalculationCase::Box;
    // The expected results are written with the separator the program itself uses, so the test
    // holds whatever the system's settings are.
    const calc::DecimalSeparator separator = TApplication::instance()->decimalSeparator();
    for (const behaviour::CalculationCase& each : behaviour::calculationCases()) {
        enterSides(each.sides[0], each.sides[1], each.sides[2]);
        label(4).setCaption("?");
        // A new watcher for each case keeps the boxes of earlier cases out of its list.
        const BoxWatcher watcher;
        button().click();
        const auto boxes = watcher.boxes();
        EXPECT_EQ(label(4).Caption(), behaviour::expectedResult(each, separator.text())) << each.name;
        if (each.box == Box::None) {
            EXPECT_TRUE(boxes.empty()) << each.name;
            // A case without a box is finished here. Going on would fail the check for exactly one
            // box below.
            continue;
        }
        ASSERT_EQ(boxes.size(), 1U) << each.name;
        // The zero message has one fixed text and caption. Any other box is an error, with the
        // case's own text and the program's title as its caption.
        const bool zero = each.box == Box::Zero;
        EXPECT_EQ(boxes[0].text,
            zero ? L"podane dane nie są odpowiednie. Podaj dane w centymetrach"
                 : platform::widened(each.errorText))
            << each.name;
        EXPECT_EQ(boxes[0].caption, zero ? L"BŁĄD!!" : TApplication::instance()->title()) << each.name;
    }
}

TEST_F(Messages, AnyErrorIsShownWithItsFullStopAndTheMouseReleased)
{
    // A window that holds the capture gets all the mouse's messages, so the box could not be
    // clicked while it lasts. The display must let it go.
    SetCapture(window());
    const BoxWatcher watcher;
    // The exception carries just the resource's name. The sentence around it, full stop included,
    // is put together before the box shows it.
    ErrorDisplay::guard([] { throw platform::EResNotFound("TFORM1"); });
    const auto boxes = watcher.boxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, L"Resource TFORM1 not found.");
    EXPECT_EQ(boxes[0].caption, TApplication::instance()->title());
    EXPECT_EQ(GetCapture(), nullptr);
}

// The right and bottom edges lie one past the last pixel, so they may equal the screen's size. An
// empty rectangle is refused, which keeps a place of all zeros from passing.
bool onScreen(const RECT& place)
{
    return place.left >= 0 && place.top >= 0 && place.right <= GetSystemMetrics(SM_CXSCREEN)
        && place.bottom <= GetSystemMetrics(SM_CYSCREEN) && place.right > place.left
        && place.bottom > place.top;
}

// A text shorter than start compares as different, so no check of the length is needed.
bool startsWith(const std::wstring& text, std::wstring_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

// The length is checked first: with a text of 2 and an end of 3 characters the subtraction would
// wrap round to a huge position and compare would throw.
bool endsWith(const std::wstring& text, std::wstring_view end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The system's box grows with its longest line: a long word put its edges,
// and its button, off the screen.
TEST_F(Messages, EitherBoxOfALongTextKeepsToTheScreenWithItsButtonOnIt)
{
    // The digits have no space among them, so they form a single word that can't be broken at a
    // blank. The "x" added later keeps them from being an integer.
    const std::string digits(100'000, '1');
    const struct {
        const char* name;
        std::function<void()> show;
    } boxes[] = {{"the conversion failure",
                     [&] {
                         edit(1).setText(digits + "x");
                         desk::press('O', {VK_MENU});
                     }},
        {"the zero message", [&] {
             // The zero message's own text is fixed and short, so its kind of box is shown
             // directly with the same long text the conversion failure has.
             TApplication::instance()->showMessage(
                 "'" + digits + "x' is not a valid integer value.", "BŁĄD!!");
         }}};
    for (const auto& each : boxes) {
        SCOPED_TRACE(each.name);
        const BoxWatcher watcher;
        each.show();
        const auto shown = watcher.boxes();
        ASSERT_EQ(shown.size(), 1U);
        const BoxWatcher::Box& box = shown[0];
        EXPECT_TRUE(onScreen(box.place));
        EXPECT_TRUE(onScreen(box.okPlace));
        EXPECT_TRUE(startsWith(box.text, L"'111"));
        EXPECT_TRUE(endsWith(box.text, L"1x' is not a valid integer value."));
        // The middle is left out and replaced by an ellipsis on a line of its own, while the
        // beginning and the end of the text stay readable.
        EXPECT_NE(box.text.find(L"\n\u2026\n"), std::wstring::npos);
    }
}

// How a box stands around its text, read while it is up.
struct BoxShape {
    LONG textHeight; // the text's room
    LONG linesHeight; // what its lines take, drawn at that room's width
    LONG gapBelowText; // from the text's room, or the icon beside it if lower, to the OK button
    LONG belowButton; // from the OK button to the box's bottom
};

// Must run while the box is up, as it asks its child windows. It lays the text out again at the
// width the box gave it and returns that height beside the height of the room.
BoxShape shapeOf(const BoxWatcher::Box& box)
{
    HWND const text = GetDlgItem(box.handle, 0xFFFF);
    RECT room{};
    GetWindowRect(text, &room);
    // A fresh device context has a default font. The text control's own must be selected, or the
    // lines would be measured in the wrong size.
    HDC const context = GetDC(text);
    const HGDIOBJ previous
        = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    // The width is fixed and the height left at 0. DT_CALCRECT draws nothing and moves the bottom
    // down to where the last line ends, so lines.bottom is the height.
    RECT lines{0, 0, room.right - room.left, 0};
    DrawTextW(context, box.text.c_str(), static_cast<int>(box.text.size()), &lines,
        DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    // The former font goes back before the context is released, since the selected one belongs to
    // the text control.
    SelectObject(context, previous);
    ReleaseDC(text, context);
    // Starts from the text and goes lower if an icon reaches further. With the text ending at 40
    // and the icon at 52, the gap is measured from 52.
    LONG bandBottom = room.bottom;
    for (HWND child = GetWindow(box.handle, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        if (desk::classOf(child) == L"Static" && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON
            && SendMessageW(child, STM_GETICON, 0, 0) != 0)
            bandBottom = std::max(bandBottom, desk::screenRect(child).bottom);
    return {room.bottom - room.top, lines.bottom, box.okPlace.top - bandBottom,
        box.place.bottom - box.okPlace.bottom};
}

// The box was as tall as the text broken at a narrower width than the one
// it is drawn at, with an empty band above OK.
TEST_F(Messages, EitherBoxIsAsTallAsItsTextsLinesAndNoTaller)
{
    const struct {
        const char* name;
        std::function<void(const std::string&)> show;
    } kinds[] = {{"the conversion failure",
                     [&](const std::string& side) {
                         edit(1).setText(side);
                         desk::press('O', {VK_MENU});
                     }},
        {"the zero message", [](const std::string& side) {
             TApplication::instance()->showMessage("'" + side + "' is not a valid integer value.", "BŁĄD!!");
         }}};
    // Shows one box and returns its shape, taken in the callback because the box's handle is dead
    // once it has been answered.
    const auto shownShape = [](const std::function<void()>& show) {
        BoxShape shape{};
        const BoxWatcher watcher([&shape](const BoxWatcher::Box& box) { shape = shapeOf(box); });
        show();
        // A check that stops the function can't be used here, since those work only where nothing
        // is returned.
        EXPECT_EQ(watcher.boxes().size(), 1U);
        return shape;
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // A short text of one line gives the measure for the gaps. They must stay the same however
        // tall the text gets, while the height of the lines grows.
        const BoxShape oneLine = shownShape([&] { kind.show("x"); });
        for (const std::size_t digits : {std::size_t{570}, std::size_t{100'000}}) {
            SCOPED_TRACE(digits);
            const BoxShape shape = shownShape([&] { kind.show(std::string(digits, '1') + "x"); });
            EXPECT_GT(shape.linesHeight, oneLine.linesHeight);
            EXPECT_EQ(shape.textHeight, shape.linesHeight) << "every line shows, and no empty line below";
            EXPECT_EQ(shape.gapBelowText, oneLine.gapBelowText);
            EXPECT_EQ(shape.belowButton, oneLine.belowButton);
        }
    }
}

TEST_F(Messages, TheSilentAbortShowsNothing)
{
    const BoxWatcher watcher;
    ErrorDisplay::guard([] { throw platform::EAbort(); });
    // That nothing appears can't be waited for, so a box gets 200 milliseconds in which to show
    // itself.
    desk::pumpFor(200);
    EXPECT_TRUE(watcher.boxes().empty());
}

} // namespace
