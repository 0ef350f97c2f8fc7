/*
 * Builds a push button on the system's owner-drawn BUTTON: the system reports the pressed, focused
 * and disabled states, and draw turns them into frame, glyph and caption. The kind is checked
 * against a table when it is set, but its glyph is loaded in createWindow, so a kind set later
 * does not change the picture. A click runs the stored handler through ErrorDisplay.
 */
#include "components/TBitBtn.h"

#include "components/SchemeColours.h"
#include "errors/EReadError.h"
#include "messages/ErrorDisplay.h"
#include "rules/AccessKey.h"
#include "text/WideText.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

struct ButtonKind {
    std::string_view name;
    const wchar_t* glyph; // the bitmap resource, or none
};

constexpr std::array buttonKinds{ButtonKind{"bkCustom", nullptr}, ButtonKind{"bkHelp", L"BBHELP"}};

constexpr int glyphSpacing = 4;

// CharUpperBuffW works in place, so the unit is handed over as a buffer of length 1; one without a
// capital comes back as it was.
char16_t upperCase(char16_t unit)
{
    auto character = static_cast<wchar_t>(unit);
    CharUpperBuffW(&character, 1);
    return static_cast<char16_t>(character);
}

// A raised push button's frame and face as the system draws one, with its
// dark edges in the colours that read on the face.
void drawRaisedFrame(HDC context, const RECT& frame, const SchemeColours& colours)
{
    FillRect(context, &frame, GetSysColorBrush(COLOR_BTNFACE));
    const ColourBrush darkShadow(colours.shownSystem(COLOR_3DDKSHADOW), COLOR_3DDKSHADOW);
    const ColourBrush shadow(colours.shownSystem(COLOR_BTNSHADOW), COLOR_BTNSHADOW);
    // The bottom and right strips take the corners they share with the top and left ones, which
    // stop a pixel short. In a frame from 0 to 10 each way, top covers x 0 to 8 and bottom x 0 to
    // 9.
    const auto edges = [context](const RECT& around, HBRUSH topLeft, HBRUSH bottomRight) {
        const RECT top{around.left, around.top, around.right - 1, around.top + 1};
        const RECT left{around.left, around.top, around.left + 1, around.bottom - 1};
        const RECT bottom{around.left, around.bottom - 1, around.right, around.bottom};
        const RECT right{around.right - 1, around.top, around.right, around.bottom};
        FillRect(context, &top, topLeft);
        FillRect(context, &left, topLeft);
        FillRect(context, &bottom, bottomRight);
        FillRect(context, &right, bottomRight);
    };
    edges(frame, GetSysColorBrush(COLOR_BTNHIGHLIGHT), darkShadow.handle());
    RECT inner = frame;
    InflateRect(&inner, -1, -1);
    edges(inner, GetSysColorBrush(COLOR_3DLIGHT), shadow.handle());
}

// Names must match exactly, case included; one that is not in the table throws. The reference
// stays valid, as the table lasts as long as the program.
const ButtonKind& kindNamed(std::string_view name)
{
    for (const ButtonKind& kind : buttonKinds)
        if (kind.name == name)
            return kind;
    throw EReadError("Invalid property value: Kind = " + std::string(name));
}

} // namespace

void TBitBtn::setKind(std::string kind)
{
    // Called for its exception alone: an unknown kind throws before kind_ is touched, so the
    // former one stays.
    kindNamed(kind);
    kind_ = std::move(kind);
}

bool TBitBtn::isAccessKey(wchar_t typed) const
{
    const std::wstring caption = widened(caption_);
    const char16_t key[] = {static_cast<char16_t>(typed)};
    return AccessKey::matches(std::u16string(caption.begin(), caption.end()), {key, 1}, upperCase);
}

void TBitBtn::click() const
{
    if (clickHandler_)
        ErrorDisplay::guard(clickHandler_);
}

void TBitBtn::createWindow(HWND parent)
{
    // A kind that was not set counts as bkCustom, which has no glyph. Loading comes before the
    // window is made, so that its first drawing finds the glyph.
    if (const wchar_t* glyph = kindNamed(kind_.empty() ? "bkCustom" : kind_).glyph)
        glyph_.load(glyph);
    TWinControl::createWindow(parent);
}

HWND TBitBtn::createHandle(HWND parent, const RECT& place, int identifier)
{
    // For a child window the menu argument carries the control's identifier.
    return CreateWindowExW(0, L"BUTTON", widened(caption_).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
        GetModuleHandleW(nullptr), nullptr);
}

LRESULT TBitBtn::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An owner-drawn button would report the second press of a double
    // click as a double click, not as a click.
    if (message == WM_LBUTTONDBLCLK)
        return defaultHandling(WM_LBUTTONDOWN, wParam, lParam);
    return TWinControl::handleMessage(message, wParam, lParam);
}

void TBitBtn::draw(const DRAWITEMSTRUCT& item) const
{
    HDC const context = item.hDC;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;

    RECT frame = item.rcItem;
    // The focus frame takes the outermost pixel; the button's own frame is drawn inside what is
    // left.
    if (focused) {
        FrameRect(context, &frame, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&frame, -1, -1);
    }
    const SchemeColours colours;
    if (pressed) {
        const ColourBrush shadow(colours.shownSystem(COLOR_BTNSHADOW), COLOR_BTNSHADOW);
        FrameRect(context, &frame, shadow.handle());
        InflateRect(&frame, -1, -1);
        FillRect(context, &frame, GetSysColorBrush(COLOR_BTNFACE));
    } else if (colours.keeps(COLOR_3DDKSHADOW) && colours.keeps(COLOR_BTNSHADOW)) {
        // The system draws the frame only where both dark edge colours read as they are; otherwise
        // it is drawn by hand with the replacements.
        DrawFrameControl(context, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (enabled ? 0U : DFCS_INACTIVE));
    } else {
        drawRaisedFrame(context, frame, colours);
    }

    // Starts again from the whole item, not the shrunken frame, so that gaining the focus does not
    // shift the glyph and caption.
    RECT content = item.rcItem;
    if (pressed)
        OffsetRect(&content, 1, 1);
    const std::wstring text = widened(caption_);
    HGDIOBJ const previousFont = SelectObject(context, font().handle());
    RECT textExtent{};
    // DT_CALCRECT only measures, in the font selected just above. Like the drawing call below it
    // treats "&" as the access key mark, so that the two agree on the width.
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &textExtent, DT_SINGLELINE | DT_CALCRECT);
    const int glyphWidth = glyph_.empty() ? 0 : glyph_.size() + glyphSpacing;
    const int contentWidth = content.right - content.left;
    const int contentHeight = content.bottom - content.top;
    // Glyph, gap and text are centred as one, and the + 1 rounds an odd remainder up. With a width
    // of 75, a glyph of 16 plus the gap of 4 and a text of 30, the offset is (75 - 20 - 30 + 1) /
    // 2 = 13.
    const int left = content.left + (contentWidth - glyphWidth - textExtent.right + 1) / 2;
    if (!glyph_.empty())
        glyph_.draw(context, left, content.top + (contentHeight - glyph_.size() + 1) / 2, enabled,
            colours.shown(ButtonGlyph::designedInk));
    RECT textPlace{left + glyphWidth, content.top + (contentHeight - textExtent.bottom + 1) / 2, 0, 0};
    textPlace.right = textPlace.left + textExtent.right;
    textPlace.bottom = textPlace.top + textExtent.bottom;
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, enabled ? font().colour() : GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &textPlace, DT_SINGLELINE);
    // The context came with the item, so it gets its former font back.
    SelectObject(context, previousFont);

    if (focused) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -4, -4);
        DrawFocusRect(context, &focus);
    }
}

} // namespace platform
