#include "components/TWinControl.h"

#include "components/AccessibleProvider.h"
#include "components/FormClient.h"
#include "components/TForm.h"
#include "messages/ErrorDisplay.h"

namespace platform {

TWinControl::~TWinControl()
{
    if (handle_ != nullptr)
        DestroyWindow(handle_);
}

void TWinControl::createWindow(HWND parent)
{
    // Tab order 0 becomes identifier 1; the unset order, -1, becomes 0.
    handle_ = createHandle(parent, placeOnClient(), tabOrder_ + 1);
    // Subclassed by hand rather than with the common controls', which
    // would load their library at start-up.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The pointer to this component must be stored before the procedure is replaced, because
    // subclassProcedure follows it unchecked.
    systemProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProcedure)));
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
    // Only the low 32 bits are compared, since OBJID_CLIENT is negative and may arrive
    // sign-extended or not in a 64-bit lParam.
    if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
        if (AccessibleProvider* provider = AccessibleProvider::installed())
            if (const LRESULT object = provider->controlClient(*this, wParam))
                return object;
    return defaultHandling(message, wParam, lParam);
}

LRESULT TWinControl::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return CallWindowProcW(systemProcedure_, handle_, message, wParam, lParam);
}

void TWinControl::boundsChanged(const RECT&)
{
    if (handle_ == nullptr)
        return;
    const RECT place = placeOnClient();
    SetWindowPos(handle_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK TWinControl::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* control = reinterpret_cast<TWinControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        control->handle_ = nullptr;
        return CallWindowProcW(control->systemProcedure_, window, message, wParam, lParam);
    }
    LRESULT result = 0;
    ErrorDisplay::guard([&] {
        TForm& form = control->owner().form();
        if (form.dialogKeys().handled(window, message, wParam))
            return;
        if (message == WM_MOUSEMOVE)
            form.pointerMovedOver(window, wParam, lParam);
        result = control->handleMessage(message, wParam, lParam);
        if (message == WM_SETFOCUS)
            form.controlFocused(*control);
    });
    return result;
}

} // namespace platform
