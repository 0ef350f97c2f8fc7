#include "components/DialogKeys.h"

#include "components/FormClient.h"
#include "components/TBitBtn.h"
#include "components/TForm.h"
#include "components/TWinControl.h"

#include <algorithm>

namespace platform {

namespace {

bool held(int key)
{
    return GetKeyState(key) < 0;
}

// A loop translates a key before it hands the key on, so the character it
// makes of it (Tab's, Enter's) already waits in the queue; a key handled
// here types nothing, and its character goes too.
void dropCharacter(HWND window, wchar_t character)
{
    MSG queued{};
    if (PeekMessageW(&queued, window, WM_CHAR, WM_CHAR, PM_NOREMOVE) != FALSE && queued.wParam == character)
        PeekMessageW(&queued, window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

} // namespace

bool DialogKeys::handled(HWND window, UINT message, WPARAM wParam) const
{
    switch (message) {
    case WM_KEYDOWN:
        return handledKeyDown(window, wParam);
    case WM_SYSCHAR:
        // Alt and a button's access key, wherever the focus is.
        return handledAccessKey(static_cast<wchar_t>(wParam));
    case WM_CHAR:
        // The access key alone, on a button; in a box it is text.
        return focusedButton() != nullptr && handledAccessKey(static_cast<wchar_t>(wParam));
    default:
        return false;
    }
}

bool DialogKeys::handledKeyDown(HWND window, WPARAM key) const
{
    switch (key) {
    case VK_TAB:
        if (held(VK_CONTROL))
            return false;
        dropCharacter(window, L'\t');
        selectNext(!held(VK_SHIFT));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // In a box the arrows move the caret.
        if (focusedButton() == nullptr)
            return false;
        selectNext(key == VK_RIGHT || key == VK_DOWN);
        return true;
    case VK_RETURN: {
        TBitBtn* const button = focusedButton();
        if (button == nullptr || held(VK_SHIFT) || held(VK_CONTROL))
            return false;
        // Before the click, whose handler may run a loop of its own.
        dropCharacter(window, L'\r');
        button->click();
        return true;
    }
    default:
        return false;
    }
}

bool DialogKeys::handledAccessKey(wchar_t character) const
{
    TBitBtn* const button = buttonWithAccessKey(character);
    if (button == nullptr)
        return false;
    button->click();
    return true;
}

void DialogKeys::selectNext(bool forward) const
{
    const auto& tabOrder = form_.tabOrder();
    const std::size_t count = tabOrder.size();
    if (count == 0)
        return;
    TControl* const focused = form_.client()->componentOfWindow(GetFocus());
    const auto current = std::find(tabOrder.begin(), tabOrder.end(), focused);
    std::size_t position = current == tabOrder.end() ? (forward ? count - 1 : 0)
                                                     : static_cast<std::size_t>(current - tabOrder.begin());
    for (std::size_t tried = 0; tried < count; ++tried) {
        position = forward ? (position + 1) % count : (position + count - 1) % count;
        HWND const candidate = tabOrder[position]->handle();
        if (IsWindowVisible(candidate) && IsWindowEnabled(candidate)) {
            SetFocus(candidate);
            return;
        }
    }
}

TBitBtn* DialogKeys::focusedButton() const
{
    return dynamic_cast<TBitBtn*>(form_.client()->componentOfWindow(GetFocus()));
}

TBitBtn* DialogKeys::buttonWithAccessKey(wchar_t key) const
{
    for (TWinControl* control : form_.tabOrder()) {
        auto* button = dynamic_cast<TBitBtn*>(control);
        if (button == nullptr || !IsWindowVisible(button->handle()) || !IsWindowEnabled(button->handle()))
            continue;
        if (button->isAccessKey(key))
            return button;
    }
    return nullptr;
}

} // namespace platform
