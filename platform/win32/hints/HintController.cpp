#include "hints/HintController.h"

#include "libraries/SystemLibrary.h"
#include "rules/HintTimings.h"

#include <commctrl.h>

#include <algorithm>

namespace platform {

namespace {

// Loads the common controls and registers their tooltip's class, once.
bool tooltipClassRegistered()
{
    static const bool registered = [] {
        using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        const auto initialize = SystemLibrary(L"comctl32.dll").function<Initialize>("InitCommonControlsEx");
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_BAR_CLASSES; // the tooltip's
        return initialize != nullptr && initialize(&controls) != FALSE;
    }();
    return registered;
}

} // namespace

HintController::~HintController()
{
    if (tooltip_ != nullptr && IsWindow(tooltip_))
        DestroyWindow(tooltip_);
}

void HintController::attach(HWND owner)
{
    owner_ = owner;
}

void HintController::addTool(HWND tool, std::wstring text)
{
    tools_.push_back({tool, std::move(text)});
    if (tooltip_ != nullptr)
        add(tools_.back());
}

bool HintController::isTool(HWND window) const
{
    return std::any_of(
        tools_.begin(), tools_.end(), [window](const Tool& tool) { return tool.window == window; });
}

void HintController::pointerMoved(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (tooltip_ != nullptr || owner_ == nullptr || !isTool(window))
        return;
    makeTooltip();
    if (tooltip_ == nullptr)
        return;
    // The tooltip watches the tools from the next message on; this one
    // it is handed, so that its half second starts now.
    const DWORD position = GetMessagePos();
    MSG move{window, WM_MOUSEMOVE, wParam, lParam, static_cast<DWORD>(GetMessageTime()),
        {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))}};
    SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
}

void HintController::makeTooltip()
{
    if (!tooltipClassRegistered())
        return;
    // No TTS_ALWAYSTIP: hints show only while the owner is active. No
    // prefix: "&" in a hint is shown as typed.
    tooltip_
        = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(hintTimings::pause.count(), 0));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(hintTimings::shortPause.count(), 0));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(hintTimings::showing.count(), 0));
    for (const Tool& tool : tools_)
        add(tool);
}

void HintController::add(const Tool& tool) const
{
    TOOLINFOW info{};
    // The size the common controls of every version take: without a
    // manifest the program gets version 5, which refuses the newer, larger one.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool.window);
    // The tooltip keeps a copy of the text.
    info.lpszText = const_cast<wchar_t*>(tool.text.c_str());
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace platform
