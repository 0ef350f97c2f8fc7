#include "hints/HintController.h"

#include <commctrl.h>

namespace platform {

HintController::~HintController()
{
    if (tooltip_ != nullptr && IsWindow(tooltip_))
        DestroyWindow(tooltip_);
}

void HintController::attach(HWND owner)
{
    owner_ = owner;
    // No TTS_ALWAYSTIP: hints show only while the owner is active. No
    // prefix: "&" in a hint is shown as typed.
    tooltip_
        = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(initialDelay, 0));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_RESHOW, MAKELPARAM(reshowDelay, 0));
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(autoPopDelay, 0));
}

void HintController::addTool(HWND tool, const std::wstring& text)
{
    TOOLINFOW info{};
    // The size the common controls of every version take: without a
    // manifest the program gets version 5, which refuses the newer, larger one.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    // The tooltip keeps a copy of the text.
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace platform
