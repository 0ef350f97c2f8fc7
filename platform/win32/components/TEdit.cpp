/*
 * Wraps the system's EDIT control. Until the window exists the text is kept in text_, which is
 * given to the control at creation; from then on Text reads the control, where the user types.
 * Some messages go to the default handling first and get work added after it: the text is selected
 * when the box is entered other than by a click, and the border's dark edges are painted again
 * where needed.
 */
#include "components/TEdit.h"

#include "components/FormClient.h"
#include "components/SchemeColours.h"
#include "components/TForm.h"
#include "rules/EditHeight.h"
#include "text/WideText.h"

#include <utility>

namespace platform {

std::string TEdit::Text() const
{
    if (handle() == nullptr)
        return text_;
    // The reported length leaves out the closing null, hence the + 1. It can also exceed the real
    // one, so the string is then cut to the count copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle())) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(GetWindowTextW(handle(), text.data(), static_cast<int>(text.size()))));
    return narrowed(text);
}

void TEdit::setText(std::string_view utf8)
{
    text_ = utf8;
    if (handle() != nullptr)
        SetWindowTextW(handle(), widened(utf8).c_str());
}

void TEdit::selectAll() const
{
    SendMessageW(handle(), EM_SETSEL, 0, -1);
}

void TEdit::loaded()
{
    // The height comes from the font, and any height set before is replaced.
    setHeight(EditHeight::of(font().lineHeight(), GetSystemMetrics(SM_CYBORDER)));
}

void TEdit::createWindow(HWND parent)
{
    TWinControl::createWindow(parent);
    // No limit but the system's.
    SendMessageW(handle(), EM_LIMITTEXT, 0, 0);
}

HWND TEdit::createHandle(HWND parent, const RECT& place, int identifier)
{
    return CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", widened(text_).c_str(),
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, place.left, place.top, place.right - place.left,
        place.bottom - place.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier)),
        GetModuleHandleW(nullptr), nullptr);
}

void TEdit::paintReadableEdges() const
{
    // The sunken border's dark top and left edges, outer and inner, where
    // the system's would not stand out from the face.
    const SchemeColours colours;
    // Where both colours read as they are, the border the system painted stands.
    if (colours.keeps(COLOR_BTNSHADOW) && colours.keeps(COLOR_3DDKSHADOW))
        return;
    RECT place{};
    GetWindowRect(handle(), &place);
    // A window context counts from the window's own corner, border included, so the screen place
    // is moved to 0, 0.
    OffsetRect(&place, -place.left, -place.top);
    HDC const context = GetWindowDC(handle());
    const ColourBrush outer(colours.shownSystem(COLOR_BTNSHADOW), COLOR_BTNSHADOW);
    const ColourBrush inner(colours.shownSystem(COLOR_3DDKSHADOW), COLOR_3DDKSHADOW);
    // Both strips stop short of the light right and bottom edges: at a width of 100 the outer top
    // covers x 0 to 98, the inner one 1 to 97.
    for (const auto& [edge, inset] : {std::pair{outer.handle(), 0}, std::pair{inner.handle(), 1}}) {
        const RECT top{inset, inset, place.right - 1 - inset, inset + 1};
        const RECT left{inset, inset, inset + 1, place.bottom - 1 - inset};
        FillRect(context, &top, edge);
        FillRect(context, &left, edge);
    }
    ReleaseDC(handle(), context);
}

LRESULT TEdit::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The control takes the focus while it handles the press.
        clicked_ = true;
        const LRESULT result = defaultHandling(message, wParam, lParam);
        // Cleared after the press, so that a later entry by Tab selects the text again.
        clicked_ = false;
        return result;
    }
    case WM_SETFOCUS: {
        // Coming back to the window is not entering the box.
        const bool entered = owner().form().activeControl() != this;
        const LRESULT result = defaultHandling(message, wParam, lParam);
        // A click sets the caret itself, and selecting everything would undo that.
        if (entered && !clicked_)
            selectAll();
        return result;
    }
    case WM_NCPAINT: {
        // The system's border goes first, as it would otherwise cover the edges.
        const LRESULT result = defaultHandling(message, wParam, lParam);
        paintReadableEdges();
        return result;
    }
    default:
        break;
    }
    return TWinControl::handleMessage(message, wParam, lParam);
}

} // namespace platform
