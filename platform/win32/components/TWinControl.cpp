#include "components/TWinControl.h"

#include "components/AccessibleProvider.h"
#include "components/FormClient.h"
#include "components/TForm.h"
#include "messages/ErrorDisplay.h"

#include <commctrl.h>

namespace platform {

namespace {

constexpr UINT_PTR subclassIdentifier = 1;

} // namespace

TWinControl::~TWinControl()
{
    if (handle_ != nullptr)
        DestroyWindow(handle_);
}

void TWinControl::createWindow(HWND parent)
{
    handle_ = createHandle(parent, placeOnClient(), tabOrder_ + 1);
    SetWindowSubclass(handle_, subclassProcedure, subclassIdentifier, reinterpret_cast<DWORD_PTR>(this));
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font().handle()), FALSE);
}

void TWinControl::setFocus() const
{
    if (handle_ != nullptr)
        SetFocus(handle_);
}

bool TWinControl::focused() const
{
    return handle_ != nullptr && GetFocus() == handle_;
}

LRESULT TWinControl::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (AccessibleProvider* provider = AccessibleProvider::installed())
            if (const LRESULT object = provider->controlClient(*this, wParam))
                return object;
    return defaultHandling(message, wParam, lParam);
}

LRESULT TWinControl::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return DefSubclassProc(handle_, message, wParam, lParam);
}

void TWinControl::boundsChanged(const RECT&)
{
    if (handle_ == nullptr)
        return;
    const RECT place = placeOnClient();
    SetWindowPos(handle_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TWinControl::subclassProcedure(
    HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self)
{
    auto* control = reinterpret_cast<TWinControl*>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, subclassProcedure, subclassIdentifier);
        control->handle_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    ErrorDisplay::guard([&] {
        result = control->handleMessage(message, wParam, lParam);
        if (message == WM_SETFOCUS)
            control->owner().form().controlFocused(*control);
    });
    return result;
}

} // namespace platform
