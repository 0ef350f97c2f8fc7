#include "components/DialogKeys.h"

#include "components/FormClient.h"
#include "components/TBitBtn.h"
#include "components/TForm.h"
#include "components/TWinControl.h"
#include "rules/FocusOrder.h"
#include "rules/KeyMeaning.h"

#include <algorithm>
#include <optional>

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

KeyPress::Key keyOf(WPARAM key)
{
    switch (key) {
    case VK_TAB:
        return KeyPress::Key::Tab;
    case VK_RETURN: // the keypad's too
        return KeyPress::Key::Enter;
    case VK_SPACE:
        return KeyPress::Key::Space;
    case VK_LEFT:
        return KeyPress::Key::Left;
    case VK_RIGHT:
        return KeyPress::Key::Right;
    case VK_UP:
        return KeyPress::Key::Up;
    case VK_DOWN:
        return KeyPress::Key::Down;
    default:
        return KeyPress::Key::Other;
    }
}

} // namespace

bool DialogKeys::handled(HWND window, UINT message, WPARAM wParam) const
{
    switch (message) {
    case WM_KEYDOWN:
        return handledKeyDown(window, wParam);
    case WM_SYSCHAR: // with Alt
    case WM_CHAR:
        return handledCharacter(static_cast<wchar_t>(wParam), message == WM_SYSCHAR);
    default:
        return false;
    }
}

bool DialogKeys::handledKeyDown(HWND window, WPARAM key) const
{
    TBitBtn* const button = focusedButton();
    const KeyPress press{.key = keyOf(key),
        .shift = held(VK_SHIFT),
        .control = held(VK_CONTROL),
        .alt = held(VK_MENU),
        .onButton = button != nullptr};
    switch (const KeyMeaning meaning = meaningOf(press)) {
    case KeyMeaning::FocusNext:
    case KeyMeaning::FocusPrevious:
        if (key == VK_TAB)
            dropCharacter(window, L'\t');
        selectNext(meaning == KeyMeaning::FocusNext);
        return true;
    case KeyMeaning::ClickButton:
        // Before the click, whose handler may run a loop of its own.
        dropCharacter(window, L'\r');
        button->click();
        return true;
    default:
        // Space's press is the button's own: down while held, a click when let go.
        return false;
    }
}

bool DialogKeys::handledCharacter(wchar_t character, bool alt) const
{
    TBitBtn* const button = buttonWithAccessKey(character);
    // A character is text already: Ctrl's letters come as control
    // characters, AltGr's as the letters it types.
    const KeyPress press{.key = KeyPress::Key::Character,
        .shift = held(VK_SHIFT),
        .alt = alt,
        .onButton = focusedButton() != nullptr,
        .accessKey = button != nullptr};
    if (meaningOf(press) != KeyMeaning::ClickAccessKey)
        return false;
    button->click();
    return true;
}

void DialogKeys::selectNext(bool forward) const
{
    const auto& tabOrder = form_.tabOrder();
    TControl* const focused = form_.client()->componentOfWindow(GetFocus());
    const auto current = std::find(tabOrder.begin(), tabOrder.end(), focused);
    const std::optional<std::size_t> next = FocusOrder::next(
        tabOrder.size(),
        [&tabOrder](std::size_t component) {
            HWND const candidate = tabOrder[component]->handle();
            return IsWindowVisible(candidate) != FALSE && IsWindowEnabled(candidate) != FALSE;
        },
        current == tabOrder.end()
            ? std::nullopt
            : std::optional<std::size_t>(static_cast<std::size_t>(current - tabOrder.begin())),
        forward);
    if (next)
        SetFocus(tabOrder[*next]->handle());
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
