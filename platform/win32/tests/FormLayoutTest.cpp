/*
 * Compares the shown main window with the shared form design: its place, styles, fonts, colours,
 * painting and scrolling. The form fixture supplies the window and its components, and the tests
 * read back what Windows reports for them or which pixels are on the screen. WindowsLayout adapts
 * the form to the shared layout cases, while two parameterised suites take the windowed components
 * and the labels one at a time. Tests that change the window pump its messages or force a repaint
 * before they read positions or pixels, which could be stale otherwise.
 */
#include "Desk.h"
#include "ShownForm.h"

#include "application/TApplication.h"
#include "behaviour/FormDesign.h"
#include "behaviour/LayoutCases.h"
#include "text/WideText.h"

#include <commctrl.h> // CLR_DEFAULT

#include <ostream>
#include <string>
#include <vector>

namespace {

using FormLayout = ShownForm;

constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF purple = RGB(128, 0, 128);
constexpr COLORREF olive = RGB(128, 128, 0);
constexpr COLORREF navy = RGB(0, 0, 128);

// The Windows window as the shared layout cases see it.
class WindowsLayout final : public behaviour::ShownLayout {
public:
    explicit WindowsLayout(const platform::FormClient& client)
        : client_(client)
    {
    }

    // The names keep the order of the client's component list, so a comparison can depend on that
    // order.
    std::vector<std::string> componentNames() const override
    {
        std::vector<std::string> names;
        for (const auto& component : client_.components())
            names.push_back(component->name());
        return names;
    }

    // An unknown name gives no value instead of an empty rectangle, so a missing component can be
    // told from one of size zero.
    std::optional<behaviour::Rect> boundsOf(std::string_view name) const override
    {
        const platform::TControl* component = client_.findComponent(name);
        if (component == nullptr)
            return std::nullopt;
        return behaviour::Rect{component->left(), component->top(), component->width(), component->height()};
    }

    std::string textOf(std::string_view name) const override
    {
        // An unknown name gives an empty string, the same answer as a component without text.
        const platform::TControl* component = client_.findComponent(name);
        if (component == nullptr)
            return {};
        // A label answers with its own caption. For other components the text comes from the
        // window behind the handle, so the comparison sees what the system control holds.
        if (const auto* label = dynamic_cast<const platform::TLabel*>(component))
            return label->Caption();
        return platform::narrowed(desk::textOf(component->handle()));
    }

    std::string hintOf(std::string_view name) const override
    {
        // The cast gives null for an unknown name as well as for a component that is not a
        // TWinControl, so both end as no hint. A hint whose showing is switched off counts as none
        // too.
        const auto* control = dynamic_cast<const platform::TWinControl*>(client_.findComponent(name));
        return control != nullptr && control->showHint() ? control->hint() : std::string();
    }

    // Designed pixels are taken as window pixels, one to one.
    behaviour::Rect scaled(behaviour::Rect designed) const override { return designed; }

private:
    // Not owned: the client must outlive this object. The adapter is a temporary within one call,
    // while the form stays alive.
    const platform::FormClient& client_;
};

TEST_F(FormLayout, IsLaidOutAsDesigned)
{
    // Comparing with an empty list makes a failure print the mismatches themselves.
    EXPECT_EQ(behaviour::layoutMismatches(WindowsLayout(*form().client())), std::vector<std::string>{});
}

TEST_F(FormLayout, TheWindowOpensAtItsDesignedPlaceAndSizeWithACloseButtonOnly)
{
    const RECT frame = desk::screenRect(window());
    const behaviour::Rect designed = behaviour::formDesign().frame;
    EXPECT_EQ(frame.left, designed.left);
    EXPECT_EQ(frame.top, designed.top);
    EXPECT_EQ(frame.right - frame.left, designed.width);
    EXPECT_EQ(frame.bottom - frame.top, designed.height);
    EXPECT_EQ(desk::classOf(window()), L"TForm1");
    EXPECT_EQ(platform::narrowed(desk::textOf(window())), behaviour::formDesign().title);
    const auto style = static_cast<DWORD>(GetWindowLongW(window(), GWL_STYLE));
    // WS_CAPTION consists of two bits, so the masked style is compared with the whole mask. A test
    // for nonzero would pass with just one of them set.
    EXPECT_EQ(
        style & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME), DWORD{WS_CAPTION | WS_SYSMENU | WS_THICKFRAME});
    // The absent scroll bars also show that the layout fits at the designed size.
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_HSCROLL | WS_VSCROLL), 0U);
    // This is the owner, not a parent: the form is a top-level window that belongs to the
    // application's window.
    EXPECT_EQ(GetWindow(window(), GW_OWNER), platform::TApplication::instance()->handle());
    // The system's button face, the classic one in this Wine prefix.
    EXPECT_EQ(desk::pixel(window(), 3, 3), GetSysColor(COLOR_BTNFACE));
    // The check above would pass with any face colour, as both sides follow the system. This one
    // pins the colour itself.
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
}

// One row of the table: a component, the window class Windows must report for its control, and the
// control's identifier.
struct WindowedComponent {
    const char* name;
    const wchar_t* windowClass;
    int identifier;
};

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's bytes.
void PrintTo(const WindowedComponent& component, std::ostream* out)
{
    *out << component.name;
}

class WindowedComponents : public FormLayout, public testing::WithParamInterface<WindowedComponent> { };

TEST_P(WindowedComponents, AreSystemControlsWhereTheirComponentsAre)
{
    const WindowedComponent& expected = GetParam();
    const auto& shown = component<platform::TControl>(expected.name);
    HWND const control = shown.handle();
    // Stops the test here, since the calls below need a real window.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control), window());
    EXPECT_EQ(desk::classOf(control), expected.windowClass);
    EXPECT_EQ(GetDlgCtrlID(control), expected.identifier);
    // The system's idea of the control's place is compared with the bounds the component keeps, so
    // the two cannot drift apart unnoticed.
    const RECT place = placeOf(control);
    EXPECT_TRUE(EqualRect(&place, &shown.bounds()))
        << place.left << "," << place.top << " " << place.right - place.left << "x"
        << place.bottom - place.top;
    LOGFONTW font{};
    // WM_GETFONT answers null for a control that was never given a font. GetObjectW then leaves
    // the zeroed struct alone and the face name check fails.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    // A negative height asks for characters of 11 pixels without the internal leading; a positive
    // one would mean the whole cell.
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_NE(GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP, 0);
}

INSTANTIATE_TEST_SUITE_P(BoxesAndButton, WindowedComponents,
    testing::Values(WindowedComponent{"Edit1", L"Edit", 1}, WindowedComponent{"Edit2", L"Edit", 2},
        WindowedComponent{"Edit3", L"Edit", 3}, WindowedComponent{"BitBtn1", L"Button", 4}));

TEST_F(FormLayout, TheBoxesAreSunkenSingleLinesWithoutALimitThatHideTheirSelection)
{
    for (int number = 1; number <= 3; ++number) {
        HWND const box = edit(number).handle();
        const auto style = static_cast<DWORD>(GetWindowLongW(box, GWL_STYLE));
        EXPECT_NE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
        EXPECT_NE(style & ES_AUTOHSCROLL, 0U);
        // Without ES_NOHIDESEL the selection disappears when the focus leaves the box, and without
        // ES_NUMBER the control itself does not filter out letters.
        EXPECT_EQ(style & (ES_MULTILINE | ES_NOHIDESEL | ES_NUMBER | ES_PASSWORD), 0U);
        // 0x7FFFFFFE is the highest limit a single-line edit control accepts, so this or more
        // means no limit. A control left at its default would stop at 32767 characters.
        EXPECT_GE(static_cast<DWORD>(SendMessageW(box, EM_GETLIMITTEXT, 0, 0)), 0x7FFFFFFEU);
    }
    // Button types are numbers in the low four bits, not separate flags, so the field is masked
    // out and compared whole.
    EXPECT_EQ(GetWindowLongW(button().handle(), GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

// What a label's design comes to on Windows; its place, text and font
// height are the form's (behaviour::formDesign()).
struct LabelDesign {
    // Finds both the component and its design: 4 stands for Label4.
    int number;
    // When false, the label is still measured against its text but not held to the designed size.
    bool designedText; // the credit line and the web address are this program's own
    // CLR_DEFAULT stands for the system's window text colour, looked up when the test runs.
    COLORREF colour;
};

void PrintTo(const LabelDesign& label, std::ostream* out)
{
    *out << "Label" << label.number;
}

class Labels : public FormLayout, public testing::WithParamInterface<LabelDesign> {
protected:
    // The text's extent in the face and height the form asks for, as the
    // system's font mapper draws it.
    static SIZE extentOf(const wchar_t* text, int fontHeight, int* cellHeight)
    {
        // The minus asks for a character height, as the controls' fonts do. The mapper may still
        // choose a strike of another size.
        HFONT const font = CreateFontW(-fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
            0, 0, 0, 0, L"MS Sans Serif");
        HDC const screen = GetDC(nullptr);
        HGDIOBJ const previous = SelectObject(screen, font);
        SIZE extent{};
        GetTextExtentPoint32W(screen, text, static_cast<int>(wcslen(text)), &extent);
        // The metrics describe the font that was really selected, which tells the caller which
        // strike the mapper chose.
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen, &metrics);
        *cellHeight = metrics.tmHeight;
        // A font must not be deleted while a device context has it selected, so the previous one
        // goes back first.
        SelectObject(screen, previous);
        ReleaseDC(nullptr, screen);
        DeleteObject(font);
        return extent;
    }
};

// Each label is sized to its text in its font. Where the face has the
// strike the form was made with, that is the designed size; Wine's
// Central European MS Sans Serif has only the 13- and 16-pixel strikes,
// so Label3, Label4, Label5 and Label7 come out smaller than designed.
TEST_P(Labels, AreSizedToTheirTextInTheirColour)
{
    const LabelDesign& design = GetParam();
    const behaviour::ComponentDesign* designed
        = &behaviour::designOf("Label" + std::to_string(design.number));
    const platform::TLabel& shown = label(design.number);
    int cellHeight = 0;
    const std::wstring text = platform::widened(designed->text);
    // An own height of 0 means the label uses the window's font, which is 11 pixels high.
    const SIZE extent
        = extentOf(text.c_str(), designed->ownFontHeight == 0 ? 11 : designed->ownFontHeight, &cellHeight);
    EXPECT_EQ(shown.width(), extent.cx);
    EXPECT_EQ(shown.height(), extent.cy);
    // The designed size is a fair measure only if the mapper's cell is as high as the design. With
    // a 16-pixel cell for a label designed higher, only the measured extent above counts.
    if (design.designedText && cellHeight == designed->bounds.height) {
        EXPECT_EQ(shown.width(), designed->bounds.width);
        EXPECT_EQ(shown.height(), designed->bounds.height);
    }
    EXPECT_EQ(shown.hasOwnFont(), designed->ownFontHeight != 0);
    // CLR_DEFAULT is a marker and not a colour that could be found on the screen, so it is
    // resolved before the pixels are searched.
    const COLORREF colour = design.colour == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT) : design.colour;
    // One pixel of exactly this colour is enough; the shape of the letters is not tested.
    EXPECT_TRUE(desk::anyPixelIs(window(), shown.placeOnClient(), colour));
}

INSTANTIATE_TEST_SUITE_P(AllThirteen, Labels,
    testing::Values(LabelDesign{1, true, CLR_DEFAULT}, LabelDesign{2, true, red},
        LabelDesign{3, true, purple}, LabelDesign{4, true, olive}, LabelDesign{5, true, purple},
        LabelDesign{6, false, CLR_DEFAULT}, LabelDesign{7, false, red}, LabelDesign{8, true, CLR_DEFAULT},
        LabelDesign{9, true, CLR_DEFAULT}, LabelDesign{10, true, CLR_DEFAULT},
        LabelDesign{11, true, CLR_DEFAULT}, LabelDesign{12, true, CLR_DEFAULT},
        LabelDesign{13, true, CLR_DEFAULT}));

// Handles are compared, not font attributes: two equal fonts created separately would have
// different handles and fail here.
TEST_F(FormLayout, TheComponentsShareOneFontObjectForEachFaceAndHeight)
{
    // The window font's 11 pixels: the boxes, the button, the labels
    // without a font of their own, and Label2, which has one of that size.
    const HFONT windowFont = label(6).font().handle();
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(edit(number).handle(), WM_GETFONT, 0, 0)), windowFont)
            << "Edit" << number;
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button().handle(), WM_GETFONT, 0, 0)), windowFont);
    for (const int number : {2, 8, 9, 10, 11, 12, 13})
        EXPECT_EQ(label(number).font().handle(), windowFont) << "Label" << number;
    // 17 pixels in three colours.
    EXPECT_EQ(label(4).font().handle(), label(3).font().handle());
    // Colour is not part of a GDI font but is set when text is drawn, so labels of different
    // colours can share a handle.
    EXPECT_EQ(label(5).font().handle(), label(3).font().handle());
    EXPECT_NE(label(3).font().handle(), windowFont);
    EXPECT_NE(label(1).font().handle(), windowFont);
    EXPECT_NE(label(7).font().handle(), label(3).font().handle());
}

TEST_F(FormLayout, ALabelKeepsToItsTextWhenItsBoundsOrFontChange)
{
    platform::TLabel& length = label(9);
    // A copy, because the bounds are read again after each change.
    const RECT fitted = length.bounds();
    // The new width and height must have no lasting effect: the label goes back to the size of its
    // text.
    length.setWidth(200);
    length.setHeight(40);
    EXPECT_TRUE(EqualRect(&length.bounds(), &fitted));
    // The window's font is 11 pixels high, so at 15 the label must grow to the right and downwards
    // while its top left corner stays.
    length.setFontHeight(15);
    EXPECT_EQ(length.left(), fitted.left);
    EXPECT_EQ(length.top(), fitted.top);
    EXPECT_GT(length.width(), fitted.right - fitted.left);
    EXPECT_GT(length.height(), fitted.bottom - fitted.top);
}

TEST_F(FormLayout, TheFrameIsALoweredBoxThatDoesNotFillItsInside)
{
    // Bevel1 at 200,184, 81 x 33.
    EXPECT_EQ(desk::pixel(window(), 200, 200), GetSysColor(COLOR_BTNSHADOW)) << "left";
    EXPECT_EQ(desk::pixel(window(), 240, 184), GetSysColor(COLOR_BTNSHADOW)) << "top";
    // The last column is 200 + 81 - 1 = 280 and the last row 184 + 33 - 1 = 216. Dark edges at the
    // left and top with light ones opposite make the box look lowered.
    EXPECT_EQ(desk::pixel(window(), 280, 200), GetSysColor(COLOR_BTNHIGHLIGHT)) << "right";
    EXPECT_EQ(desk::pixel(window(), 240, 216), GetSysColor(COLOR_BTNHIGHLIGHT)) << "bottom";
    // Two edges meet in these corners; the left edge keeps the lower one and the right edge the
    // upper one.
    EXPECT_EQ(desk::pixel(window(), 200, 216), GetSysColor(COLOR_BTNSHADOW)) << "bottom-left corner";
    EXPECT_EQ(desk::pixel(window(), 280, 184), GetSysColor(COLOR_BTNHIGHLIGHT)) << "top-right corner";
    EXPECT_EQ(desk::pixel(window(), 205, 188), GetSysColor(COLOR_BTNFACE)) << "inside";
}

TEST_F(FormLayout, ALongResultPaintsOverTheFrameItLiesIn)
{
    // Label4 is painted after Bevel1, on an opaque background: where it
    // grows past the frame's right edge, the edge is covered.
    label(4).setCaption("123456789012");
    // Paints the new caption at once, so that the pixels read below are not those of the old one.
    UpdateWindow(window());
    const platform::TLabel& result = label(4);
    // The right edge is exclusive, as is the frame's at 281. Going past it ensures that the label
    // covers column 280, where the highlight is.
    ASSERT_GT(result.placeOnClient().right, 281);
    for (int y = result.top(); y < result.top() + result.height(); ++y)
        EXPECT_NE(desk::pixel(window(), 280, y), GetSysColor(COLOR_BTNHIGHLIGHT)) << y;
    // Row 214 is still within the frame, which ends at 216, so the edge must survive where the
    // label does not reach.
    EXPECT_EQ(desk::pixel(window(), 280, 214), GetSysColor(COLOR_BTNHIGHLIGHT)) << "below the label";
}

TEST_F(FormLayout, TheButtonShowsItsGlyphLeftOfItsCaptionWithItsBackgroundTransparent)
{
    const RECT place = placeOf(button().handle());
    // The button's own coordinates, starting at 0, as its pixels are read from its own window.
    const RECT inside{0, 0, place.right - place.left, place.bottom - place.top};
    const RECT leftHalf{0, 0, inside.right / 2, inside.bottom};
    const RECT rightHalf{inside.right / 2, 0, inside.right, inside.bottom};
    EXPECT_TRUE(desk::anyPixelIs(button().handle(), leftHalf, navy)) << "the question mark";
    EXPECT_FALSE(desk::anyPixelIs(button().handle(), rightHalf, navy));
    // Olive anywhere on the button would mean that the glyph was copied together with its
    // background.
    EXPECT_FALSE(desk::anyPixelIs(button().handle(), inside, olive)) << "the glyph's own background";
    EXPECT_TRUE(desk::anyPixelIs(button().handle(), rightHalf, GetSysColor(COLOR_BTNTEXT))) << "the caption";
}

class ScrolledForm : public FormLayout {
protected:
    SCROLLINFO scrollInfo(int bar) const
    {
        SCROLLINFO info{};
        // GetScrollInfo fails unless the size is filled in beforehand.
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(window(), bar, &info);
        return info;
    }
};

// The first pixel of the glyph's question mark, row by row.
POINT firstNavyPixel(HWND button)
{
    // The rectangle is in the parent's coordinates, so only its differences serve as width and
    // height.
    const RECT inside = desk::rectInParent(button);
    for (int y = 0; y < inside.bottom - inside.top; ++y)
        for (int x = 0; x < inside.right - inside.left; ++x)
            if (desk::pixel(button, x, y) == navy)
                return {x, y};
    // No pixel was found. Real coordinates start at 0, so callers can test for a negative value.
    return {-1, -1};
}

TEST_F(FormLayout, TheFocusedButtonHasADarkFrameAndAFocusRectangleAndItsContentShiftsWhenPressed)
{
    HWND const calculate = button().handle();
    // Makes sure the dark frame checked further down comes from the focus and was not there
    // already.
    EXPECT_NE(desk::pixel(calculate, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "not focused";
    const POINT resting = firstNavyPixel(calculate);
    ASSERT_GE(resting.x, 0);

    button().setFocus();
    desk::settle();
    UpdateWindow(calculate);
    EXPECT_EQ(desk::pixel(calculate, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    const RECT inside = desk::rectInParent(calculate);
    // The focus rectangle's top, dotted: the face inverted every other pixel.
    const RECT focus{4, 4, inside.right - inside.left - 4, 5};
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // With a face of 212, 208, 200 the inverted pixel is 43, 47, 55.
    EXPECT_TRUE(desk::anyPixelIs(
        calculate, focus, RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face))));
    // Focus alone must not move the content; only pressing does.
    EXPECT_EQ(firstNavyPixel(calculate).x, resting.x);

    // Shows the button pressed without a mouse click, so the shift can be measured while it is
    // held down.
    SendMessageW(calculate, BM_SETSTATE, TRUE, 0);
    UpdateWindow(calculate);
    const POINT pressed = firstNavyPixel(calculate);
    EXPECT_EQ(pressed.x, resting.x + 1);
    EXPECT_EQ(pressed.y, resting.y + 1);
    // Releases the button again.
    SendMessageW(calculate, BM_SETSTATE, FALSE, 0);
}

TEST_F(ScrolledForm, AWindowSmallerThanTheLayoutScrollsItEightPixelsAClick)
{
    // The zeros for the position are ignored because of SWP_NOMOVE. 300 is the outer width, well
    // below the layout's 397.
    SetWindowPos(window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    desk::settle();
    const auto style = static_cast<DWORD>(GetWindowLongW(window(), GWL_STYLE));
    ASSERT_EQ(style & (WS_HSCROLL | WS_VSCROLL), DWORD{WS_HSCROLL | WS_VSCROLL});
    const SCROLLINFO horizontal = scrollInfo(SB_HORZ);
    RECT client{};
    GetClientRect(window(), &client);
    // nMax is the last position, counted from 0, so a width of 397 gives 396.
    EXPECT_EQ(horizontal.nMax, 396); // the layout is 397 wide
    // The page is the visible part, which sets the thumb's size and how far the bar can go.
    EXPECT_EQ(static_cast<LONG>(horizontal.nPage), client.right);
    const SCROLLINFO vertical = scrollInfo(SB_VERT);
    // and as high as Label7's bottom edge: 280 where its strike is the designed one
    const int bottom = label(7).top() + label(7).height();
    EXPECT_EQ(vertical.nMax, bottom - 1);
    EXPECT_EQ(static_cast<LONG>(vertical.nPage), client.bottom);

    // One click across and two down, so that mixing up the axes would show: 8 against 16.
    SendMessageW(window(), WM_HSCROLL, SB_LINEDOWN, 0);
    SendMessageW(window(), WM_VSCROLL, SB_LINEDOWN, 0);
    SendMessageW(window(), WM_VSCROLL, SB_LINEDOWN, 0);
    desk::settle();
    EXPECT_EQ(GetScrollPos(window(), SB_HORZ), 8);
    EXPECT_EQ(GetScrollPos(window(), SB_VERT), 16);
    const RECT box = placeOf(edit(1).handle());
    // The child windows move against the scroll offset, from 72 to 64 and from 112 to 96.
    EXPECT_EQ(box.left, 72 - 8);
    EXPECT_EQ(box.top, 112 - 16);
    // Label2's red text moved with it: 16,16 is now at 8,0.
    EXPECT_TRUE(desk::anyPixelIs(window(), {8, 0, 100, 13}, red));

    SendMessageW(window(), WM_VSCROLL, SB_BOTTOM, 0);
    desk::settle();
    // The furthest position is nMax - nPage + 1, which is the layout's height less the client's. A
    // layout 280 high in a client 170 high would stop at 110.
    EXPECT_EQ(GetScrollPos(window(), SB_VERT), bottom - client.bottom);
}

TEST_F(ScrolledForm, ALargerWindowShowsMoreBackgroundAndNoScrollBars)
{
    SetWindowPos(window(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    // Scrolls away from the origin first; otherwise the return to it below would prove nothing.
    SendMessageW(window(), WM_VSCROLL, SB_LINEDOWN, 0);
    desk::settle();
    SetWindowPos(window(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    desk::settle();
    EXPECT_EQ(GetWindowLongW(window(), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0);
    const RECT box = placeOf(edit(1).handle());
    // The box is back at its designed place, so the scroll offset was undone together with the
    // bars.
    EXPECT_EQ(box.left, 72);
    EXPECT_EQ(box.top, 112);
    RECT client{};
    GetClientRect(window(), &client);
    // Just inside the client's far corner, beyond the layout, where only background can be.
    EXPECT_EQ(desk::pixel(window(), client.right - 2, client.bottom - 2), GetSysColor(COLOR_BTNFACE));
}

} // namespace
