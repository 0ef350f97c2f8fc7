#include "messages/BoxHeightFit.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

namespace {

// The text of a message box, under the identifier every system gives it.
constexpr int textIdentifier = 0xFFFF;

RECT placeInParent(HWND window, HWND parent)
{
    RECT place{};
    GetWindowRect(window, &place);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// The height the text's lines take at the width it is drawn at, in its font.
LONG heightOfLines(HWND text, LONG width)
{
    std::wstring content(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
    content.resize(
        static_cast<std::size_t>(GetWindowTextW(text, content.data(), static_cast<int>(content.size()))));
    HDC const context = GetDC(text);
    const HGDIOBJ previous
        = SelectObject(context, reinterpret_cast<HGDIOBJ>(SendMessageW(text, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, width, 0};
    DrawTextW(context, content.c_str(), static_cast<int>(content.size()), &needed,
        DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(context, previous);
    ReleaseDC(text, context);
    return needed.bottom - needed.top;
}

std::vector<HWND> childrenOf(HWND window)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// An icon's place is there even in a box that shows none.
bool showsSomething(HWND child)
{
    return (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON
        || SendMessageW(child, STM_GETICON, 0, 0) != 0;
}

bool isBox(HWND window)
{
    wchar_t name[16] = {};
    return GetClassNameW(window, name, 16) > 0 && std::wstring_view(name) == L"#32770"
        && GetDlgItem(window, textIdentifier) != nullptr;
}

} // namespace

BoxHeightFit::BoxHeightFit()
    : hook_(SetWindowsHookExW(WH_CALLWNDPROCRET, initialised, nullptr, GetCurrentThreadId()))
{
}

BoxHeightFit::~BoxHeightFit()
{
    if (hook_ != nullptr)
        UnhookWindowsHookEx(hook_);
}

LRESULT CALLBACK BoxHeightFit::initialised(int code, WPARAM wParam, LPARAM lParam)
{
    // Once the box has laid itself out, before it shows.
    const auto& call = *reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call.message == WM_INITDIALOG && isBox(call.hwnd))
        fit(call.hwnd);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void BoxHeightFit::fit(HWND box)
{
    HWND const text = GetDlgItem(box, textIdentifier);
    const RECT place = placeInParent(text, box);
    const std::vector<HWND> children = childrenOf(box);
    // The band holds the text's lines and whatever stands beside them (the
    // icon); the buttons lie below it.
    LONG bandBottom = place.top + heightOfLines(text, place.right - place.left);
    for (HWND child : children) {
        const RECT other = placeInParent(child, box);
        if (child != text && other.top < place.bottom && showsSomething(child))
            bandBottom = std::max(bandBottom, place.top + (other.bottom - other.top));
    }
    const LONG spare = place.bottom - bandBottom;
    if (spare <= 0)
        return;
    constexpr UINT unchanged = SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(
        text, nullptr, 0, 0, place.right - place.left, bandBottom - place.top, unchanged | SWP_NOMOVE);
    for (HWND child : children) {
        if (child == text)
            continue;
        const RECT other = placeInParent(child, box);
        // Beside the text, kept within the band; below it, moved up.
        const LONG top = other.top < place.bottom
            ? std::min(other.top, bandBottom - (other.bottom - other.top))
            : other.top - spare;
        SetWindowPos(child, nullptr, other.left, top, 0, 0, unchanged | SWP_NOSIZE);
    }
    RECT frame{};
    GetWindowRect(box, &frame);
    // Shorter by as much, and still in the middle of where it was.
    SetWindowPos(box, nullptr, frame.left, frame.top + spare / 2, frame.right - frame.left,
        frame.bottom - frame.top - spare, unchanged);
}

} // namespace platform
